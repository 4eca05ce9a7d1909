// Reads a RIFF/WAVE file of PCM samples held in memory, as the sound module plays it: the format
// and the sample bytes, or nothing for a file that is damaged, cut short or of another kind.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace klotzfall::sound {

struct WaveFile {
    std::uint32_t sampleRate = 0;
    std::uint16_t channels = 0;
    std::uint16_t bitsPerSample = 0;  // 8 (unsigned) or 16 (signed, little-endian)
    std::vector<std::uint8_t> samples;
};

// Takes the first "fmt " and "data" chunks, skipping any other chunk; refuses a header or chunk
// that runs past the end of the bytes, a sample layout other than 8- or 16-bit PCM of one or two
// channels, and sample data that is not a whole number of frames or is empty. Never reads
// outside bytes.
std::optional<WaveFile> readWaveFile(std::span<const std::uint8_t> bytes);

}  // namespace klotzfall::sound
