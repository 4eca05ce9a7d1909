// Loads the back end of the sound effects from its module (libklotzfall-sound.so) when the
// game first needs it: linked into the game, the sound server's client library and its own would
// load at exec, before the first frame. A module that is missing or cannot load leaves the game
// silent, with a warning.
#pragma once

#include <QStringList>
#include <memory>

#include "sound/EffectBackend.h"

namespace klotzfall::sound {

// Where the game looks for the module, in order: beside the program (the build tree), where it is
// installed seen from the program's folder, and where it was to be installed.
QStringList soundModulePaths();

// The back end of the first of paths that loads and offers one, reading the game's three effects;
// nullptr, with a warning, when none does. The module stays loaded for the rest of the process.
std::unique_ptr<EffectBackend> loadEffectBackend(const QStringList& paths = soundModulePaths());

// Whether a loaded module's sound thread was still stuck in the sound system when its back end
// went (the process must then end without the libraries' exit-time clean-up).
bool loadedSoundThreadLeftBehind();

}  // namespace klotzfall::sound
