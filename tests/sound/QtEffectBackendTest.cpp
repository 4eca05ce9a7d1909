// SoundEffects over the real QSoundEffect back end. The tests run with PulseAudio pointed at a
// server that does not exist, so they show the game going on unharmed without a sound device.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include <QCoreApplication>
#include <QProcess>
#include <QSoundEffect>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include "sound/QtEffectBackend.h"
#include "sound/SoundEffects.h"
#include "sound/SoundLoader.h"
#include "tests/sound/ExitProbe.h"

using namespace klotzfall::sound;

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using std::chrono::nanoseconds;

constexpr int kSettleTimeoutMs = 10000;
// Far above a non-blocking call, far below a wait for a device or for the end of an effect.
constexpr milliseconds kPromptCall{200};

template <class Action>
nanoseconds timed(Action&& action)
{
    const auto start = Clock::now();
    action();
    return std::chrono::duration_cast<nanoseconds>(Clock::now() - start);
}

TEST(QtEffectBackend, ReadsInTheThreeEffectsAndNothingElse)
{
    const auto states = std::make_shared<EffectStates>();
    const QtEffectBackend backend(kEffectNames, QStringLiteral(":/sounds"), states);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !states->isLoading(); }, kSettleTimeoutMs));
    for (const std::string_view name : kEffectNames) EXPECT_TRUE(backend.has(name)) << name;
    for (const std::string_view name : {"WIN", "", "down", "NOPE"}) EXPECT_FALSE(backend.has(name)) << name;
}

TEST(QtEffectBackend, MissingResourcesLeaveEveryEffectOut)
{
    const auto states = std::make_shared<EffectStates>();
    const QtEffectBackend backend(kEffectNames, QStringLiteral(":/no-such-folder"), states);
    for (const std::string_view name : kEffectNames) EXPECT_FALSE(backend.has(name)) << name;
    EXPECT_FALSE(states->isLoading());
}

// Qt's own reader must accept every shipped file, "WIN" included.
TEST(QtEffectBackend, QSoundEffectReadsEveryShippedFile)
{
    for (const char* name : {"DOWN", "REMOVE", "BEST", "WIN"}) {
        QSoundEffect effect;
        effect.setSource(QUrl(QStringLiteral("qrc:/sounds/%1.wav").arg(QLatin1String(name))));
        ASSERT_TRUE(QTest::qWaitFor([&] { return effect.status() != QSoundEffect::Loading; }, kSettleTimeoutMs));
        EXPECT_EQ(effect.status(), QSoundEffect::Ready) << name;
    }
}

TEST(QtSoundEffects, NewEffectCutsOffThePlayingOne)
{
    const auto states = std::make_shared<EffectStates>();
    SoundEffects effects(std::make_unique<QtEffectBackend>(kEffectNames, QStringLiteral(":/sounds"), states));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !states->isLoading(); }, kSettleTimeoutMs));
    effects.playSoundEffect("DOWN", 0);
    effects.playSoundEffect("REMOVE", 0);
    // The sound thread carries the calls out in their order.
    EXPECT_TRUE(QTest::qWaitFor([&] { return states->isPlaying("REMOVE"); }, kSettleTimeoutMs));
    EXPECT_FALSE(states->isPlaying("DOWN"));

    // Muted, nothing reaches the sound thread at all.
    effects.playSoundEffect("BEST", 1);
    EXPECT_TRUE(states->isPlaying("REMOVE")) << "muting must not stop the effect that plays";
    EXPECT_FALSE(states->isPlaying("BEST"));
}

TEST(QtSoundEffects, FiftyCallsEachReturnAtOnce)
{
    SoundEffects effects(loadEffectBackend({QStringLiteral(KLOTZFALL_SOUND_MODULE)}));
    constexpr std::array<std::string_view, 4> kCycle = {"DOWN", "REMOVE", "REMOVE", "BEST"};
    nanoseconds slowest{0};
    for (int i = 0; i < 50; ++i) {
        const std::string_view name = kCycle[i % kCycle.size()];
        slowest = std::max(slowest, timed([&] { effects.playSoundEffect(name, 0); }));
        QCoreApplication::processEvents();
    }
    EXPECT_LT(slowest, kPromptCall);
    std::printf("slowest of 50 calls: %.1f us\n", static_cast<double>(slowest.count()) / 1000.0);
}

TEST(QtSoundEffects, ConstructionAndDestructionAreQuickAndClean)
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
        if (round % 2 == 1) QCoreApplication::processEvents();
        EXPECT_LT(timed([&] { effects.reset(); }), milliseconds{2000});
    }
}

TEST(QtSoundEffects, MissingResourcesAreSilent)
{
    SoundEffects effects(std::make_unique<QtEffectBackend>(kEffectNames, QStringLiteral(":/no-such-folder")));
    for (const std::string_view name : kEffectNames) {
        EXPECT_LT(timed([&] { effects.playSoundEffect(name, 0); }), kPromptCall);
    }
}

// Leaving the program while Qt still reads a sample hung or crashed it at exit; run it again and
// again, each time making the effects and leaving at once.
TEST(QtSoundEffects, ProgramExitsRightAfterMakingTheEffects)
{
    for (int run = 0; run < 20; ++run) {
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kConstructAndExit)});
        ASSERT_TRUE(child.waitForFinished(30000)) << "run " << run << " did not exit";
        const std::string output = child.readAll().toStdString();
        ASSERT_EQ(child.exitStatus(), QProcess::NormalExit) << "run " << run << ":\n" << output;
        ASSERT_EQ(child.exitCode(), 0) << "run " << run << ":\n" << output;
    }
}

}  // namespace
