/*
 * Tries each path in turn until a module offers the function that makes a back end, and collects
 * the errors of those that do not. From the same module it keeps a second function, which
 * loadedSoundThreadLeftBehind() calls later, when the back end may already be gone.
 */
#include "sound/SoundLoader.h"

#include <QCoreApplication>
#include <QLibrary>
#include <atomic>

#include "logging/Logging.h"

namespace klotzfall::sound {

namespace {

using MakeBackend = EffectBackend* (*)();
using LeftBehind = bool (*)();

// Null until a module has loaded, which reads as no thread left behind.
std::atomic<LeftBehind> leftBehind{nullptr};

}  // namespace

QStringList soundModulePaths()
{
    const QString name = QStringLiteral(KLOTZFALL_SOUND_MODULE_NAME);
    QStringList paths;
    // The program's folder is known only through an application object; without one, just the
    // installed path is offered.
    if (QCoreApplication::instance() != nullptr) {
        const QString folder = QCoreApplication::applicationDirPath();
        paths << folder + u'/' + name << folder + QStringLiteral("/" KLOTZFALL_SOUND_MODULE_FROM_BIN "/") + name;
    }
    paths << QStringLiteral(KLOTZFALL_SOUND_MODULE_INSTALLED) + u'/' + name;
    return paths;
}

std::unique_ptr<EffectBackend> loadEffectBackend(const QStringList& paths)
{
    QStringList errors;
    for (const QString& path : paths) {
        // Never unloaded: a sound thread left behind still runs its code.
        QLibrary module(path);
        module.setLoadHints(QLibrary::PreventUnloadHint);
        // resolve() loads the library on demand, so null covers both a failed load and a missing
        // symbol.
        const auto make = reinterpret_cast<MakeBackend>(module.resolve("klotzfallMakeEffectBackend"));
        if (make == nullptr) {
            errors << module.errorString();
            continue;
        }
        leftBehind = reinterpret_cast<LeftBehind>(module.resolve("klotzfallSoundThreadLeftBehind"));
        return std::unique_ptr<EffectBackend>(make());
    }
    qCWarning(logging::lcKlotzfall) << "sound: no sound module, the game is silent -"
                                    << errors.join(QStringLiteral("; "));
    return nullptr;
}

bool loadedSoundThreadLeftBehind()
{
    // Read once, so the pointer tested is the one called.
    const LeftBehind asked = leftBehind;
    return asked != nullptr && asked();
}

}  // namespace klotzfall::sound
