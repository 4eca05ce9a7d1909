#include <QKeyEvent>
#include <QTest>

#include "ShellTestSupport.h"
#include "game/Choices.h"

namespace {

using ViewInputTest = ShellTest;

int SettledCells(const GameState& state)
{
    int cells = 0;
    for (int c = 1; c < kColumns - 1; ++c)
        for (int r = 0; r < kFloorRow; ++r) cells += state.board[PlayfieldIndex(c, r)] > 0 ? 1 : 0;
    return cells;
}

void SendKey(QWidget& view, QEvent::Type type, Qt::Key key, bool autoRepeat)
{
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(&view, &event);
}

TEST_F(ViewInputTest, ArrowsMoveThePieceSidewaysOneCellPerKeyDown)
{
    const int startX = State().pieceX;
    QTest::keyClick(&View(), Qt::Key_Left);
    EXPECT_EQ(State().pieceX, startX - 20);
    QTest::keyClick(&View(), Qt::Key_Right);
    QTest::keyClick(&View(), Qt::Key_Right);
    EXPECT_EQ(State().pieceX, startX + 20);
    // Auto-repeated key-downs each move once more.
    SendKey(View(), QEvent::KeyPress, Qt::Key_Left, true);
    SendKey(View(), QEvent::KeyPress, Qt::Key_Left, true);
    EXPECT_EQ(State().pieceX, startX - 20);
    // The walls stop the piece: many presses end against the left wall, where it stays.
    for (int i = 0; i < 20; ++i) QTest::keyClick(&View(), Qt::Key_Left);
    const int atWall = State().pieceX;
    EXPECT_GE(atWall, 0);
    QTest::keyClick(&View(), Qt::Key_Left);
    EXPECT_EQ(State().pieceX, atWall);
}

TEST_F(ViewInputTest, KeysWithAltBelongToTheMenuAndLeaveThePieceAlone)
{
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        const GameState before = State();
        QKeyEvent event(QEvent::KeyPress, key, Qt::AltModifier);
        QApplication::sendEvent(&View(), &event);
        EXPECT_EQ(State().pieceX, before.pieceX);
        EXPECT_EQ(State().current, before.current);
        EXPECT_EQ(State().fallStep, before.fallStep);
        EXPECT_EQ(State().board, before.board);
    }
    // Shift and Ctrl do not change what an arrow does.
    const int startX = State().pieceX;
    QTest::keyClick(&View(), Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClick(&View(), Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(State().pieceX, startX - 40);
}

TEST_F(ViewInputTest, UpTurnsEveryPieceButTheSquareAndTheCross)
{
    // Several pieces, so more than one kind is seen.
    for (int piece = 0; piece < 4; ++piece) {
        const PieceMatrix before = State().current;
        const int kind = State().currentKind;
        SCOPED_TRACE(kind);
        QTest::keyClick(&View(), Qt::Key_Up);
        const bool turns = kind != 1 && kind != 5;
        EXPECT_EQ(State().current != before, turns);
        QTest::keyClick(&View(), Qt::Key_Space);
    }
}

TEST_F(ViewInputTest, HeldDownFallsFastUntilTheRealRelease)
{
    SendKey(View(), QEvent::KeyPress, Qt::Key_Down, false);
    EXPECT_EQ(State().fallStep, 10);
    // What X sends for a held key: release and press pairs marked as auto-repeat.
    for (int i = 0; i < 3; ++i) {
        SendKey(View(), QEvent::KeyRelease, Qt::Key_Down, true);
        EXPECT_EQ(State().fallStep, 10);
        SendKey(View(), QEvent::KeyPress, Qt::Key_Down, true);
        EXPECT_EQ(State().fallStep, 10);
    }
    SendKey(View(), QEvent::KeyRelease, Qt::Key_Down, false);
    EXPECT_EQ(State().fallStep, 2);
}

TEST_F(ViewInputTest, ReleasingOtherKeysLeavesTheFastFall)
{
    SendKey(View(), QEvent::KeyPress, Qt::Key_Down, false);
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_A}) {
        SendKey(View(), QEvent::KeyRelease, key, false);
        EXPECT_EQ(State().fallStep, 10);
    }
}

TEST_F(ViewInputTest, SpaceDropsAndLandsThePiece)
{
    ASSERT_EQ(SettledCells(State()), 0);
    const int nextKind = State().nextKind;
    QTest::keyClick(&View(), Qt::Key_Space);
    EXPECT_GE(SettledCells(State()), 4);
    // The next piece took the falling piece's place at the top.
    EXPECT_EQ(State().currentKind, nextKind);
    EXPECT_EQ(State().pieceY, 0);
}

TEST_F(ViewInputTest, LeftPressesOnThePanelButtonsAct)
{
    QTest::mouseClick(&View(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 85));
    EXPECT_EQ(State().paused, 1);
    QTest::mouseClick(&View(), Qt::RightButton, Qt::NoModifier, QPoint(400, 85));
    EXPECT_EQ(State().paused, 1);
    QTest::mouseClick(&View(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 85));
    EXPECT_EQ(State().paused, 0);
    // The New Game button resumes a paused game with a fresh board.
    QTest::keyClick(&View(), Qt::Key_Space);
    ASSERT_GT(SettledCells(State()), 0);
    Action(kPauseCommand)->trigger();
    QTest::mouseClick(&View(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 30));
    EXPECT_EQ(State().paused, 0);
    EXPECT_EQ(SettledCells(State()), 0);
    // The board itself takes no presses.
    QTest::mouseClick(&View(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 250));
    EXPECT_EQ(State().paused, 0);
}

TEST_F(ViewInputTest, DoubleClickOnPauseTogglesOnce)
{
    // A double click arrives as press, release, double-click, release.
    const QPoint pauseButton(400, 85);
    QTest::mouseClick(&View(), Qt::LeftButton, Qt::NoModifier, pauseButton);
    QTest::mouseDClick(&View(), Qt::LeftButton, Qt::NoModifier, pauseButton);
    QTest::mouseRelease(&View(), Qt::LeftButton, Qt::NoModifier, pauseButton);
    EXPECT_EQ(State().paused, 1);
}

}  // namespace
