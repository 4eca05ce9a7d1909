#include "sound/WavePadding.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace klotzfall::sound {

namespace {

std::uint32_t readU32(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8 | std::uint32_t(bytes[at + 2]) << 16 |
           std::uint32_t(bytes[at + 3]) << 24;
}

std::uint16_t readU16(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return std::uint16_t(bytes[at] | bytes[at + 1] << 8);
}

void writeU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) bytes[at + i] = std::uint8_t(value >> (8 * i));
}

bool isTag(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view tag)
{
    return std::memcmp(bytes.data() + at, tag.data(), 4) == 0;
}

// Far more than a second of any effect's samples: a rate asking for more is a damaged file.
constexpr std::uint32_t kMaxSilenceBytes = 16 * 1024 * 1024;

}  // namespace

std::optional<std::vector<std::uint8_t>> withTrailingSilence(std::span<const std::uint8_t> wave,
                                                             std::uint32_t milliseconds)
{
    if (wave.size() < 12 || !isTag(wave, 0, "RIFF") || !isTag(wave, 8, "WAVE")) return std::nullopt;
    std::optional<std::uint16_t> bitsPerSample;
    std::uint16_t blockAlign = 0;
    std::uint32_t bytesPerSecond = 0;
    std::size_t at = 12;
    while (wave.size() - at >= 8) {
        const std::uint32_t size = readU32(wave, at + 4);
        const std::size_t body = at + 8;
        if (size > wave.size() - body) return std::nullopt;
        if (isTag(wave, at, "fmt ")) {
            // PCM only: its silence is a known byte.
            if (size < 16 || readU16(wave, body) != 1) return std::nullopt;
            bytesPerSecond = readU32(wave, body + 8);
            blockAlign = readU16(wave, body + 12);
            bitsPerSample = readU16(wave, body + 14);
        } else if (isTag(wave, at, "data")) {
            // Only the last chunk can grow in place, and only one of whole sample frames.
            if (!bitsPerSample || blockAlign == 0 || body + size != wave.size() || size % blockAlign != 0)
                return std::nullopt;
            std::uint64_t silence = std::uint64_t(bytesPerSecond) * milliseconds / 1000;
            silence -= silence % blockAlign;
            if (silence > kMaxSilenceBytes) return std::nullopt;
            std::vector<std::uint8_t> padded(wave.begin(), wave.end());
            // 8-bit samples are unsigned, centred on 128; wider ones are signed, centred on 0.
            padded.resize(padded.size() + silence, *bitsPerSample == 8 ? 0x80 : 0x00);
            writeU32(padded, at + 4, size + std::uint32_t(silence));
            writeU32(padded, 4, std::uint32_t(padded.size() - 8));
            return padded;
        }
        at = body + size + (size % 2);
        if (at > wave.size()) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace klotzfall::sound
