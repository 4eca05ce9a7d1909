// The keys the view steers the piece with, from Qt's key codes.
#pragma once

#include "control/GameFlow.h"

GameKey GameKeyFor(int qtKey);
