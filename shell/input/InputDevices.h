// Whether the machine has an input device that may be a game controller, told without SDL: the
// game loads SDL only then, so a player without a controller never pays for it.
#pragma once

#include <QString>
#include <span>

namespace klotzfall::shell {

// Whether a device with these key capabilities (the bit array EVIOCGBIT(EV_KEY) fills, bit n for
// key code n) has the buttons of a joystick or a game pad. Keyboards, mice and touch pads have not.
bool hasControllerButtons(std::span<const unsigned char> keyBits);

// Whether some event device in folder (/dev/input) that this process may read has controller
// buttons. A device it may not read is one SDL could not open either.
bool anyControllerDevice(const QString& folder);

}  // namespace klotzfall::shell
