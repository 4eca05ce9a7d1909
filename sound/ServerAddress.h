// Which sound server the effects connect to, chosen so that connecting leaves nothing behind.
#pragma once

#include <string>

namespace klotzfall::sound {

// Empty where the client library's own choice is harmless: PULSE_SERVER names a server, or the
// session has a runtime folder (XDG_RUNTIME_DIR). Without one, the library would make a folder of
// its own under the temporary folder, linked from the user's PulseAudio folder, just to look for
// a per-user server there, and leave it behind; then this names the system-wide server, after the
// per-user one only where a running server already made its folder.
std::string serverAddress();

}  // namespace klotzfall::sound
