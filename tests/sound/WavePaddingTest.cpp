// The silence added after each effect for Windows' player: the shipped effects grow by whole
// frames of silence with their sizes kept right, and files that cannot grow in place are refused.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <QByteArray>
#include <QFile>

#include <gtest/gtest.h>

#include "sound/EffectNames.h"
#include "sound/WavePadding.h"

namespace {

using klotzfall::sound::withTrailingSilence;
using Bytes = std::vector<std::uint8_t>;

// Reads four bytes, lowest first, and needs at + 3 to be inside the vector.
std::uint32_t u32(const Bytes& bytes, std::size_t at)
{
    return std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8 | std::uint32_t(bytes[at + 2]) << 16 |
           std::uint32_t(bytes[at + 3]) << 24;
}

void put(Bytes& bytes, const std::string& tag) { bytes.insert(bytes.end(), tag.begin(), tag.end()); }

void put32(Bytes& bytes, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) bytes.push_back(std::uint8_t(value >> (8 * i)));
}

void put16(Bytes& bytes, std::uint16_t value)
{
    bytes.push_back(std::uint8_t(value));
    bytes.push_back(std::uint8_t(value >> 8));
}

// The size field counts the body alone, while an odd body gets a zero pad byte after it: five
// bytes are stated as 5 and take up 6.
void chunk(Bytes& bytes, const std::string& tag, const Bytes& body)
{
    put(bytes, tag);
    put32(bytes, std::uint32_t(body.size()));
    bytes.insert(bytes.end(), body.begin(), body.end());
    if (body.size() % 2 != 0) bytes.push_back(0);
}

// Builds the 16-byte format body and derives frame size and byte rate from the arguments, so they
// agree: two channels of 16 bits give 4 bytes a frame.
Bytes format(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits)
{
    Bytes body;
    const auto align = std::uint16_t(channels * bits / 8);
    put16(body, tag);
    put16(body, channels);
    put32(body, rate);
    put32(body, rate * align);
    put16(body, align);
    put16(body, bits);
    return body;
}

// A RIFF/WAVE file of the given chunks, its RIFF size right.
Bytes wave(const std::vector<std::pair<std::string, Bytes>>& chunks)
{
    Bytes bytes;
    put(bytes, "RIFF");
    // Holds the place of the RIFF size, which is known only after the chunks are written and is
    // copied over bytes 4 to 7 below.
    put32(bytes, 0);
    put(bytes, "WAVE");
    for (const auto& [tag, body] : chunks) chunk(bytes, tag, body);
    const Bytes size = [&] {
        Bytes s;
        put32(s, std::uint32_t(bytes.size() - 8));
        return s;
    }();
    std::copy(size.begin(), size.end(), bytes.begin() + 4);
    return bytes;
}

TEST(WavePaddingTest, EachShippedEffectGrowsBySilenceWithItsSizesKeptRight)
{
    for (const std::string_view name : klotzfall::sound::kEffectNames) {
        SCOPED_TRACE(std::string(name));
        QFile file(QStringLiteral(":/sounds/%1.wav").arg(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray read = file.readAll();
        const Bytes original(read.begin(), read.end());
        // A full second makes the growth easy to state: one byte per sample in 8-bit mono, so as
        // many bytes as the sample rate.
        const auto padded = withTrailingSilence(original, 1000);
        ASSERT_TRUE(padded.has_value());
        // The shipped effects are 8-bit PCM with their samples in the last chunk, from byte 44.
        const std::uint32_t rate = u32(original, 24);
        // Being exact, this also rules out a pad byte: 2664 sample bytes at 11025 Hz become 13689,
        // an odd number, with nothing after them.
        ASSERT_EQ(padded->size(), original.size() + rate);
        // Everything but the two sizes is kept.
        EXPECT_TRUE(std::equal(original.begin() + 8, original.begin() + 40, padded->begin() + 8));
        EXPECT_TRUE(std::equal(original.begin() + 44, original.end(), padded->begin() + 44));
        // Silence in unsigned 8-bit samples is the midpoint 0x80; zeros would be full negative
        // level.
        EXPECT_TRUE(std::all_of(padded->begin() + original.size(), padded->end(), [](auto b) { return b == 0x80; }));
        EXPECT_EQ(u32(*padded, 4), padded->size() - 8);
        EXPECT_EQ(u32(*padded, 40), u32(original, 40) + rate);
    }
}

TEST(WavePaddingTest, WiderSamplesGrowByWholeFramesOfZeros)
{
    // 16-bit stereo: 4-byte frames; 1 ms at 11025 Hz is 44.1 bytes, so 44 of them.
    const Bytes original = wave({{"fmt ", format(1, 2, 11025, 16)}, {"LIST", Bytes(5, 'x')}, {"data", Bytes(8, 7)}});
    // One millisecond is 11.025 frames, cut to 11 whole ones, hence 44 bytes. The LIST chunk with
    // its pad byte moves the data chunk away from its usual offset, so it has to be found by
    // walking the chunks.
    const auto padded = withTrailingSilence(original, 1);
    ASSERT_TRUE(padded.has_value());
    ASSERT_EQ(padded->size(), original.size() + 44);
    // 16-bit samples are signed, so here silence is zero.
    EXPECT_TRUE(std::all_of(padded->begin() + original.size(), padded->end(), [](auto b) { return b == 0; }));
    EXPECT_EQ(u32(*padded, 4), padded->size() - 8);
    // The data now spans 8 + 44 = 52 bytes at the end of the file, and its size field is the four
    // bytes just before them.
    EXPECT_EQ(u32(*padded, padded->size() - 52 - 4), 52u);
}

TEST(WavePaddingTest, FilesThatCannotGrowInPlaceAreRefused)
{
    const Bytes pcm = format(1, 1, 11025, 8);
    const Bytes samples(10, 0x90);
    Bytes truncated = wave({{"fmt ", pcm}, {"data", samples}});
    // The data chunk still states 10 bytes while only 9 are left.
    truncated.pop_back();
    Bytes notRiff = wave({{"fmt ", pcm}, {"data", samples}});
    notRiff[0] = 'X';
    // Growing in place means appending at the end of the file, so the samples must come last,
    // after a format that tells the frame size and what silence is. The part frame is 6 bytes
    // where a frame takes 4.
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"no RIFF tag", notRiff},
        {"not PCM", wave({{"fmt ", format(3, 1, 11025, 32)}, {"data", samples}})},
        {"no format before the samples", wave({{"data", samples}, {"fmt ", pcm}})},
        {"a chunk after the samples", wave({{"fmt ", pcm}, {"data", samples}, {"LIST", Bytes(4, 'x')}})},
        {"no samples", wave({{"fmt ", pcm}})},
        {"samples cut short", truncated},
        {"a part frame", wave({{"fmt ", format(1, 2, 11025, 16)}, {"data", Bytes(6, 0)}})},
        {"too short for a header", Bytes{'R', 'I', 'F', 'F'}},
    };
    for (const auto& c : cases) {
        // Names the failing case in the output, since the loop runs them all inside one test.
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(withTrailingSilence(c.bytes, 1000).has_value());
    }
}

}  // namespace
