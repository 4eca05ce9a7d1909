#include "sound/WaveFile.h"

#include <cstring>

namespace klotzfall::sound {

namespace {

constexpr std::size_t kChunkHeaderBytes = 8;
constexpr std::size_t kPcmFormatBytes = 16;
constexpr std::uint16_t kPcmFormat = 1;
// Far above any rate a sound server plays; a larger number is a damaged header.
constexpr std::uint32_t kMaxSampleRate = 384000;

std::uint32_t le32(const std::uint8_t* p)
{
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}

std::uint16_t le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

bool isTag(const std::uint8_t* p, const char (&tag)[5]) { return std::memcmp(p, tag, 4) == 0; }

}  // namespace

std::optional<WaveFile> readWaveFile(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < 12 || !isTag(bytes.data(), "RIFF") || !isTag(bytes.data() + 8, "WAVE")) return std::nullopt;
    // The RIFF size counts from after its own field; a file cut short says more than it holds.
    const std::uint32_t riffSize = le32(bytes.data() + 4);
    if (riffSize < 4 || riffSize > bytes.size() - 8) return std::nullopt;
    const std::span<const std::uint8_t> body = bytes.subspan(12, riffSize - 4);

    WaveFile wave;
    bool haveFormat = false;
    std::size_t at = 0;
    while (body.size() - at >= kChunkHeaderBytes) {
        const std::uint8_t* header = body.data() + at;
        const std::uint32_t size = le32(header + 4);
        at += kChunkHeaderBytes;
        if (size > body.size() - at) return std::nullopt;
        const std::uint8_t* chunk = body.data() + at;
        if (isTag(header, "fmt ") && !haveFormat) {
            if (size < kPcmFormatBytes || le16(chunk) != kPcmFormat) return std::nullopt;
            wave.channels = le16(chunk + 2);
            wave.sampleRate = le32(chunk + 4);
            const std::uint32_t byteRate = le32(chunk + 8);
            const std::uint16_t blockAlign = le16(chunk + 12);
            wave.bitsPerSample = le16(chunk + 14);
            if (wave.channels < 1 || wave.channels > 2 || (wave.bitsPerSample != 8 && wave.bitsPerSample != 16) ||
                wave.sampleRate == 0 || wave.sampleRate > kMaxSampleRate ||
                blockAlign != wave.channels * wave.bitsPerSample / 8 || byteRate != wave.sampleRate * blockAlign)
                return std::nullopt;
            haveFormat = true;
        } else if (isTag(header, "data")) {
            // The format comes first in every well-formed file: without it the bytes mean nothing.
            const std::size_t frameBytes = std::size_t{wave.channels} * wave.bitsPerSample / 8;
            if (!haveFormat || size == 0 || size % frameBytes != 0) return std::nullopt;
            wave.samples.assign(chunk, chunk + size);
            return wave;
        }
        // Chunks are padded to an even length; the pad byte of the last one may be missing.
        at += size;
        if (size % 2 == 1 && at < body.size()) ++at;
    }
    return std::nullopt;
}

}  // namespace klotzfall::sound
