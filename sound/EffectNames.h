// The effects the game plays, by the names of their files in resources/sounds; "WIN" ships among
// the resources but is never played.
#pragma once

#include <array>
#include <string_view>

namespace klotzfall::sound {

inline constexpr std::array<std::string_view, 3> kEffectNames = {"DOWN", "REMOVE", "BEST"};

}  // namespace klotzfall::sound
