// Plays the effects through QSoundEffect, each read in once from the resources when constructed.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include <QString>

#include "sound/EffectBackend.h"

class QSoundEffect;

namespace klotzfall::sound {

// The effects the game plays; "WIN" ships among the resources but is never played.
inline constexpr std::array<std::string_view, 3> kEffectNames = {"DOWN", "REMOVE", "BEST"};

class QtEffectBackend final : public EffectBackend {
public:
    // Reads <folder>/<NAME>.wav for each name before returning (bounded to a second in all);
    // a name whose file is missing is left out.
    explicit QtEffectBackend(std::span<const std::string_view> names,
                             const QString& folder = QStringLiteral(":/sounds"));
    ~QtEffectBackend() override;

    bool has(std::string_view name) const override;
    void play(std::string_view name) override;
    void stop(std::string_view name) override;

    // Whether any effect is still being read in (only after the bound ran out); a play asked for
    // meanwhile starts once it is ready.
    bool isLoading() const;
    bool isPlaying(std::string_view name) const;

private:
    QSoundEffect* find(std::string_view name) const;

    std::map<std::string, std::unique_ptr<QSoundEffect>, std::less<>> effects_;
};

}  // namespace klotzfall::sound
