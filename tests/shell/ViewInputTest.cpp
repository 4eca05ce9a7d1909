/*
 * Drives the real view with synthetic key and mouse events and checks their effect directly in the
 * game state. The tests share the ShellTest fixture, which supplies the view, the state and the
 * menu actions. Plain clicks go through QTest, while sendKey builds events marked as auto-repeat.
 * Events are delivered synchronously, so each expectation can follow its input at once. Several
 * checks depend on what earlier steps in the same test left behind, so the order of steps matters.
 */
#include <QKeyEvent>
#include <QTest>

#include "ShellTestSupport.h"
#include "catalogue/MenuCommands.h"

using namespace klotzfall::game;
using namespace klotzfall::control;

namespace {

using ViewInputTest = ShellTest;

int settledCells(const GameState& state)
{
    // The first and last columns and the rows from kFloorRow down are left out, so an empty
    // playfield counts 0 whatever the board holds there.
    int cells = 0;
    for (int c = 1; c < kColumns - 1; ++c)
        for (int r = 0; r < kFloorRow; ++r) cells += state.board[playfieldIndex(c, r)] > 0 ? 1 : 0;
    return cells;
}

void sendKey(QWidget& view, QEvent::Type type, Qt::Key key, bool autoRepeat)
{
    // The auto-repeat flag is what tells a held key's repeats from a real press or release.
    // sendEvent does not take ownership, so the event can live on the stack.
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(&view, &event);
}

TEST_F(ViewInputTest, ArrowsMoveThePieceSidewaysOneCellPerKeyDown)
{
    const int startX = state().pieceX;
    QTest::keyClick(&view(), Qt::Key_Left);
    // One cell is 20 units of pieceX.
    EXPECT_EQ(state().pieceX, startX - 20);
    QTest::keyClick(&view(), Qt::Key_Right);
    QTest::keyClick(&view(), Qt::Key_Right);
    EXPECT_EQ(state().pieceX, startX + 20);
    // Auto-repeated key-downs each move once more.
    sendKey(view(), QEvent::KeyPress, Qt::Key_Left, true);
    sendKey(view(), QEvent::KeyPress, Qt::Key_Left, true);
    // From startX + 20, two repeats of 20 each end at startX - 20.
    EXPECT_EQ(state().pieceX, startX - 20);
    // The walls stop the piece: many presses end against the left wall, where it stays.
    for (int i = 0; i < 20; ++i) QTest::keyClick(&view(), Qt::Key_Left);
    const int atWall = state().pieceX;
    // Where the piece stops is not pinned to a number, only that it is not negative and that one
    // more press changes nothing.
    EXPECT_GE(atWall, 0);
    QTest::keyClick(&view(), Qt::Key_Left);
    EXPECT_EQ(state().pieceX, atWall);
}

TEST_F(ViewInputTest, KeysWithAltBelongToTheMenuAndLeaveThePieceAlone)
{
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        // A copy, since state() keeps changing with the game. The four fields below cover what the
        // keys would alter: position, rotation, fall speed and, for a drop, the board.
        const GameState before = state();
        QKeyEvent event(QEvent::KeyPress, key, Qt::AltModifier);
        QApplication::sendEvent(&view(), &event);
        EXPECT_EQ(state().pieceX, before.pieceX);
        EXPECT_EQ(state().current, before.current);
        EXPECT_EQ(state().fallStep, before.fallStep);
        EXPECT_EQ(state().board, before.board);
    }
    // Shift and Ctrl do not change what an arrow does.
    const int startX = state().pieceX;
    QTest::keyClick(&view(), Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClick(&view(), Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(state().pieceX, startX - 40);
}

TEST_F(ViewInputTest, UpTurnsEveryPieceButTheSquareAndTheCross)
{
    // Several pieces, so more than one kind is seen.
    for (int piece = 0; piece < 4; ++piece) {
        const PieceMatrix before = state().current;
        const int kind = state().currentKind;
        SCOPED_TRACE(kind);
        QTest::keyClick(&view(), Qt::Key_Up);
        // Kinds 1 and 5 look the same after a turn, so their matrix must stay equal.
        const bool turns = kind != 1 && kind != 5;
        EXPECT_EQ(state().current != before, turns);
        // Dropping the piece brings up the next one for the following round.
        QTest::keyClick(&view(), Qt::Key_Space);
    }
}

TEST_F(ViewInputTest, HeldDownFallsFastUntilTheRealRelease)
{
    sendKey(view(), QEvent::KeyPress, Qt::Key_Down, false);
    EXPECT_EQ(state().fallStep, 10);
    // What X sends for a held key: release and press pairs marked as auto-repeat.
    for (int i = 0; i < 3; ++i) {
        sendKey(view(), QEvent::KeyRelease, Qt::Key_Down, true);
        // Had the repeat's release counted as real, the step would already be back to 2 here.
        EXPECT_EQ(state().fallStep, 10);
        sendKey(view(), QEvent::KeyPress, Qt::Key_Down, true);
        EXPECT_EQ(state().fallStep, 10);
    }
    sendKey(view(), QEvent::KeyRelease, Qt::Key_Down, false);
    EXPECT_EQ(state().fallStep, 2);
}

TEST_F(ViewInputTest, ReleasingOtherKeysLeavesTheFastFall)
{
    sendKey(view(), QEvent::KeyPress, Qt::Key_Down, false);
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_A}) {
        sendKey(view(), QEvent::KeyRelease, key, false);
        EXPECT_EQ(state().fallStep, 10);
    }
}

