// SoundLoader on Windows: the system's player lives in winmm.dll, which every Windows has and
// which costs the first frame nothing, so the back end is linked into the game instead of loaded
// from a module.
#include "sound/SoundLoader.h"

#include "sound/EffectNames.h"
#include "sound/WinEffectBackend.h"

namespace klotzfall::sound {

QStringList soundModulePaths() { return {}; }

std::unique_ptr<EffectBackend> loadEffectBackend(const QStringList&)
{
    return std::make_unique<WinEffectBackend>(kEffectNames);
}

bool loadedSoundThreadLeftBehind() { return winSoundThreadLeftBehind(); }

}  // namespace klotzfall::sound
