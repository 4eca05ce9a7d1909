// How a kept game reads in a failing assertion: as the text the store keeps it in, board rows and
// all, where GoogleTest would dump its bytes.
#pragma once

#include <ostream>

#include "settings/KeptGame.h"

namespace klotzfall::settings {

inline void PrintTo(const KeptGame& kept, std::ostream* out) { *out << "\n" << formatKeptGame(kept); }

}  // namespace klotzfall::settings
