// Turns a buffer of samples in [-1, 1] into the bytes of a plain PCM RIFF/WAVE file.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace klotzfall::soundgen {

struct WaveFormat {
    int sampleRate;
    int bitsPerSample;  // 8 (unsigned, midpoint 128) or 16 (signed, little-endian)
};

constexpr int kWaveHeaderBytes = 44;

// Mono PCM: the 44-byte header, then one sample per frame.
std::vector<std::uint8_t> encodeWave(std::span<const double> samples, WaveFormat format);

}  // namespace klotzfall::soundgen