TEST_F(ViewInputTest, SpaceDropsAndLandsThePiece)
{
    ASSERT_EQ(settledCells(state()), 0);
    // Read before the drop, which replaces nextKind with a new one.
    const int nextKind = state().nextKind;
    QTest::keyClick(&view(), Qt::Key_Space);
    // A lower bound, so kinds with more than four cells pass too.
    EXPECT_GE(settledCells(state()), 4);
    // The next piece took the falling piece's place at the top.
    EXPECT_EQ(state().currentKind, nextKind);
    EXPECT_EQ(state().pieceY, 0);
}

TEST_F(ViewInputTest, LeftPressesOnThePanelButtonsAct)
{
    QTest::mouseClick(&view(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 85));
    EXPECT_TRUE(state().paused);
    QTest::mouseClick(&view(), Qt::RightButton, Qt::NoModifier, QPoint(400, 85));
    // Pause toggles, so a right press that acted would have resumed the game.
    EXPECT_TRUE(state().paused);
    QTest::mouseClick(&view(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 85));
    EXPECT_FALSE(state().paused);
    // The New Game button resumes a paused game with a fresh board.
    QTest::keyClick(&view(), Qt::Key_Space);
    // Without settled cells the later count of 0 would not prove that the board was cleared.
    ASSERT_GT(settledCells(state()), 0);
    action(kPauseCommand)->trigger();
    QTest::mouseClick(&view(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 30));
    EXPECT_FALSE(state().paused);
    EXPECT_EQ(settledCells(state()), 0);
    // The board itself takes no presses.
    QTest::mouseClick(&view(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 250));
    EXPECT_FALSE(state().paused);
}

TEST_F(ViewInputTest, DoubleClickOnPauseTogglesOnce)
{
    // A double click arrives as press, release, double-click, release.
    const QPoint pauseButton(400, 85);
    QTest::mouseClick(&view(), Qt::LeftButton, Qt::NoModifier, pauseButton);
    QTest::mouseDClick(&view(), Qt::LeftButton, Qt::NoModifier, pauseButton);
    QTest::mouseRelease(&view(), Qt::LeftButton, Qt::NoModifier, pauseButton);
    // A second toggle would have left the game running.
    EXPECT_TRUE(state().paused);
}

}  // namespace
