/*
 * Drives the game's real main window and checks its layout, fixed size, first paint and closing,
 * then how window activation pauses the game. The plain tests read the widgets and the shared game
 * state directly. The HandoverTest cases all begin by playing a game to its end and closing the
 * game-over box; they differ in what takes the activation next: nothing, the About box or the help
 * window. Waiting for an activation before reading the pause flag matters throughout, since
 * activation changes arrive as events.
 */
#include <QApplication>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "ShellTestSupport.h"
#include "catalogue/MenuCommands.h"
#include "control/ActivationRule.h"
#include "render/OffscreenBuffer.h"

using namespace klotzfall::game;
using namespace klotzfall::control;

namespace {

using MainWindowTest = ShellTest;

TEST_F(MainWindowTest, ViewIsTheWhole500By500ClientAreaBelowOneMenuLine)
{
    // Both geometries are relative to the main window, so the view's and the menu bar's edges can
    // be compared directly.
    const QRect viewRect = view().geometry();
    EXPECT_EQ(viewRect.size(), QSize(kViewWidth, kViewHeight));
    EXPECT_EQ(view().parentWidget(), &mainWindow());
    EXPECT_EQ(mainWindow().centralWidget(), &view());
    const QRect menu = mainWindow().menuBar()->geometry();
    EXPECT_EQ(menu.top(), 0);
    // QRect::bottom() is the last row inside the rectangle: a menu bar 22 high at top 0 has bottom
    // 21, and the view must start at 22.
    EXPECT_EQ(viewRect.top(), menu.bottom() + 1);
    EXPECT_EQ(viewRect.left(), 0);
    EXPECT_EQ(mainWindow().width(), kViewWidth);
    EXPECT_EQ(mainWindow().height(), menu.height() + kViewHeight);
    // One line: the menu bar is no taller than one item.
    EXPECT_LE(menu.height(),
              mainWindow().menuBar()->actionGeometry(mainWindow().menuBar()->actions().first()).height() + 4);
}

TEST_F(MainWindowTest, WindowCannotBeResizedOrMaximizedAndSitsAtTheTopLeft)
{
    const Qt::WindowFlags flags = mainWindow().windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
    EXPECT_EQ(mainWindow().minimumSize(), mainWindow().maximumSize());
    EXPECT_EQ(mainWindow().minimumSize(), mainWindow().size());
    EXPECT_FALSE(mainWindow().isMaximized());
    // pos() includes the window frame, so it is the frame's corner that sits at the origin.
    EXPECT_EQ(mainWindow().pos(), QPoint(0, 0));

    // Equal minimum and maximum sizes make Qt clamp this request, so the extra 100 pixels each way
    // must have no effect.
    mainWindow().resize(mainWindow().width() + 100, mainWindow().height() + 100);
    EXPECT_EQ(view().size(), QSize(kViewWidth, kViewHeight));
    EXPECT_EQ(mainWindow().width(), kViewWidth);
}

TEST_F(MainWindowTest, HasNoStatusBarNoToolBarAndTheGameTitle)
{
    // Looked up with findChild because QMainWindow::statusBar() would create the bar whose absence
    // is being checked.
    EXPECT_EQ(mainWindow().findChild<QStatusBar*>(), nullptr);
    EXPECT_EQ(mainWindow().findChild<QToolBar*>(), nullptr);
    EXPECT_EQ(mainWindow().windowTitle(), QStringLiteral("Klotzfall"));
}

TEST_F(MainWindowTest, FirstPaintStartedTheGameAndTheViewHoldsTheFocus)
{
    EXPECT_NE(state().currentKind, kNoPiece);
    EXPECT_NE(state().nextKind, kNoPiece);
    EXPECT_FALSE(state().paused);
    EXPECT_TRUE(waitFor([this] { return view().hasFocus(); }));
    // The falling piece moves on its own.
    const int startY = state().pieceY;
    EXPECT_TRUE(waitFor([&] { return state().pieceY > startY; }));
}

TEST_F(MainWindowTest, BoardAndPanelAreDrawnFromThePictures)
{
    const QImage shown = view().grab().toImage();
    const QColor windowColour = view().palette().color(QPalette::Window);
    int boardOther = 0, panelOther = 0;
    // A sample that differs from the window colour counts as painted. Every fifth pixel of 500 by
    // 500 gives 100 rows of 100 samples: 60 per row left of x = 300 and 40 from there on. More
    // than half must be painted on each side, so over 3000 of 6000 and over 2000 of 4000.
    for (int y = 0; y < kViewHeight; y += 5)
        for (int x = 0; x < kViewWidth; x += 5)
            if (shown.pixelColor(x, y) != windowColour) (x < 300 ? boardOther : panelOther)++;
    EXPECT_GT(boardOther, 60 * 100 / 2);
    EXPECT_GT(panelOther, 40 * 100 / 2);
}

TEST_F(MainWindowTest, ClosingAsksNothing)
{
    // close() returns false when the window refuses the close event.
    EXPECT_TRUE(mainWindow().close());
    EXPECT_FALSE(mainWindow().isVisible());
}

TEST_F(MainWindowTest, FirstActivationIsOnlyCountedLaterOnesPause)
{
    ASSERT_TRUE(waitFor([this] { return QApplication::activeWindow() == &mainWindow(); }));
    EXPECT_FALSE(state().paused);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(waitFor([this] { return state().paused; }));
    // Resumes while the other window is still in front, so the pause awaited below can only come
    // from the main window's second activation.
    action(kPauseCommand)->trigger();
    EXPECT_FALSE(state().paused);
    mainWindow().activateWindow();
    EXPECT_TRUE(waitFor([this] { return state().paused; }));
}

// The activation around the game-over box, with the real box, the real About box and help window.
class HandoverTest : public ShellTest {
protected:
    // The grace for a window manager's hand-back after the box closed.
    QTimer* handBackTimer() const { return mainWindow().findChild<QTimer*>(QStringLiteral("handBackTimer")); }

