#include "sound/QtEffectBackend.h"

#include <QFile>
#include <QSoundEffect>
#include <QUrl>

QtEffectBackend::QtEffectBackend(std::span<const std::string_view> names, const QString& folder) {
    for (const std::string_view name : names) {
        const QString path = folder + u'/' + QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) +
                             QStringLiteral(".wav");
        if (!QFile::exists(path)) continue;
        auto effect = std::make_unique<QSoundEffect>();
        // A path starting with ':' is a resource, which QSoundEffect addresses as qrc:.
        effect->setSource(path.startsWith(u':') ? QUrl(QStringLiteral("qrc") + path) : QUrl::fromLocalFile(path));
        effects_.emplace(std::string(name), std::move(effect));
    }
}

QtEffectBackend::~QtEffectBackend() = default;

QSoundEffect* QtEffectBackend::find(std::string_view name) const {
    const auto it = effects_.find(name);
    return it == effects_.end() ? nullptr : it->second.get();
}

bool QtEffectBackend::has(std::string_view name) const {
    const QSoundEffect* effect = find(name);
    return effect != nullptr && effect->status() != QSoundEffect::Error;
}

void QtEffectBackend::play(std::string_view name) {
    if (QSoundEffect* effect = find(name)) effect->play();
}

void QtEffectBackend::stop(std::string_view name) {
    if (QSoundEffect* effect = find(name)) effect->stop();
}

bool QtEffectBackend::isLoading() const {
    for (const auto& [name, effect] : effects_) {
        if (effect->status() == QSoundEffect::Loading) return true;
    }
    return false;
}

bool QtEffectBackend::isPlaying(std::string_view name) const {
    const QSoundEffect* effect = find(name);
    return effect != nullptr && effect->isPlaying();
}
