// The shipped WAVE files: exact headers and lengths, and sound that is audible, unclipped and
// free of clicks at either end.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct WaveCase {
    const char* name;
    std::uint32_t sampleRate;
    std::uint16_t bitsPerSample;
    // Size of the sample data alone, without the header. WIN has two bytes a sample, so 87038
    // bytes are 43519 samples, just under four seconds at 11025 Hz.
    std::uint32_t sampleBytes;
};

constexpr WaveCase kWaves[] = {
    {"DOWN", 11025, 8, 2664},
    {"REMOVE", 22050, 8, 12156},
    {"BEST", 11025, 8, 25972},
    {"WIN", 11025, 16, 87038},
};

void PrintTo(const WaveCase& c, std::ostream* out) { *out << c.name; }

// 12 bytes of RIFF header, 24 of format chunk and 8 of data chunk header. This holds only while
// the format body is 16 bytes and the data chunk follows directly, which the header test checks.
constexpr int kHeaderBytes = 44;

// A resource that cannot be opened gives an empty array, which the size assertions in the tests
// then catch.
QByteArray readResource(const char* name)
{
    QFile file(QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads a little-endian number by starting at its last, highest byte: 22 56 (hex) becomes 56, then
// 5622, which is 22050. The cast to uint8_t keeps bytes from 80 up from being sign-extended. The
// caller must make sure the bytes exist.
std::uint32_t le(const QByteArray& bytes, int offset, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[offset + i]);
    return value;
}

std::string tag(const QByteArray& bytes, int offset) { return bytes.mid(offset, 4).toStdString(); }

// Samples as fractions of full scale, 0 being silence.
std::vector<double> samplesOf(const QByteArray& bytes, int bitsPerSample)
{
    std::vector<double> out;
    // The bound stops before an incomplete last sample, so le never reads past the end.
    for (int i = kHeaderBytes; i + bitsPerSample / 8 <= bytes.size(); i += bitsPerSample / 8) {
        if (bitsPerSample == 8) {
            // 8-bit samples are unsigned around 128: 0 becomes -1.0, 128 becomes 0 and 255 about
            // 0.99.
            out.push_back((static_cast<std::uint8_t>(bytes[i]) - 128) / 128.0);
        } else {
            // 16-bit samples are signed. The cast turns the 65535 that le returns into -1.
            out.push_back(static_cast<std::int16_t>(le(bytes, i, 2)) / 32768.0);
        }
    }
    return out;
}

// Covers from up to but not including to, which must not exceed the sample count. An empty range
// gives 0.
double peakOf(const std::vector<double>& samples, std::size_t from, std::size_t to)
{
    double peak = 0.0;
    for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

class WaveFile : public testing::TestWithParam<WaveCase> {};

TEST_P(WaveFile, HeaderDescribesMonoPcmOfTheExactLength)
{
    const WaveCase& c = GetParam();
    const QByteArray bytes = readResource(c.name);
    // Fatal on a mismatch, because the reads below index the header without checking the length.
    ASSERT_EQ(bytes.size(), kHeaderBytes + static_cast<qsizetype>(c.sampleBytes));

    const std::uint32_t blockAlign = c.bitsPerSample / 8;
    EXPECT_EQ(tag(bytes, 0), "RIFF");
    // The RIFF size leaves out the first 8 bytes, the tag and the size field itself. For DOWN that
    // is 44 + 2664 - 8 = 2700.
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
    // Must stop the test on a mismatch, since front and back are undefined on an empty vector.
    ASSERT_EQ(samples.size(), c.sampleBytes / (c.bitsPerSample / 8u));

    // Within one 8-bit step of the midpoint.
    constexpr double kNearSilence = 1.5 / 128.0;
    // For 8-bit files 127 to 129 pass, while 126 and 130 are 2/128 away and fail.
    EXPECT_LE(std::abs(samples.front()), kNearSilence);
    EXPECT_LE(std::abs(samples.back()), kNearSilence);

    const double peak = peakOf(samples, 0, samples.size());
    EXPECT_LE(peak, 0.71) << "louder than -3 dBFS leaves too little headroom";
    EXPECT_GE(peak, 0.1) << "quieter than -20 dBFS";

    // A click is a jump to full level; a gentle fade stays low over the first and last millisecond.
    const std::size_t millisecond = c.sampleRate / 1000;
    EXPECT_LE(peakOf(samples, 0, millisecond), 0.25);
    EXPECT_LE(peakOf(samples, samples.size() - millisecond, samples.size()), 0.25);
}

INSTANTIATE_TEST_SUITE_P(Sounds, WaveFile, testing::ValuesIn(kWaves),
                         [](const testing::TestParamInfo<WaveCase>& info) { return std::string(info.param.name); });

// The committed files must be what the generator writes, or a recipe change was not regenerated.
TEST(SoundGenerator, WritesExactlyTheShippedFiles)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QProcess generator;
    generator.start(QStringLiteral(KLOTZFALL_SOUNDGEN), {folder.path()});
    // Also false when the generator could not be started, and errorString then says why.
    ASSERT_TRUE(generator.waitForFinished(60000)) << generator.errorString().toStdString();
    // Checked before the exit code, which means nothing after a crash.
    ASSERT_EQ(generator.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();

    for (const WaveCase& c : kWaves) {
        QFile written(QDir(folder.path()).filePath(QStringLiteral("%1.wav").arg(QLatin1String(c.name))));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << c.name;
        // A plain comparison inside EXPECT_TRUE keeps a mismatch from printing both files byte by
        // byte.
        EXPECT_TRUE(written.readAll() == readResource(c.name)) << c.name << " differs from the generator's output";
    }
}

}  // namespace