    // Drops pieces at the spawn column until the game-over box comes up, checks that it holds the
    // activation and closes it with the key given (or its close box without one); then waits until the
    // main window has the activation back.
    void playToGameOverAndClose(Qt::Key key = Qt::Key_Return)
    {
        bool shown = false;
        bool boxActive = false;
        const bool opened = withModalBox(
            [&] {
                // The key click that ends the game does not return until the box is closed. By
                // then the callback below has set shown, which stops the loop before it can drop
                // pieces in the new game. The limit of 40 ends the loop if no box comes.
                for (int drop = 0; drop < 40 && !shown; ++drop) QTest::keyClick(&view(), Qt::Key_Space);
            },
            [&](QWidget* box) {
                shown = true;
                boxActive = waitFor([box] { return QApplication::activeWindow() == box; });
            },
            [key](QWidget* box) {
                if (key == Qt::Key_unknown)
                    box->close();
                else
                    QTest::keyClick(box, key);
            });
        ASSERT_TRUE(opened);
        EXPECT_TRUE(boxActive);
        // Offscreen, as on a bare X server, only the game itself gives the activation back.
        ASSERT_TRUE(waitFor([this] { return QApplication::activeWindow() == &mainWindow(); }));
        ASSERT_FALSE(state().paused);
    }
};

TEST_F(HandoverTest, TheBoxHandsTheActivationBackAndTheNewGameRunsPastTheGrace)
{
    // Each round plays on in the game that the previous round's box left running.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_unknown}) {
        SCOPED_TRACE(int(key));
        playToGameOverAndClose(key);
        // Waits until the timer has stopped, so that a pause put off until the end of the grace
        // would show up in the checks after it.
        ASSERT_TRUE(waitFor([this] { return !handBackTimer()->isActive(); },
                            klotzfall::control::ActivationRule::kHandBackGraceMs + 5000));
        EXPECT_FALSE(state().paused);
        const int y = state().pieceY;
        EXPECT_TRUE(waitFor([&] { return state().pieceY > y; }));
    }
    // Once the hand-back is done, switching away pauses as before.
    QWidget other;
    other.show();
    other.activateWindow();
    EXPECT_TRUE(waitFor([this] { return state().paused; }));
}

TEST_F(HandoverTest, AboutRightAfterTheBoxPausesAtOnce)
{
    playToGameOverAndClose();
    bool aboutActive = false;
    // -1 means the callback never ran, which keeps that case apart from a game seen running (0) or
    // paused (1).
    int pausedInAbout = -1;
    const bool opened = withModalBox([this] { action(kAboutCommand)->trigger(); },
                                     [&](QWidget* about) {
                                         aboutActive =
                                             waitFor([about] { return QApplication::activeWindow() == about; });
                                         // Read while the box is still open; after it closes, the
                                         // value could no longer tell when the pause came.
                                         pausedInAbout = state().paused;
                                     },
                                     [](QWidget* about) { about->close(); });
    ASSERT_TRUE(opened);
    EXPECT_TRUE(aboutActive);
    EXPECT_EQ(pausedInAbout, 1) << "the About box's activation pauses as it comes, not once the grace is over";
    // The end of the grace must not resume the game that the About box paused.
    ASSERT_TRUE(waitFor([this] { return !handBackTimer()->isActive(); },
                        klotzfall::control::ActivationRule::kHandBackGraceMs + 5000));
    EXPECT_TRUE(state().paused);
}

TEST_F(HandoverTest, HelpRightAfterTheBoxPausesAtOnce)
{
    playToGameOverAndClose();
    // Help is not modal: trigger() returns with the window open, so the test goes on without
    // withModalBox.
    action(kHelpCommand)->trigger();
    ASSERT_NE(mainWindow().help(), nullptr);
    ASSERT_TRUE(waitFor([this] { return QApplication::activeWindow() == mainWindow().help(); }));
    EXPECT_TRUE(state().paused);
    mainWindow().activateWindow();
    ASSERT_TRUE(waitFor([this] { return QApplication::activeWindow() == &mainWindow(); }));
    EXPECT_TRUE(state().paused) << "coming back from help leaves the game paused";
}

}  // namespace
