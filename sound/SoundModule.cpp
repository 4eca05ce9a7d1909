// The entry points of the sound module that SoundLoader loads: the PulseAudio back end with the
// game's effects.
#include <QtGlobal>

#include "sound/EffectNames.h"
#include "sound/PulseEffectBackend.h"

using namespace klotzfall::sound;

extern "C" Q_DECL_EXPORT EffectBackend* klotzfallMakeEffectBackend() { return new PulseEffectBackend(kEffectNames); }

extern "C" Q_DECL_EXPORT bool klotzfallSoundThreadLeftBehind() { return soundThreadLeftBehind(); }
