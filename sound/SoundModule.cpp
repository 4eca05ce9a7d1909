// The entry points of the sound module that SoundLoader loads: the Qt back end with the game's effects.
#include <QtGlobal>

#include "sound/QtEffectBackend.h"

using namespace klotzfall::sound;

extern "C" Q_DECL_EXPORT EffectBackend* klotzfallMakeEffectBackend() { return new QtEffectBackend(kEffectNames); }

extern "C" Q_DECL_EXPORT bool klotzfallSoundThreadLeftBehind() { return soundThreadLeftBehind(); }
