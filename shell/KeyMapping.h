// The keys the view steers the piece with, from Qt's key codes.
#pragma once

#include "control/GameFlow.h"

namespace klotzfall::shell {

control::GameKey gameKeyFor(int qtKey);

}  // namespace klotzfall::shell
