// The keys the view steers the piece with, from Qt's key codes and the modifiers held.
#pragma once

#include <Qt>

#include "control/GameFlow.h"

namespace klotzfall::shell {

control::GameKey gameKeyFor(int qtKey, Qt::KeyboardModifiers modifiers);

}  // namespace klotzfall::shell
