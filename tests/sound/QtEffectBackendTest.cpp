// SoundEffects over the real QSoundEffect back end. The tests run with PulseAudio pointed at a
// server that does not exist, so they show the game going on unharmed without a sound device.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string_view>

#include <QCoreApplication>
#include <QSoundEffect>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include "sound/QtEffectBackend.h"
#include "sound/SoundEffects.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;

constexpr int kSettleTimeoutMs = 10000;
// Far above a non-blocking call, far below a wait for a device or for the end of an effect.
constexpr milliseconds kPromptCall{200};

template <class Action>
microseconds timed(Action&& action) {
    const auto start = Clock::now();
    action();
    return std::chrono::duration_cast<microseconds>(Clock::now() - start);
}

TEST(QtEffectBackend, LoadsTheThreeEffectsAndNothingElse) {
    const QtEffectBackend backend(kEffectNames);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !backend.isLoading(); }, kSettleTimeoutMs));
    for (const std::string_view name : kEffectNames) EXPECT_TRUE(backend.has(name)) << name;
    for (const std::string_view name : {"WIN", "", "down", "NOPE"}) EXPECT_FALSE(backend.has(name)) << name;
}

TEST(QtEffectBackend, MissingResourcesLeaveEveryEffectOut) {
    const QtEffectBackend backend(kEffectNames, QStringLiteral(":/no-such-folder"));
    for (const std::string_view name : kEffectNames) EXPECT_FALSE(backend.has(name)) << name;
    EXPECT_FALSE(backend.isLoading());
}

// Qt's own reader must accept every shipped file, "WIN" included.
TEST(QtEffectBackend, QSoundEffectReadsEveryShippedFile) {
    for (const char* name : {"DOWN", "REMOVE", "BEST", "WIN"}) {
        QSoundEffect effect;
        effect.setSource(QUrl(QStringLiteral("qrc:/sounds/%1.wav").arg(QLatin1String(name))));
        ASSERT_TRUE(QTest::qWaitFor([&] { return effect.status() != QSoundEffect::Loading; }, kSettleTimeoutMs));
        EXPECT_EQ(effect.status(), QSoundEffect::Ready) << name;
    }
}

TEST(QtSoundEffects, NewEffectCutsOffThePlayingOne) {
    auto owned = std::make_unique<QtEffectBackend>(kEffectNames);
    const QtEffectBackend& backend = *owned;
    SoundEffects effects(std::move(owned));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !backend.isLoading(); }, kSettleTimeoutMs));

    effects.PlaySoundEffect("DOWN", 0);
    effects.PlaySoundEffect("REMOVE", 0);
    EXPECT_FALSE(backend.isPlaying("DOWN"));
    EXPECT_TRUE(backend.isPlaying("REMOVE"));

    effects.PlaySoundEffect("BEST", 1);
    EXPECT_TRUE(backend.isPlaying("REMOVE")) << "muting must not stop the effect that plays";
    EXPECT_FALSE(backend.isPlaying("BEST"));
}

class PromptCalls : public testing::TestWithParam<bool> {};

// Both while the effects are still loading and once they are ready.
TEST_P(PromptCalls, FiftyCallsEachReturnAtOnce) {
    const bool waitForLoading = GetParam();
    auto owned = std::make_unique<QtEffectBackend>(kEffectNames);
    const QtEffectBackend& backend = *owned;
    SoundEffects effects(std::move(owned));
    if (waitForLoading) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !backend.isLoading(); }, kSettleTimeoutMs));
    }

    constexpr std::array<std::string_view, 4> kCycle = {"DOWN", "REMOVE", "REMOVE", "BEST"};
    microseconds slowest{0};
    for (int i = 0; i < 50; ++i) {
        const std::string_view name = kCycle[i % kCycle.size()];
        slowest = std::max(slowest, timed([&] { effects.PlaySoundEffect(name, 0); }));
        QCoreApplication::processEvents();
    }
    EXPECT_LT(slowest, kPromptCall);
    std::printf("slowest of 50 calls (%s): %lld us\n", waitForLoading ? "loaded" : "loading",
                static_cast<long long>(slowest.count()));
}

INSTANTIATE_TEST_SUITE_P(Loading, PromptCalls, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "AfterLoading" : "WhileLoading";
                         });

TEST(QtSoundEffects, ConstructionAndDestructionAreQuickAndClean) {
    for (int round = 0; round < 5; ++round) {
        std::unique_ptr<SoundEffects> effects;
        EXPECT_LT(timed([&] { effects = std::make_unique<SoundEffects>(); }), milliseconds{2000});
        // Destroyed in the middle of loading or playing, as when the window closes during an effect.
        if (round % 2 == 1) QCoreApplication::processEvents();
        effects->PlaySoundEffect("BEST", 0);
        EXPECT_LT(timed([&] { effects.reset(); }), milliseconds{2000});
    }
}

TEST(QtSoundEffects, MissingResourcesAreSilent) {
    SoundEffects effects(std::make_unique<QtEffectBackend>(kEffectNames, QStringLiteral(":/no-such-folder")));
    for (const std::string_view name : kEffectNames) {
        EXPECT_LT(timed([&] { effects.PlaySoundEffect(name, 0); }), kPromptCall);
    }
}

}  // namespace
