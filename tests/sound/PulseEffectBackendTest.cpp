// The PulseAudio back end against a real server of the test's own, and against the servers a
// player may have instead: none, one that never answers, one killed mid-game, a slow one. The
// game thread's calls return at once whatever the server does.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "sound/EffectNames.h"
#include "sound/PulseEffectBackend.h"
#include "sound/SoundEffects.h"
#include "sound/SoundLoader.h"
#include "tests/settings/CapturedWarnings.h"
#include "tests/sound/ExitProbe.h"
#include "tests/sound/SoundServer.h"

using namespace klotzfall::sound;

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;

constexpr int kSettleTimeoutMs = 10000;
// Far above a call that only posts a request, far below a wait on a server or an effect's end.
constexpr milliseconds kPromptCall{200};
// Quick to give up and quick to ask again, so that the tests see both within their waits.
constexpr ServerTiming kQuickTiming{milliseconds{500}, milliseconds{200}};

template <class Action>
nanoseconds timed(Action&& action)
{
    const auto start = Clock::now();
    action();
    return std::chrono::duration_cast<nanoseconds>(Clock::now() - start);
}

using Names = std::vector<std::string>;

// The back end over the test's own server, PULSE_SERVER pointing at it for the back end's life.
class WithServer : public testing::Test {
protected:
    void SetUp() override
    {
        if (!SoundServer::installed()) GTEST_SKIP() << "pulseaudio or pactl is not installed";
        ASSERT_TRUE(server_.start()) << "the test's sound server did not start";
        qputenv("PULSE_SERVER", server_.address());
    }
    void TearDown() override { qputenv("PULSE_SERVER", "unix:/nonexistent"); }

    bool serverPlays(const Names& names) const
    {
        return QTest::qWaitFor([&] { return server_.playing() == names; }, kSettleTimeoutMs);
    }

    SoundServer server_;
};

TEST(PulseEffectBackend, DecodesTheThreeEffectsAndNothingElse)
{
    const PulseEffectBackend backend(kEffectNames);
    for (const std::string_view name : kEffectNames) EXPECT_TRUE(backend.has(name)) << name;
    for (const std::string_view name : {"WIN", "", "down", "NOPE"}) EXPECT_FALSE(backend.has(name)) << name;
}

