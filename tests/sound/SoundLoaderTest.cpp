// The sound module as the game loads it after its first frame, and the silent game when it cannot.
#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "sound/EffectNames.h"
#include "sound/SoundEffects.h"
#include "sound/SoundLoader.h"
#include "tests/settings/CapturedWarnings.h"

using namespace klotzfall::sound;

namespace {

constexpr int kSettleTimeoutMs = 10000;

TEST(SoundLoader, TheBuiltModuleReadsInTheThreeEffects)
{
    const std::unique_ptr<EffectBackend> backend = loadEffectBackend({QStringLiteral(KLOTZFALL_SOUND_MODULE)});
    ASSERT_NE(backend, nullptr);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return std::ranges::all_of(kEffectNames, [&](std::string_view name) { return backend->has(name); }); },
        kSettleTimeoutMs));
    EXPECT_FALSE(backend->has("WIN"));
}

TEST(SoundLoader, FirstPathThatLoadsIsTaken)
{
    const CapturedWarnings warnings;
    const auto backend = loadEffectBackend(
        {QStringLiteral("/nonexistent/libklotzfall-sound.so"), QStringLiteral(KLOTZFALL_SOUND_MODULE)});
    EXPECT_NE(backend, nullptr);
    EXPECT_TRUE(CapturedWarnings::messages().isEmpty()) << CapturedWarnings::text();
}

// A missing module, and a shared object that is not the sound module (Qt Core offers no back end),
// leave the game silent with one warning naming what failed.
TEST(SoundLoader, NoModuleIsASilentGameWithAWarning)
{
    const QStringList cases[] = {
        {QStringLiteral("/nonexistent/libklotzfall-sound.so")},
        {QStringLiteral("libQt6Core.so.6")},
        {},
    };
    for (const QStringList& paths : cases) {
        const CapturedWarnings warnings;
        std::unique_ptr<EffectBackend> backend = loadEffectBackend(paths);
        EXPECT_EQ(backend, nullptr) << paths.join(u' ').toStdString();
        EXPECT_TRUE(CapturedWarnings::any(QStringLiteral("no sound module"))) << CapturedWarnings::text();
        SoundEffects effects(std::move(backend));
        for (const std::string_view name : kEffectNames) effects.playSoundEffect(name, 0);
    }
}

TEST(SoundLoader, TheGameLooksBesideItselfFirst)
{
    const QStringList paths = soundModulePaths();
    ASSERT_GE(paths.size(), 2);
    EXPECT_EQ(paths.front(), QCoreApplication::applicationDirPath() + QStringLiteral("/libklotzfall-sound.so"));
}

}  // namespace
