// Keep Game in the real window: the game in progress goes to its file when the window closes and
// comes back paused in the next window; with the switch off nothing is kept nor taken.
#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTest>
#include <QWindow>

#include "catalogue/MenuCommands.h"
#include "settings/KeptGame.h"
#include "settings/KeptGameStore.h"
#include "settings/SettingsStore.h"
#include "shell/platform/Application.h"
#include "shell/windows/MainWindow.h"
#include "tests/shell/ShellTestSupport.h"

using namespace klotzfall::control;
using namespace klotzfall::settings;

namespace {

class KeepGameTest : public ShellTest {
protected:
    void TearDown() override
    {
        ShellTest::TearDown();
        QFile::remove(keptPath());
    }

    static QString keptPath() { return QString::fromStdString(keptGameFileName()); }

    // Lets the game run until some pieces have landed and the falling one is part-way down.
    void playABit()
    {
        const auto fillsBoard = [this] {
            int blocks = 0;
            for (int column = 1; column < kRightWallColumn; ++column)
                for (int row = 0; row < kFloorRow; ++row) blocks += state().board[playfieldIndex(column, row)] > 0;
            return blocks;
        };
        for (int drop = 0; drop < 3; ++drop) QTest::keyClick(&view(), Qt::Key_Space);
        ASSERT_TRUE(waitFor([&] { return fillsBoard() > 0 && state().pieceY > 3 * kCellSize; }, 20000));
    }

    // Closes the window as File > Exit does and starts the program's next window.
    void closeAndStartAgain()
    {
        ASSERT_TRUE(mainWindow().close());
        startAgain();
    }

