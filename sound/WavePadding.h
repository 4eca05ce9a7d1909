// Silence after an effect, for Windows' player under wine: wine ends the player's device as soon
// as the last bytes are handed to the sound server, well before they are heard, which cuts off
// the end of every effect and the whole of a short one. On Windows the silence is inaudible, and
// a new effect still takes the place of the one playing.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace klotzfall::sound {

// The RIFF/WAVE file bytes with milliseconds of silence added to the end of its sample data,
// which must be its last chunk, after a PCM "fmt " chunk; the RIFF and data sizes grow to match.
// Nothing for bytes that are no such file, or that cut a chunk short.
std::optional<std::vector<std::uint8_t>> withTrailingSilence(std::span<const std::uint8_t> wave,
                                                             std::uint32_t milliseconds);

}  // namespace klotzfall::sound