TEST(PulseEffectBackend, MissingOrDamagedFilesLeaveTheirEffectsOut)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile::copy(QStringLiteral(":/sounds/DOWN.wav"), folder.filePath(QStringLiteral("DOWN.wav")));
    QFile damaged(folder.filePath(QStringLiteral("REMOVE.wav")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("RIFF\x10\0\0\0WAVEdata", 16);
    damaged.close();

    const CapturedWarnings warnings;
    {
        const PulseEffectBackend backend(kEffectNames, folder.path());
        EXPECT_TRUE(backend.has("DOWN"));
        EXPECT_FALSE(backend.has("REMOVE"));
        EXPECT_FALSE(backend.has("BEST"));
    }
    EXPECT_TRUE(CapturedWarnings::any(QStringLiteral("not a PCM WAVE file"))) << CapturedWarnings::text();
    EXPECT_TRUE(CapturedWarnings::any(QStringLiteral("no file"))) << CapturedWarnings::text();
}

// A quiet 8-bit mono WAVE file of the given length at 8 kHz.
void writeWave(const QString& path, int seconds)
{
    constexpr std::uint32_t kRate = 8000;
    const std::uint32_t samples = kRate * static_cast<std::uint32_t>(seconds);
    QByteArray bytes;
    const auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes.append(static_cast<char>(value >> (8 * i)));
    };
    bytes.append("RIFF");
    put(36 + samples, 4);
    bytes.append("WAVEfmt ");
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(kRate, 4);
    put(kRate, 4);
    put(1, 2);
    put(8, 2);
    bytes.append("data");
    put(samples, 4);
    bytes.append(QByteArray(static_cast<qsizetype>(samples), static_cast<char>(128)));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST_F(WithServer, EffectsPlayAtTheServerOneAtATime)
{
    // Long effects of the test's own, so that the server's list is seen at each step however slow
    // the machine: DOWN would play for 10 s, REMOVE for 4 s.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    writeWave(folder.filePath(QStringLiteral("DOWN.wav")), 10);
    writeWave(folder.filePath(QStringLiteral("REMOVE.wav")), 4);
    const auto states = std::make_shared<EffectStates>();
    SoundEffects effects(std::make_unique<PulseEffectBackend>(kEffectNames, folder.path(), states));
    ASSERT_TRUE(QTest::qWaitFor([&] { return states->server() == ServerState::Ready; }, kSettleTimeoutMs));

    effects.playSoundEffect("DOWN", 0);
    ASSERT_TRUE(serverPlays({"DOWN"}));
    EXPECT_TRUE(states->isPlaying("DOWN"));
    // REMOVE takes DOWN's place long before DOWN's own end.
    const auto replaced = Clock::now();
    effects.playSoundEffect("REMOVE", 0);
    ASSERT_TRUE(serverPlays({"REMOVE"}));
    EXPECT_LT(Clock::now() - replaced, std::chrono::seconds{4});
    EXPECT_FALSE(states->isPlaying("DOWN"));

    // Played to its end, its stream goes.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !states->isPlaying("REMOVE"); }, kSettleTimeoutMs));
    EXPECT_TRUE(serverPlays({}));
}

// An effect asked for before the server has answered plays once it has.
TEST_F(WithServer, EffectAskedForWhileConnectingPlaysOnceConnected)
{
    server_.pause();
    const auto states = std::make_shared<EffectStates>();
    PulseEffectBackend backend(kEffectNames, QStringLiteral(":/sounds"), states,
                               {milliseconds{5000}, milliseconds{200}});
    EXPECT_LT(timed([&] { backend.play("BEST"); }), kPromptCall);
    QTest::qWait(300);
    EXPECT_EQ(states->server(), ServerState::Connecting);
    server_.resume();
    EXPECT_TRUE(serverPlays({"BEST"}));
}

// A server that stops answering in the middle of an effect: the calls, and the end, stay prompt.
TEST_F(WithServer, ServerThatStopsAnsweringHoldsNothingUp)
{
    auto backend = std::make_unique<PulseEffectBackend>(kEffectNames, QStringLiteral(":/sounds"),
                                                        std::make_shared<EffectStates>(), kQuickTiming);
    backend->play("BEST");
    ASSERT_TRUE(serverPlays({"BEST"}));
    server_.pause();
    for (const std::string_view name : {"DOWN", "REMOVE", "BEST", "DOWN"}) {
        EXPECT_LT(timed([&] {
                      backend->stop("BEST");
                      backend->play(name);
                  }),
                  kPromptCall);
    }
    EXPECT_LT(timed([&] { backend.reset(); }), milliseconds{1500});
    server_.resume();
}

// Killed mid-game, the server is given up with a warning; once one is back, a later effect plays.
TEST_F(WithServer, KilledServerIsGivenUpAndTakenBackWhenItReturns)
{
    const CapturedWarnings warnings;
    const auto states = std::make_shared<EffectStates>();
    {
        PulseEffectBackend backend(kEffectNames, QStringLiteral(":/sounds"), states, kQuickTiming);
        backend.play("BEST");
        ASSERT_TRUE(serverPlays({"BEST"}));
        server_.kill();
        ASSERT_TRUE(QTest::qWaitFor([&] { return states->server() == ServerState::Unavailable; }, kSettleTimeoutMs));
        EXPECT_FALSE(states->isPlaying("BEST"));
        for (int i = 0; i < 5; ++i) EXPECT_LT(timed([&] { backend.play("DOWN"); }), kPromptCall);

        ASSERT_TRUE(server_.start());
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                backend.play("BEST");
                return server_.playing() == Names{"BEST"};
            },
            kSettleTimeoutMs));
    }
    EXPECT_TRUE(CapturedWarnings::any(QStringLiteral("sound: the sound server is gone"))) << CapturedWarnings::text();
}