    // The next window, this one gone without a close: as after a crash, nothing is stored.
    void startAgain()
    {
        testApp().exitInstance();
        ASSERT_TRUE(testApp().initInstance());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
        // The controllers start after the first frame: by then the first game, new or kept, shows.
        ASSERT_TRUE(waitFor([this] { return mainWindow().gamePad() != nullptr; }));
    }
};

TEST_F(KeepGameTest, TheGameClosedWithKeepGameOnComesBackPausedAndGoesOnWithP)
{
    action(kKeepGameCommand)->trigger();
    ASSERT_EQ(storedSetting(QStringLiteral("KeepGame")), QStringLiteral("1"));
    playABit();
    // The close stores the state as it is at that moment: no tick comes between.
    const KeptGame closed = keptGameOf(state());
    ASSERT_TRUE(mainWindow().close());
    ASSERT_TRUE(QFileInfo::exists(keptPath()));
    testApp().exitInstance();
    ASSERT_TRUE(testApp().initInstance());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
    ASSERT_TRUE(waitFor([this] { return mainWindow().gamePad() != nullptr; }));

    EXPECT_TRUE(state().paused);
    EXPECT_FALSE(view().isTicking());
    EXPECT_EQ(keptGameOf(state()), closed);
    EXPECT_FALSE(QFileInfo::exists(keptPath())) << "taken by the start";
    EXPECT_TRUE(view().flow().isOptionChecked(kKeepGameCommand));

    // The pause picture shows over the kept board; P takes it away and the piece falls on.
    const QImage pausedBoard = view().windowImage().copy(0, 0, kBoardWidth, kViewHeight);
    QTest::keyClick(&view(), Qt::Key_P);
    EXPECT_FALSE(state().paused);
    EXPECT_TRUE(waitFor([&] { return state().pieceY > closed.pieceY || state().currentKind != closed.currentKind; }));
    EXPECT_EQ(state().score, closed.score);
    EXPECT_NE(view().windowImage().copy(0, 0, kBoardWidth, kViewHeight), pausedBoard);
}

// Ctrl+Q is File > Exit: with Keep Game on the game in progress is kept for the next start.
TEST_F(KeepGameTest, CtrlQKeepsTheGameAsFileExitDoes)
{
    action(kKeepGameCommand)->trigger();
    playABit();
    const KeptGame closed = keptGameOf(state());
    QTest::keyClick(&view(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(mainWindow().isVisible());
    ASSERT_TRUE(QFileInfo::exists(keptPath()));
    startAgain();
    EXPECT_TRUE(state().paused);
    EXPECT_EQ(keptGameOf(state()), closed);
}

TEST_F(KeepGameTest, APausedGameIsKeptAndShowsTheSameBoard)
{
    action(kKeepGameCommand)->trigger();
    playABit();
    action(kPauseCommand)->trigger();
    ASSERT_TRUE(state().paused);
    const KeptGame closed = keptGameOf(state());
    const QImage board = view().windowImage().copy(0, 0, kBoardWidth, kViewHeight);
    closeAndStartAgain();
    EXPECT_TRUE(state().paused);
    EXPECT_EQ(keptGameOf(state()), closed);
    EXPECT_TRUE(waitFor([&] { return view().windowImage().copy(0, 0, kBoardWidth, kViewHeight) == board; }));
}

TEST_F(KeepGameTest, WithKeepGameOffNothingIsKeptAndAKeptGameIsLeftAlone)
{
    playABit();
    closeAndStartAgain();
    EXPECT_FALSE(QFileInfo::exists(keptPath()));
    EXPECT_FALSE(state().paused);

    // A game kept while the switch was on stays for a start with it on again.
    {
        SettingsStore store;
        KeptGame kept = keptGameOf(state());
        kept.score = 0;
        KeptByThisRun ours;
        ASSERT_TRUE(storeKeptGame(store, kept, ours));
    }
    const QByteArray keptBytes = [] {
        QFile file(keptPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    closeAndStartAgain();
    EXPECT_FALSE(state().paused) << "a new game, as without the switch";
    EXPECT_TRUE(view().isTicking());
    QFile file(keptPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), keptBytes);
}

TEST_F(KeepGameTest, AKeptFileThatHoldsNoGameGivesANewGameWithAWarning)
{
    action(kKeepGameCommand)->trigger();
    {
        QFile file(keptPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Klotzfall game 1\nscore=-5\n");
    }
    WarningCapture warnings;
    startAgain();
    EXPECT_FALSE(state().paused);
    EXPECT_EQ(state().score, 0);
    EXPECT_FALSE(QFileInfo::exists(keptPath()));
    EXPECT_TRUE(warnings.messages().join(u'\n').contains(QStringLiteral("dropped")))
        << warnings.messages().join(u'\n').toStdString();
}

// A game that cannot be kept (a folder in its file's place) is told of in the window when the
// player closes it, and only in the log when the close comes from a signal or the session's end.
TEST_F(KeepGameTest, AGameThatCannotBeKeptIsToldOfOnlyWhenThePlayerCloses)
{
    struct CloseCase {
        const char* name;
        std::function<void()> close;
        bool told;
    };
    const CloseCase cases[] = {
        {"File > Exit", [this] { action(kExitCommand)->trigger(); }, true},
        // File > Exit's key: the same path, so the player is told as there, not as for a signal.
        {"Ctrl+Q", [this] { QTest::keyClick(&view(), Qt::Key_Q, Qt::ControlModifier); }, true},
        // What the window system sends for the close box or the compositor's close.
        {"the close box",
         [this] {
             QCloseEvent close;
             QCoreApplication::sendEvent(mainWindow().windowHandle(), &close);
         },
         true},
        // The way SIGTERM, SIGINT and SIGHUP take.
        {"a signal", [] { testApp().onExit(); }, false},
    };
    action(kKeepGameCommand)->trigger();
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        playABit();
        ASSERT_TRUE(QDir().mkpath(keptPath()));
        WarningCapture warnings;
        QString told;
        const bool boxShown = withModalBox(
            c.close,
            [&](QWidget* box) {
                if (auto* message = qobject_cast<QMessageBox*>(box)) told = message->text();
            },
            [](QWidget* box) { box->close(); });
        EXPECT_FALSE(mainWindow().isVisible()) << "the window closes all the same";
        EXPECT_EQ(boxShown, c.told);
        EXPECT_EQ(told, c.told ? MainWindow::gameNotKeptText() : QString());
        const QString log = warnings.messages().join(u'\n');
        EXPECT_TRUE(log.contains(QStringLiteral("the game is not kept"))) << log.toStdString();
        EXPECT_EQ(log.contains(QStringLiteral("who is not told")), !c.told) << log.toStdString();
        ASSERT_TRUE(QDir().rmdir(keptPath()));
        startAgain();
    }
}

}  // namespace
