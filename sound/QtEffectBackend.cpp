#include "sound/QtEffectBackend.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>

namespace klotzfall::sound {

namespace {

constexpr int kPreloadTimeoutMs = 1000;

// Qt 6.4 can hang or crash at process exit while one of its samples is still being read, and an
// effect's status only advances through the event loop, which must not run from a constructor.
// A fresh effect on a source the cache has finished reading is Ready at once, so poll with those.
std::unique_ptr<QSoundEffect> loadedEffect(const QUrl& source, const QDeadlineTimer& deadline)
{
    auto effect = std::make_unique<QSoundEffect>();
    effect->setSource(source);
    while (effect->status() == QSoundEffect::Loading && !deadline.hasExpired()) {
        QThread::msleep(1);
        auto fresh = std::make_unique<QSoundEffect>();
        fresh->setSource(source);
        effect = std::move(fresh);
    }
    return effect;
}

}  // namespace

QtEffectBackend::QtEffectBackend(std::span<const std::string_view> names, const QString& folder)
{
    const QDeadlineTimer deadline(kPreloadTimeoutMs);
    for (const std::string_view name : names) {
        const QString path = folder + u'/' + QString::fromUtf8(name) + QStringLiteral(".wav");
        if (!QFile::exists(path)) continue;
        // A path starting with ':' is a resource, which QSoundEffect addresses as qrc:.
        const QUrl source = path.startsWith(u':') ? QUrl(QStringLiteral("qrc") + path) : QUrl::fromLocalFile(path);
        effects_.emplace(std::string(name), loadedEffect(source, deadline));
    }
}

QtEffectBackend::~QtEffectBackend() = default;

QSoundEffect* QtEffectBackend::find(std::string_view name) const
{
    const auto it = effects_.find(name);
    return it == effects_.end() ? nullptr : it->second.get();
}

bool QtEffectBackend::has(std::string_view name) const
{
    const QSoundEffect* effect = find(name);
    return effect != nullptr && effect->status() != QSoundEffect::Error;
}

void QtEffectBackend::play(std::string_view name)
{
    if (QSoundEffect* effect = find(name)) effect->play();
}

void QtEffectBackend::stop(std::string_view name)
{
    if (QSoundEffect* effect = find(name)) effect->stop();
}

bool QtEffectBackend::isLoading() const
{
    for (const auto& [name, effect] : effects_) {
        if (effect->status() == QSoundEffect::Loading) return true;
    }
    return false;
}

bool QtEffectBackend::isPlaying(std::string_view name) const
{
    const QSoundEffect* effect = find(name);
    return effect != nullptr && effect->isPlaying();
}

}  // namespace klotzfall::sound
