/*
 * Builds the whole file in memory, header first and samples after it. The header fields go out
 * strictly in order through putTag and putLE, and their sizes follow from the sample count, so
 * nothing is patched afterwards.
 */
#include "tools/soundgen/Wave.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace klotzfall::soundgen {

namespace {

void putTag(std::vector<std::uint8_t>& out, std::string_view tag)
{
    for (const char c : tag) out.push_back(static_cast<std::uint8_t>(c));
}

// RIFF is little-endian whatever the machine is.
void putLE(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    // Lowest byte first: 11025 is 0x2B11 and becomes 11 2B 00 00.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<std::uint8_t> encodeWave(std::span<const double> samples, WaveFormat format)
{
    constexpr int kChannels = 1;
    constexpr int kPcmFormat = 1;
    const int bytesPerSample = format.bitsPerSample / 8;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * bytesPerSample);

    std::vector<std::uint8_t> out;
    out.reserve(kWaveHeaderBytes + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field, 8 bytes: 2664 data bytes give 2700.
    putLE(out, kWaveHeaderBytes - 8 + dataBytes, 4);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putLE(out, 16, 4);
    putLE(out, kPcmFormat, 2);
    putLE(out, kChannels, 2);
    putLE(out, static_cast<std::uint32_t>(format.sampleRate), 4);
    putLE(out, static_cast<std::uint32_t>(format.sampleRate * kChannels * bytesPerSample), 4);
    putLE(out, static_cast<std::uint32_t>(kChannels * bytesPerSample), 2);
    putLE(out, static_cast<std::uint32_t>(format.bitsPerSample), 2);
    putTag(out, "data");
    putLE(out, dataBytes, 4);

    for (const double sample : samples) {
        const double x = std::clamp(sample, -1.0, 1.0);
        if (format.bitsPerSample == 8) {
            // Silence is 128 and full scale spans 1 to 255; 0.5 rounds to 64 and is stored as 192.
            out.push_back(static_cast<std::uint8_t>(128 + std::lround(x * 127.0)));
        } else {
            // The clamp above keeps this within -32767 to 32767, so the cast cannot wrap.
            const auto value = static_cast<std::int16_t>(std::lround(x * 32767.0));
            putLE(out, static_cast<std::uint16_t>(value), 2);
        }
    }
    return out;
}

}  // namespace klotzfall::soundgen
