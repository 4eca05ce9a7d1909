// The shipped WAVE files: exact headers and lengths, and sound that is audible, unclipped and
// free of clicks at either end; and the reader the sound module decodes them with.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "sound/WaveFile.h"

namespace {

// Expected properties of one shipped file; sampleBytes counts the data chunk's body alone, without
// the header.
struct WaveCase {
    const char* name;
    std::uint32_t sampleRate;
    std::uint16_t bitsPerSample;
    std::uint32_t sampleBytes;
};

constexpr WaveCase kWaves[] = {
    {"DOWN", 11025, 8, 2664},
    {"REMOVE", 22050, 8, 12156},
    {"BEST", 11025, 8, 25972},
    {"WIN", 11025, 16, 87038},
};

// GoogleTest finds this by argument-dependent lookup and shows the case by name in place of its
// raw bytes.
void PrintTo(const WaveCase& c, std::ostream* out) { *out << c.name; }

// The RIFF header takes 12 bytes, the format chunk 8 + 16 and the head of the data chunk 8. The
// fixed offsets below hold for this layout only.
constexpr int kHeaderBytes = 44;

// A resource that cannot be opened comes back empty, so callers must check the size before they
// index into it.
QByteArray readResource(const char* name)
{
    QFile file(QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::uint32_t le(const QByteArray& bytes, int offset, int size)
{
    std::uint32_t value = 0;
    // Starts at the highest byte, as the lowest is stored first: 11 2B 00 00 in hex gives 0x2B11,
    // which is 11025. The cast matters where char is signed, since a byte from 0x80 up would
    // otherwise extend its sign over the bits above it.
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[offset + i]);
    return value;
}

std::string tag(const QByteArray& bytes, int offset) { return bytes.mid(offset, 4).toStdString(); }

// Samples as fractions of full scale, 0 being silence.
std::vector<double> samplesOf(const QByteArray& bytes, int bitsPerSample)
{
    std::vector<double> out;
    // A part sample at the end is left out, and input no longer than the header gives an empty
    // result.
    for (int i = kHeaderBytes; i + bitsPerSample / 8 <= bytes.size(); i += bitsPerSample / 8) {
        if (bitsPerSample == 8) {
            // 8-bit WAVE samples are unsigned around 128: 128 becomes 0, 0 becomes -1 and 255
            // becomes about 0.992.
            out.push_back((static_cast<std::uint8_t>(bytes[i]) - 128) / 128.0);
        } else {
            // Narrowing to 16 signed bits brings the sign back: 0xFFFF is read as 65535, turns
            // into -1 and ends just below silence.
            out.push_back(static_cast<std::int16_t>(le(bytes, i, 2)) / 32768.0);
        }
    }
    return out;
}

// Takes samples from `from` up to but not including `to`; an empty range gives 0, and `to` must
// not exceed the size.
double peakOf(const std::vector<double>& samples, std::size_t from, std::size_t to)
{
    double peak = 0.0;
    for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

// Shares its name with klotzfall::sound::WaveFile, which is why the reader's result type is
// written out in full further down.
class WaveFile : public testing::TestWithParam<WaveCase> {};

TEST_P(WaveFile, HeaderDescribesMonoPcmOfTheExactLength)
{
    const WaveCase& c = GetParam();
    const QByteArray bytes = readResource(c.name);
    // Has to be an ASSERT: the reads at fixed offsets below rely on the whole header being there.
    ASSERT_EQ(bytes.size(), kHeaderBytes + static_cast<qsizetype>(c.sampleBytes));

    const std::uint32_t blockAlign = c.bitsPerSample / 8;
    EXPECT_EQ(tag(bytes, 0), "RIFF");
    // The RIFF size leaves out its own tag and size field, so DOWN with 2708 bytes in all states
    // 2700.
    EXPECT_EQ(le(bytes, 4, 4), static_cast<std::uint32_t>(bytes.size() - 8));
    EXPECT_EQ(tag(bytes, 8), "WAVE");
    EXPECT_EQ(tag(bytes, 12), "fmt ");
    EXPECT_EQ(le(bytes, 16, 4), 16u);
    EXPECT_EQ(le(bytes, 20, 2), 1u) << "PCM";
    EXPECT_EQ(le(bytes, 22, 2), 1u) << "mono";
    EXPECT_EQ(le(bytes, 24, 4), c.sampleRate);
    EXPECT_EQ(le(bytes, 28, 4), c.sampleRate * blockAlign) << "byte rate";
    EXPECT_EQ(le(bytes, 32, 2), blockAlign);
    EXPECT_EQ(le(bytes, 34, 2), c.bitsPerSample);
    EXPECT_EQ(tag(bytes, 36), "data");
    EXPECT_EQ(le(bytes, 40, 4), c.sampleBytes);
}

TEST_P(WaveFile, SoundIsAudibleUnclippedAndFadesInAndOut)
{
    const WaveCase& c = GetParam();
    const std::vector<double> samples = samplesOf(readResource(c.name), c.bitsPerSample);
    // Stops the test on an empty or short result before front() and back() are used. WIN, for
    // instance, must give 87038 / 2 = 43519 samples.
    ASSERT_EQ(samples.size(), c.sampleBytes / (c.bitsPerSample / 8u));

    // Within one 8-bit step of the midpoint.
    constexpr double kNearSilence = 1.5 / 128.0;
    EXPECT_LE(std::abs(samples.front()), kNearSilence);
    EXPECT_LE(std::abs(samples.back()), kNearSilence);

    // The bounds are amplitude ratios: 20 * log10(0.71) is about -3 dB, and 20 * log10(0.1) is -20
    // dB.
    const double peak = peakOf(samples, 0, samples.size());
    EXPECT_LE(peak, 0.71) << "louder than -3 dBFS leaves too little headroom";
    EXPECT_GE(peak, 0.1) << "quieter than -20 dBFS";

    // A click is a jump to full level; a gentle fade stays low over the first and last millisecond.
    const std::size_t millisecond = c.sampleRate / 1000;
    // The integer division gives 11 samples at 11025 Hz and 22 at 22050 Hz.
    EXPECT_LE(peakOf(samples, 0, millisecond), 0.25);
    EXPECT_LE(peakOf(samples, samples.size() - millisecond, samples.size()), 0.25);
}

// Also covers the TEST_P cases defined after this point, because GoogleTest combines tests and
// parameters only when it registers them at run time.
INSTANTIATE_TEST_SUITE_P(Sounds, WaveFile, testing::ValuesIn(kWaves),
                         [](const testing::TestParamInfo<WaveCase>& info) { return std::string(info.param.name); });

// The committed files must be what the generator writes, or a recipe change was not regenerated.
TEST(SoundGenerator, WritesExactlyTheShippedFiles)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QProcess generator;
    generator.start(QStringLiteral(KLOTZFALL_SOUNDGEN), {folder.path()});
    ASSERT_TRUE(generator.waitForFinished(60000)) << generator.errorString().toStdString();
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    ASSERT_EQ(generator.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();

    for (const WaveCase& c : kWaves) {
        QFile written(QDir(folder.path()).filePath(QStringLiteral("%1.wav").arg(QLatin1String(c.name))));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << c.name;
        // Comparing inside EXPECT_TRUE keeps a mismatch down to the file's name instead of a dump
        // of both byte arrays.
        EXPECT_TRUE(written.readAll() == readResource(c.name)) << c.name << " differs from the generator's output";
    }
}

}  // namespace

namespace {

using klotzfall::sound::readWaveFile;

std::vector<std::uint8_t> bytesOf(const QByteArray& bytes) { return {bytes.begin(), bytes.end()}; }

// The counterpart of le(): writes the low `size` bytes of the value, lowest first, over bytes that
// must already exist.
void putLe(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The reader takes every shipped file, "WIN" included, as its header describes it.
TEST_P(WaveFile, ReaderTakesTheFormatAndEverySample)
{
    const WaveCase& c = GetParam();
    const QByteArray bytes = readResource(c.name);
    const std::optional<klotzfall::sound::WaveFile> wave = readWaveFile(bytesOf(bytes));
    ASSERT_TRUE(wave.has_value());
    EXPECT_EQ(wave->sampleRate, c.sampleRate);
    EXPECT_EQ(wave->channels, 1);
    EXPECT_EQ(wave->bitsPerSample, c.bitsPerSample);
    EXPECT_EQ(wave->samples, bytesOf(bytes.mid(kHeaderBytes)));
}

// Every cut of a file short of its end is refused; each is read from a buffer of exactly its
// length, so that the sanitizer catches a read past it.
TEST_P(WaveFile, ReaderRefusesTheFileCutShortAnywhere)
{
    const std::vector<std::uint8_t> whole = bytesOf(readResource(GetParam().name));
    // Runs from the empty file to one byte short of the whole. ASSERT ends the loop at the first
    // cut accepted, which would otherwise be reported thousands of times.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<long>(length));
        ASSERT_FALSE(readWaveFile(cut).has_value()) << "cut at " << length;
    }
}

// One overwrite of a header: the low `size` bytes of `value`, stored little-endian at `offset`.
struct Damage {
    const char* title;
    std::size_t offset;
    std::uint32_t value;
    int size;
};

void PrintTo(const Damage& d, std::ostream* out) { *out << d.title; }

class DamagedWave : public testing::TestWithParam<Damage> {};

// DOWN's header with one field changed: 8-bit mono at 11025 Hz, 2664 sample bytes.
TEST_P(DamagedWave, IsRefused)
{
    std::vector<std::uint8_t> bytes = bytesOf(readResource("DOWN"));
    // Shows that the untouched file is accepted, so the refusal below can only come from the
    // changed field.
    ASSERT_TRUE(readWaveFile(bytes).has_value());
    const Damage& d = GetParam();
    putLe(bytes, d.offset, d.value, d.size);
    EXPECT_FALSE(readWaveFile(bytes).has_value());
}

// Several values miss by just one: the right RIFF size is 2664 + 36 = 2700 and the right data size
// 2664. The huge ones probe for overflow: in 32 bits, 20 + 0xfffffff0 wraps to 4 and would look as
// if it lay inside the file.
const Damage kDamages[] = {
    {"NotRiff", 0, 0x46464952 + 1, 4},
    {"NotWave", 8, 0x45564157 + 1, 4},
    {"RiffSizeBeyondTheFile", 4, 2664 + 36 + 1, 4},
    {"RiffSizeTooSmallForTheWaveTag", 4, 3, 4},
    {"RiffSizeHuge", 4, 0xffffffff, 4},
    {"FormatChunkTooShort", 16, 14, 4},
    {"FormatChunkBeyondTheFile", 16, 0xfffffff0, 4},
    {"FloatSamples", 20, 3, 2},
    {"ExtensibleFormat", 20, 0xfffe, 2},
    {"NoChannels", 22, 0, 2},
    {"ThreeChannels", 22, 3, 2},
    {"NoSampleRate", 24, 0, 4},
    {"HugeSampleRate", 24, 0x7fffffff, 4},
    {"ByteRateDisagrees", 28, 11024, 4},
    {"BlockAlignDisagrees", 32, 2, 2},
    {"TwentyFourBits", 34, 24, 2},
    {"DataBeyondTheFile", 40, 2665, 4},
    {"DataSizeHuge", 40, 0xffffffff, 4},
    {"EmptyData", 40, 0, 4},
    {"NoDataChunk", 36, 0x41544144 + 1, 4},
    {"DataBeforeFormat", 12, 0x20746d66 + 1, 4},
};

INSTANTIATE_TEST_SUITE_P(Headers, DamagedWave, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.title); });

// The array reference accepts a four-letter literal with its terminator, which is not copied. No
// pad byte follows an odd body, so that a test can add it or leave it out.
std::vector<std::uint8_t> chunk(const char (&tag)[5], const std::vector<std::uint8_t>& body)
{
    std::vector<std::uint8_t> out(8 + body.size());
    std::copy(tag, tag + 4, out.begin());
    putLe(out, 4, static_cast<std::uint32_t>(body.size()), 4);
    std::copy(body.begin(), body.end(), out.begin() + 8);
    return out;
}

std::vector<std::uint8_t> riff(const std::vector<std::vector<std::uint8_t>>& chunks)
{
    std::vector<std::uint8_t> out = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    for (const auto& c : chunks) out.insert(out.end(), c.begin(), c.end());
    // The size can be filled in only once the chunks are appended; it excludes the first 8 bytes.
    putLe(out, 4, static_cast<std::uint32_t>(out.size() - 8), 4);
    return out;
}

// A PCM format body at 22050 Hz, with extraBytes zeros after the 16 standard bytes. For 16-bit
// stereo the frame is 4 bytes and the byte rate 88200.
std::vector<std::uint8_t> format(std::uint16_t channels, std::uint16_t bits, std::size_t extraBytes = 0)
{
    std::vector<std::uint8_t> body(16 + extraBytes);
    const std::uint32_t rate = 22050;
    const std::uint16_t align = static_cast<std::uint16_t>(channels * bits / 8);
    putLe(body, 0, 1, 2);
    putLe(body, 2, channels, 2);
    putLe(body, 4, rate, 4);
    putLe(body, 8, rate * align, 4);
    putLe(body, 12, align, 2);
    putLe(body, 14, bits, 2);
    return body;
}

// What other writers put in a file: other chunks around the two, an odd-sized chunk with its pad
// byte, a longer format chunk; and a 16-bit stereo file whose data is not whole frames.
TEST(WaveReader, SkipsOtherChunksAndChecksWholeFrames)
{
    const std::vector<std::uint8_t> samples = {1, 2, 3, 4, 5, 6, 7, 8};
    const auto list = chunk("LIST", {'I', 'N', 'F'});
    std::vector<std::uint8_t> padded = list;
    padded.push_back(0);

    // The format body is 18 bytes here, so a reader that assumed 16 would look for the next chunk
    // two bytes early.
    const auto withChunks =
        readWaveFile(riff({padded, chunk("fmt ", format(2, 16, 2)), padded, chunk("data", samples)}));
    ASSERT_TRUE(withChunks.has_value());
    EXPECT_EQ(withChunks->channels, 2);
    EXPECT_EQ(withChunks->bitsPerSample, 16);
    EXPECT_EQ(withChunks->samples, samples);

    // The last chunk's pad byte may be missing; one in the middle may not.
    EXPECT_TRUE(readWaveFile(riff({chunk("fmt ", format(1, 8)), chunk("data", {1, 2, 3})})).has_value());
    // The 3-byte LIST body ends at offset 47, where the data tag then starts; a reader that skips
    // the pad byte looks at 48 and misses it.
    EXPECT_FALSE(readWaveFile(riff({chunk("fmt ", format(1, 8)), list, chunk("data", {1, 2})})).has_value());

    // Six bytes are one and a half of the 4-byte frames of 16-bit stereo.
    EXPECT_FALSE(readWaveFile(riff({chunk("fmt ", format(2, 16)), chunk("data", {1, 2, 3, 4, 5, 6})})).has_value());
    EXPECT_FALSE(readWaveFile(riff({chunk("fmt ", format(1, 8))})).has_value());
}

}  // namespace
