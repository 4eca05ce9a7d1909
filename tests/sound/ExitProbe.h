// The argument that makes the sound test program make the effects, play a few and exit at once.
#pragma once

inline constexpr char kConstructAndExit[] = "--construct-and-exit";
