// Keep Game with another copy of the game beside the window, each in a process of its own: an exit
// replaces or removes only the kept game this window put there, and a kept game the start found
// busy is taken once the other copy lets go, unless the player has begun to play.
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "catalogue/MenuCommands.h"
#include "settings/KeptGame.h"
#include "settings/KeptGameStore.h"
#include "shell/platform/Application.h"
#include "tests/settings/LockHolder.h"
#include "tests/settings/SeededGame.h"
#include "tests/shell/ShellTestSupport.h"

using namespace klotzfall::control;
using namespace klotzfall::settings;

namespace {

constexpr int kProcessTimeoutMs = 60000;

class KeptByTwoCopiesTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        action(kKeepGameCommand)->trigger();
        ASSERT_EQ(storedSetting(QStringLiteral("KeepGame")), QStringLiteral("1"));
        // Not this window's game: one of a copy that played the seeded game.
        otherGame_ = formatKeptGame(keptGameOf(seeded::gameUnderWay()));
        QFile file(scratch_.filePath(QStringLiteral("other.game")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(otherGame_.data(), static_cast<qint64>(otherGame_.size()));
    }
    void TearDown() override
    {
        ShellTest::TearDown();
        QFile::remove(keptPath());
    }

    static QString keptPath() { return QString::fromStdString(keptGameFileName()); }
    static QString configHome() { return qEnvironmentVariable("XDG_CONFIG_HOME"); }
    static QByteArray keptBytes()
    {
        QFile file(keptPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The other copy's exit with its game in progress: what it answers.
    QByteArray otherCopyKeepsItsGame()
    {
        QProcess other;
        other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        other.start(QStringLiteral(KLOTZFALL_SETTINGS_WRITER),
                    {configHome(), QStringLiteral("keep"), scratch_.filePath(QStringLiteral("other.game"))});
        if (!other.waitForFinished(kProcessTimeoutMs)) {
            other.kill();
            other.waitForFinished();
            return "(timed out)";
        }
        return other.readAllStandardOutput().trimmed();
    }

    // The window's next start, the first frame shown.
    void startAgain()
    {
        testApp().exitInstance();
        ASSERT_TRUE(testApp().initInstance());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
        ASSERT_TRUE(waitFor([this] { return mainWindow().gamePad() != nullptr; }));
    }

    QTemporaryDir scratch_;
    std::string otherGame_;
};

// The other copy closes with its game while this window's game-over box is open; then this window
// closes. Its game had ended, so it keeps nothing, and it has nothing of its own to remove.
TEST_F(KeptByTwoCopiesTest, AnExitAtTheGameOverBoxLeavesTheGameAnotherCopyKept)
{
    QByteArray answer;
    const bool opened = withModalBox(
        [&] {
            for (int drop = 0; drop < 40 && answer.isEmpty(); ++drop) QTest::keyClick(&view(), Qt::Key_Space);
        },
        [&](QWidget*) {
            answer = otherCopyKeepsItsGame();
            view().keepGameAtExit();
        },
        [](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
    ASSERT_TRUE(opened);
    EXPECT_EQ(answer, "kept");
    EXPECT_EQ(keptBytes().toStdString(), otherGame_) << "the other copy's game is gone or changed";
}

// The other copy kept its game first; this window's exit with a game in progress leaves it: the
// later exit keeps its game only in place of its own.
TEST_F(KeptByTwoCopiesTest, AnExitWithAGameLeavesTheGameAnotherCopyKeptInPlace)
{
    ASSERT_EQ(otherCopyKeepsItsGame(), "kept");
    WarningCapture warnings;
    ASSERT_TRUE(view().flow().gameInProgress());
    view().keepGameAtExit();
    EXPECT_EQ(keptBytes().toStdString(), otherGame_);
    EXPECT_TRUE(warnings.messages().join(u'\n').contains(QStringLiteral("did not keep")))
        << warnings.messages().join(u'\n').toStdString();
    // And the other way round: a game this window kept is not replaced by the other copy's.
    QFile::remove(keptPath());
    view().keepGameAtExit();
    const QByteArray ours = keptBytes();
    ASSERT_FALSE(ours.isEmpty());
    EXPECT_EQ(otherCopyKeepsItsGame(), "not kept");
    EXPECT_EQ(keptBytes(), ours);
}

// The start finds the lock busy past its wait: a new game runs. Once the other copy lets go, the
// kept game takes the place of the new one, which the player has not touched.
TEST_F(KeptByTwoCopiesTest, AKeptGameTheStartFoundBusyIsTakenOnceTheFileIsFree)
{
    ASSERT_EQ(otherCopyKeepsItsGame(), "kept");
    const KeptGame kept = *parseKeptGame(otherGame_).game;
    {
        LockHolder holder(configHome());
        ASSERT_TRUE(holder.isHolding());
        startAgain();
        EXPECT_FALSE(state().paused) << "a new game runs while the file is busy";
        EXPECT_NE(keptGameOf(state()), kept);
        EXPECT_TRUE(QFileInfo::exists(keptPath()));
    }
    EXPECT_TRUE(waitFor([&] { return state().paused && keptGameOf(state()) == kept; }));
    EXPECT_FALSE(view().isTicking());
    EXPECT_FALSE(QFileInfo::exists(keptPath())) << "taken";
    // Kept again at exit as any taken game.
    view().keepGameAtExit();
    EXPECT_EQ(keptBytes().toStdString(), otherGame_);
}

// The same, but the player plays the new game before the other copy lets go: the kept game stays
// where it is for a later start, and this window's exit does not write over it.
TEST_F(KeptByTwoCopiesTest, AKeptGameTheStartFoundBusyStaysOnceThePlayerHasPlayed)
{
    ASSERT_EQ(otherCopyKeepsItsGame(), "kept");
    WarningCapture warnings;
    {
        LockHolder holder(configHome());
        ASSERT_TRUE(holder.isHolding());
        startAgain();
        QTest::keyClick(&view(), Qt::Key_Left);
    }
    EXPECT_TRUE(waitFor([&] { return warnings.messages().join(u'\n').contains(QStringLiteral("play began")); }))
        << warnings.messages().join(u'\n').toStdString();
    EXPECT_FALSE(state().paused);
    EXPECT_EQ(keptBytes().toStdString(), otherGame_);
    ASSERT_TRUE(view().flow().gameInProgress());
    view().keepGameAtExit();
    EXPECT_EQ(keptBytes().toStdString(), otherGame_) << "the game never shown was written over";
}

}  // namespace