// No server, and a server that accepts and never answers: each is given up within its time-out,
// the calls return at once meanwhile, and the back end goes at once, also while still waiting.
TEST(PulseEffectBackend, AbsentOrSilentServerIsGivenUpQuietly)
{
    const SilentSocket silent;
    ASSERT_TRUE(silent.listening());
    for (const QByteArray& address : {QByteArray("unix:/nonexistent"), silent.address()}) {
        qputenv("PULSE_SERVER", address);
        for (const bool waitForTimeout : {true, false}) {
            const CapturedWarnings warnings;
            const auto states = std::make_shared<EffectStates>();
            auto backend =
                std::make_unique<PulseEffectBackend>(kEffectNames, QStringLiteral(":/sounds"), states, kQuickTiming);
            for (const std::string_view name : kEffectNames)
                EXPECT_LT(timed([&] { backend->play(name); }), kPromptCall) << address.constData();
            if (waitForTimeout) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return states->serverFailures() > 0; }, kSettleTimeoutMs))
                    << address.constData();
            }
            EXPECT_LT(timed([&] { backend.reset(); }), milliseconds{1000}) << address.constData();
            EXPECT_FALSE(soundThreadLeftBehind());
            for (const std::string_view name : kEffectNames) EXPECT_FALSE(states->isPlaying(name));
            if (waitForTimeout) {
                EXPECT_TRUE(CapturedWarnings::any(QStringLiteral("sound: "))) << address.constData();
            }
        }
    }
    qputenv("PULSE_SERVER", "unix:/nonexistent");
}

TEST(SoundModule, FiftyCallsEachReturnAtOnce)
{
    SoundEffects effects(loadEffectBackend({QStringLiteral(KLOTZFALL_SOUND_MODULE)}));
    constexpr std::array<std::string_view, 4> kCycle = {"DOWN", "REMOVE", "REMOVE", "BEST"};
    nanoseconds slowest{0};
    for (int i = 0; i < 50; ++i) {
        const std::string_view name = kCycle[i % kCycle.size()];
        slowest = std::max(slowest, timed([&] { effects.playSoundEffect(name, 0); }));
    }
    EXPECT_LT(slowest, kPromptCall);
    std::printf("slowest of 50 calls: %.1f us\n", static_cast<double>(slowest.count()) / 1000.0);
}

TEST(SoundModule, ConstructionAndDestructionAreQuick)
{
    for (int round = 0; round < 5; ++round) {
        std::unique_ptr<SoundEffects> effects;
        EXPECT_LT(timed([&] {
                      effects =
                          std::make_unique<SoundEffects>(loadEffectBackend({QStringLiteral(KLOTZFALL_SOUND_MODULE)}));
                  }),
                  milliseconds{2000});
        // Destroyed while playing, as when the window closes during an effect.
        effects->playSoundEffect("BEST", 0);
        EXPECT_LT(timed([&] { effects.reset(); }), milliseconds{2000});
    }
}

// Runs this program again to make the effects, play some and leave at once, in the given
// surroundings; returns its output, failing the test if it did not exit cleanly.
std::string runExitProbe(const QProcessEnvironment& environment)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kConstructAndExit)});
    EXPECT_TRUE(child.waitForFinished(30000)) << "did not exit";
    const std::string output = child.readAll().toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output;
    EXPECT_EQ(child.exitCode(), 0) << output;
    return output;
}

TEST(SoundModule, ProgramExitsRightAfterMakingTheEffects)
{
    for (int run = 0; run < 20; ++run) {
        SCOPED_TRACE(run);
        runExitProbe(QProcessEnvironment::systemEnvironment());
        if (testing::Test::HasFailure()) return;
    }
}

// Without a session runtime folder, the client library would make one under the temporary folder
// (TMPDIR, which it reads) and link it from the home's PulseAudio folder, for good, at every start.
TEST(SoundModule, LeavesNoRuntimeFolderBehind)
{
    QTemporaryDir home;
    QTemporaryDir temporary;
    ASSERT_TRUE(home.isValid() && temporary.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"XDG_RUNTIME_DIR", "PULSE_SERVER", "PULSE_RUNTIME_PATH", "XDG_CONFIG_HOME"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    runExitProbe(environment);

    EXPECT_EQ(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), QStringList())
        << "left in the temporary folder";
    const QStringList runtimeLinks = QDir(home.filePath(QStringLiteral(".config/pulse")))
                                         .entryList({QStringLiteral("*-runtime")}, QDir::AllEntries | QDir::System);
    EXPECT_EQ(runtimeLinks, QStringList()) << "linked from the home";
}

}  // namespace
