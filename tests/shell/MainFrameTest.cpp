/*
 * Checks the frame window from outside, through the ShellTest fixture: its layout and flags, the
 * first paint, closing, and the pause that comes with a change of active window. Focus, activation
 * and the falling piece depend on the event loop, so they are awaited with WaitFor, while geometry
 * and flags are read directly.
 */
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "ShellTestSupport.h"
#include "control/MenuCommands.h"
#include "render/OffscreenBuffer.h"

using namespace klotzfall::game;
using namespace klotzfall::control;

namespace {

using MainFrameTest = ShellTest;

TEST_F(MainFrameTest, ViewIsTheWhole500By500ClientAreaBelowOneMenuLine)
{
    const QRect viewRect = view().geometry();
    EXPECT_EQ(viewRect.size(), QSize(kViewWidth, kViewHeight));
    EXPECT_EQ(view().parentWidget(), &Frame());
    EXPECT_EQ(Frame().centralWidget(), &view());
    const QRect menu = Frame().menuBar()->geometry();
    EXPECT_EQ(menu.top(), 0);
    // QRect::bottom() is the last row inside the rectangle, so the view starts one below it: a
    // menu 22 high ends at row 21 and the view begins at 22.
    EXPECT_EQ(viewRect.top(), menu.bottom() + 1);
    EXPECT_EQ(viewRect.left(), 0);
    EXPECT_EQ(Frame().width(), kViewWidth);
    EXPECT_EQ(Frame().height(), menu.height() + kViewHeight);
    // One line: the menu bar is no taller than one item.
    EXPECT_LE(menu.height(), Frame().menuBar()->actionGeometry(Frame().menuBar()->actions().first()).height() + 4);
}

TEST_F(MainFrameTest, WindowCannotBeResizedOrMaximizedAndSitsAtTheTopLeft)
{
    const Qt::WindowFlags flags = Frame().windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
    EXPECT_EQ(Frame().minimumSize(), Frame().maximumSize());
    EXPECT_EQ(Frame().minimumSize(), Frame().size());
    EXPECT_FALSE(Frame().isMaximized());
    EXPECT_EQ(Frame().pos(), QPoint(0, 0));

    // Equal minimum and maximum sizes make Qt clamp the request, so a larger size has to leave
    // everything as it was.
    Frame().resize(Frame().width() + 100, Frame().height() + 100);
    EXPECT_EQ(view().size(), QSize(kViewWidth, kViewHeight));
    EXPECT_EQ(Frame().width(), kViewWidth);
}

TEST_F(MainFrameTest, HasNoStatusBarNoToolBarAndTheGameTitle)
{
    EXPECT_EQ(Frame().findChild<QStatusBar*>(), nullptr);
    EXPECT_EQ(Frame().findChild<QToolBar*>(), nullptr);
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Klotzfall"));
}

TEST_F(MainFrameTest, FirstPaintStartedTheGameAndTheViewHoldsTheFocus)
{
    EXPECT_NE(state().currentKind, kNoPiece);
    EXPECT_NE(state().nextKind, kNoPiece);
    EXPECT_EQ(state().paused, 0);
    EXPECT_TRUE(WaitFor([this] { return view().hasFocus(); }));
    // The falling piece moves on its own.
    const int startY = state().pieceY;
    EXPECT_TRUE(WaitFor([&] { return state().pieceY > startY; }));
}

TEST_F(MainFrameTest, BoardAndPanelAreDrawnFromThePictures)
{
    const QImage shown = view().grab().toImage();
    const QColor windowColour = view().palette().color(QPalette::Window);
    // Sampling every fifth pixel gives 100 rows of 60 points left of x = 300 and 40 right of it.
    // More than half of each part, over 3000 and over 2000 points, must differ from the bare
    // window colour.
    int boardOther = 0, panelOther = 0;
    for (int y = 0; y < kViewHeight; y += 5)
        for (int x = 0; x < kViewWidth; x += 5)
            if (shown.pixelColor(x, y) != windowColour) (x < 300 ? boardOther : panelOther)++;
    EXPECT_GT(boardOther, 60 * 100 / 2);
    EXPECT_GT(panelOther, 40 * 100 / 2);
}

TEST_F(MainFrameTest, DocumentIsNeverModifiedSoClosingAsksNothing)
{
    EXPECT_FALSE(Frame().document().IsModified());
    // close() returns true only when the window accepts the close event.
    EXPECT_TRUE(Frame().close());
    EXPECT_FALSE(Frame().isVisible());
}

TEST_F(MainFrameTest, FirstActivationIsOnlyCountedLaterOnesPause)
{
    // The first activation has to be over before the other window opens, or the two could not be
    // told apart.
    ASSERT_TRUE(WaitFor([this] { return Frame().activationCount() == 1; }));
    EXPECT_EQ(state().paused, 0);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(WaitFor([this] { return state().paused == 1; }));
    Action(kPauseCommand)->trigger();
    EXPECT_EQ(state().paused, 0);
    // Coming back pauses too, not only leaving, hence the Pause command in between to get the game
    // running again.
    Frame().activateWindow();
    EXPECT_TRUE(WaitFor([this] { return state().paused == 1; }));
}

}  // namespace
