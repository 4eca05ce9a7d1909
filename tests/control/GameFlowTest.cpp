/*
 * Drives GameFlow with paints, ticks, keys, presses and menu commands, then checks the fields of
 * the shared GameState and the ordered text log of what was asked of the platform. No real timer
 * or clock takes part: the tests call tick() themselves and set the platform's clock. A game
 * starts at the first draw, so many tests begin with startRunningGame(), which paints once and
 * empties the log, then shape board and piece by writing into the state. Callbacks on the platform
 * look at the state while the game over box is open, before the next game resets it.
 */
#include <functional>
#include <optional>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "catalogue/MenuCommands.h"
#include "control/ActivationRule.h"
#include "control/GameFlow.h"
#include "game/Pieces.h"
#include "game/Playfield.h"
#include "game/Rotation.h"
#include "tests/control/RecordingPlatform.h"

using namespace klotzfall::game;
using namespace klotzfall::control;

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// The order of the members matters: flow is built from state and platform and works on them
// afterwards, so both must be declared before it. GoogleTest builds a new fixture for each test,
// so no game, log or clock carries over from one test to the next.
class GameFlowTest : public ::testing::Test {
protected:
    GameState state;
    RecordingPlatform platform;
    GameFlow flow{state, platform};

    // A running game with an empty log.
    void startRunningGame()
    {
        // The first paint starts a game. On a later call in the same test the game is there
        // already and the paint just draws, so a loop can call this for each case and go on with
        // the game that followed the last game over.
        flow.onPaintRequest();
        platform.log.clear();
    }

    // x and y are the pixels of the matrix's top left corner, 20 to a cell: x 200 is column 10.
    // Nothing is checked against the board, so the caller has to pick a free place. A landed piece
    // leaves kind + 1 in the board, so the square, kind 1, leaves 2s.
    void placePiece(PieceKind kind, int x, int y)
    {
        clearCurrentPiece(state);
        writeOrientation(state.current, kSpawnOrientations[kind], kind);
        state.currentKind = kind;
        state.pieceX = x;
        state.pieceY = y;
    }

    // The square two pixels above resting on the floor in columns 10 and 11.
    void placeSquareAboutToLand() { placePiece(1, 200, 438); }

    // A settled block under every spawn position, so the next spawn ends the game.
    void blockTheSpawn() { state.board[playfieldIndex(4, 1)] = 3; }

    // Both ends of the gap stay as they were: (23, 10, 11) fills columns 1 to 9, 12 and 13 of the
    // bottom row, and a square landing in columns 10 and 11 completes it. Columns 1 to 13 are the
    // inside of the well; column 0 is the wall.
    void fillRowExcept(int row, int gapFirst, int gapLast)
    {
        for (int c = 1; c <= 13; ++c)
            if (c < gapFirst || c > gapLast) state.board[playfieldIndex(c, row)] = 5;
    }
};

// What newGame() asks for, in order. The sleep lies between the two spawns, so their seeds are
// different clock values. There is no drawBoard among these: the paint or tick that led to the new
// game draws the board afterwards.
const std::vector<std::string> kNewGameRequests = {"Title Klotzfall", "CreateOffscreen", "sleep 100", "StartTimer",
                                                   "drawSidePanel"};

// The first list is taken by value, so it can be extended and returned while a shared constant
// such as kNewGameRequests stays as it is.
std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(GameFlowTest, FirstPaintStartsTheGameThenDrawsBoardAndPanel)
{
    flow.onPaintRequest();
    // The side panel is drawn twice: once as the last step of the new game and once by the paint
    // itself, after the board.
    EXPECT_THAT(platform.log, ElementsAreArray(concat(kNewGameRequests, {"drawBoard", "drawSidePanel"})));
    EXPECT_FALSE(state.paused);
    EXPECT_TRUE(platform.timerRunning);
    EXPECT_GE(state.currentKind, 0);
    EXPECT_LE(state.currentKind, 7);
    EXPECT_GE(state.nextKind, 0);
    EXPECT_LE(state.nextKind, 7);
    // Pixel 60 is column 3, at the top of the well. The corner cell (0, 0) belongs to the frame
    // and holds 0, while an empty cell holds -1, so 0 must not be read as empty.
    EXPECT_EQ(state.pieceX, 60);
    EXPECT_EQ(state.pieceY, 0);
    EXPECT_EQ(state.board[playfieldIndex(0, 0)], 0);

    platform.log.clear();
    flow.onPaintRequest();
    EXPECT_THAT(platform.log, ElementsAre("drawBoard", "drawSidePanel")) << "a later paint starts nothing";
}

TEST_F(GameFlowTest, BoardDrawnBeforeAnyGameStartsOneFirst)
{
    // Switching the grid redraws the board, and drawing it with no game under way starts one on
    // the way. This path sets no title and draws no side panel, so it asks for less than newGame()
    // does.
    flow.onOptionCommand(kShowGridCommand);
    EXPECT_THAT(platform.log, ElementsAre("CreateOffscreen", "sleep 100", "StartTimer", "drawBoard"));
}

// What may reach the view between its creation and its first paint.
struct BeforeFirstPaintCase {
    // The lambda at the end of the instantiation turns this into the test's name, so it must be
    // unique among the cases and hold letters, digits and underscores alone.
    const char* name;
    std::function<void(GameFlow&, ActivationRule&)> input;
};

class BeforeFirstPaintTest : public GameFlowTest, public ::testing::WithParamInterface<BeforeFirstPaintCase> {};

TEST_P(BeforeFirstPaintTest, LeavesNothingButAGameRunningFromTheFirstPaint)
{
    ActivationRule activation(&flow);
    // The rule merely counts the first change of the active window. It is used up here, so that
    // the change in the SecondActivation case is one that would pause a running game.
    activation.onActiveWindowChanged(ActiveWindow::MainWindow);
    GetParam().input(flow, activation);
    EXPECT_FALSE(platform.offscreenExists) << "no game starts before the first paint";
    EXPECT_FALSE(state.paused);
    EXPECT_FALSE(platform.timerRunning);

    flow.onPaintRequest();
    // A superset and not the exact list, because the paint adds its own drawBoard and
    // drawSidePanel, and the input before it may have left entries of its own.
    EXPECT_THAT(platform.log, ::testing::IsSupersetOf(kNewGameRequests)) << "the first paint starts the game";
    EXPECT_FALSE(state.paused);
    EXPECT_TRUE(platform.timerRunning);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BeforeFirstPaintTest,
    ::testing::Values(
        // The empty piece never lands: a drop of it would never end.
        BeforeFirstPaintCase{"Space", [](GameFlow& f, ActivationRule&) { f.onKeyDown(GameKey::Drop); }},
        BeforeFirstPaintCase{"Arrows",
                             [](GameFlow& f, ActivationRule&) {
                                 for (GameKey k : {GameKey::MoveLeft, GameKey::MoveRight, GameKey::Turn,
                                                   GameKey::TurnBack, GameKey::FallFaster})
                                     f.onKeyDown(k);
                             }},
        BeforeFirstPaintCase{"PauseCommand", [](GameFlow& f, ActivationRule&) { f.onOptionCommand(kPauseCommand); }},
        BeforeFirstPaintCase{"PauseButton", [](GameFlow& f, ActivationRule&) { f.onLeftPress(400, 80); }},
        BeforeFirstPaintCase{"Banner", [](GameFlow& f, ActivationRule&) { f.onLeftPress(400, 400); }},
        BeforeFirstPaintCase{"SecondActivation",
                             [](GameFlow&, ActivationRule& a) { a.onActiveWindowChanged(ActiveWindow::NotOurs); }}),
    [](const ::testing::TestParamInfo<BeforeFirstPaintCase>& info) { return std::string(info.param.name); });

TEST_F(GameFlowTest, HardDropOfTheEmptyPieceReturns)
{
    // Called directly and not through a key, so the drop itself has to notice that there is no
    // piece. A loop that falls until something lands would have nothing to end it.
    flow.hardDrop();
    EXPECT_EQ(state.currentKind, kNoPiece);
    EXPECT_TRUE(platform.log.empty());
}

TEST_F(GameFlowTest, NewGameResetsCountersAndTitle)
{
    startRunningGame();
    // Each field is moved away from its starting value first, so that a reset left out of
    // newGame() shows.
    state.score = 120;
    state.lines = 14;
    state.fallStep = 10;
    state.paused = true;
    state.board[playfieldIndex(5, 20)] = 4;
    flow.newGame();
    EXPECT_EQ(state.score, 0);
    EXPECT_EQ(state.lines, 0);
    EXPECT_EQ(state.fallStep, 2);
    EXPECT_FALSE(state.paused);
    EXPECT_EQ(state.board[playfieldIndex(5, 20)], -1);
    EXPECT_THAT(platform.log, ElementsAreArray(kNewGameRequests)) << "a new game does not draw the board";
}

TEST_F(GameFlowTest, NewGameDropsThePieceShownAsNextAndSeedsEachSpawnFromTheClock)
{
    startRunningGame();
    // The clock moves on by one at a reading: 5000 gives 5001 for the first draw, the sleep brings
    // it to 5101, and the second draw reads 5102.
    platform.tick = 5000;
    flow.newGame();
    // The first spawn promotes the shown piece and draws at 5001; the second, after the 100 ms
    // sleep, promotes that draw and draws again at 5102. The shown piece never falls.
    EXPECT_EQ(state.currentKind, drawPieceKind(5001));
    EXPECT_EQ(state.nextKind, drawPieceKind(5102));
    // Built up from an empty matrix, so a cell left over from the piece that was promoted first
    // would make the comparison fail.
    PieceMatrix expected = GameState::filledMatrix(-1);
    writeOrientation(expected, kSpawnOrientations[state.currentKind], state.currentKind);
    EXPECT_EQ(state.current, expected);
}

TEST_F(GameFlowTest, TickMovesThePieceByTheFallStepAndDrawsTheBoard)
{
    startRunningGame();
    placePiece(0, 60, 100);
    flow.tick();
    EXPECT_EQ(state.pieceY, 102);
    EXPECT_THAT(platform.log, ElementsAre("drawBoard"));
}

TEST_F(GameFlowTest, LandingTickStampsSpawnsThenDrawsPreviewAndBoard)
{
    startRunningGame();
    placeSquareAboutToLand();
    // Read before the tick, because the spawn inside it moves the next piece into the current one
    // and draws a new next piece.
    const int promotedKind = state.nextKind;
    flow.tick();
    // 438 + 2 is 440, the resting height over rows 22 and 23, so this one tick both reaches the
    // floor and lands the square. The number drawn is the score, still 0 because no row was
    // removed.
    EXPECT_THAT(platform.log, ElementsAre("Sound DOWN", "Number 0 312 115", "Preview 305 225", "drawBoard"));
    for (const auto& [c, r] : {std::pair{10, 22}, {11, 22}, {10, 23}, {11, 23}})
        EXPECT_EQ(state.board[playfieldIndex(c, r)], 2) << c << "," << r;
    EXPECT_EQ(state.currentKind, promotedKind);
    EXPECT_EQ(state.pieceX, 60);
    EXPECT_EQ(state.pieceY, 0);
}

TEST_F(GameFlowTest, FourRowLandingSoundsAndRedrawsInOrder)
{
    startRunningGame();
    for (int row = 20; row <= 23; ++row) fillRowExcept(row, 5, 5);
    // Called for the kind alone; matrix and position are set by hand below. The bar stands in
    // matrix column 1, so x 80 + 20 puts it into column 5, and 398 + 2 = 400 puts it into rows 20
    // to 23: one tick fills all four gaps.
    placePiece(0, 0, 0);
    state.current.fill(-1);
    for (int k = 0; k < 4; ++k) state.current[matrixIndex(1, k)] = 1;  // upright bar in column 5
    state.pieceX = 80;
    state.pieceY = 398;
    flow.tick();
    std::vector<std::string> expected = {"Sound DOWN"};
    // Every removed row is drawn before its sound and again after it, so the same five requests
    // come four times. The score follows once, after the last row.
    for (int i = 0; i < 4; ++i)
        for (const char* s : {"drawBoard", "drawSidePanel", "Sound REMOVE", "drawBoard", "drawSidePanel"})
            expected.push_back(s);
    expected.insert(expected.end(), {"Number 70 312 115", "Preview 305 225", "drawBoard"});
    EXPECT_THAT(platform.log, ElementsAreArray(expected));
    EXPECT_EQ(state.lines, 4);
    EXPECT_EQ(state.score, 70);
}

TEST_F(GameFlowTest, GameOverInsideATickDrawsTheNewGamesPreviewThenBoard)
{
    startRunningGame();
    state.score = 40;
    platform.storeAnswer = BestScore::Stored;
    blockTheSpawn();
    placeSquareAboutToLand();
    flow.tick();
    // The whole game over, with the start of the next game, runs inside the tick, so the preview
    // and the board drawn at its end show the new game. The 40 points are drawn, stored and
    // recorded before the reset takes them.
    EXPECT_THAT(platform.log, ElementsAreArray(concat({"Sound DOWN", "Number 40 312 115", "StopTimer", "StoreBest 40",
                                                       "Sound BEST", "Record 40 0 1 0", "GameOverBox 40 best"},
                                                      concat(kNewGameRequests, {"Preview 305 225", "drawBoard"}))));
    EXPECT_EQ(state.score, 0);
    EXPECT_EQ(state.board[playfieldIndex(4, 1)], -1) << "the new game's playfield";
    EXPECT_TRUE(platform.timerRunning);
}

// The box opens once the rules have returned, over the game that ended: a paint while it is open
// shows that game's well, its last piece landed and the new one at the spawn position.
TEST_F(GameFlowTest, TheGameOverBoxOpensOverTheEndedGame)
{
    startRunningGame();
    state.score = 40;
    blockTheSpawn();
    placeSquareAboutToLand();
    const int promotedKind = state.nextKind;
    // A copy taken while the box is open, since the new game clears the well as soon as the box
    // has closed. If it stays empty, no box was shown.
    std::optional<GameState> behindTheBox;
    platform.onShowGameOver = [&] { behindTheBox = state; };
    flow.tick();
    ASSERT_TRUE(behindTheBox.has_value());
    EXPECT_EQ(behindTheBox->score, 40);
    EXPECT_EQ(behindTheBox->board[playfieldIndex(4, 1)], 3);
    for (const auto& [c, r] : {std::pair{10, 22}, {11, 22}, {10, 23}, {11, 23}})
        EXPECT_EQ(behindTheBox->board[playfieldIndex(c, r)], 2) << c << "," << r;
    EXPECT_EQ(behindTheBox->currentKind, promotedKind);
    EXPECT_EQ(behindTheBox->pieceX, 60);
    EXPECT_EQ(behindTheBox->pieceY, 0);
    EXPECT_EQ(state.board[playfieldIndex(10, 23)], -1) << "the new game's well after the box";
}

TEST_F(GameFlowTest, GameOverInsideADropDrawsOnlyThePreview)
{
    startRunningGame();
    blockTheSpawn();
    // The drop takes the square from 300 to the floor within the one call. Unlike a tick it asks
    // for no drawBoard, and with a score of 0 there is no Record request either.
    placePiece(1, 200, 300);
    flow.onKeyDown(GameKey::Drop);
    EXPECT_THAT(platform.log, ElementsAreArray(concat(
                                  {"Sound DOWN", "Number 0 312 115", "StopTimer", "StoreBest 0", "GameOverBox 0 plain"},
                                  concat(kNewGameRequests, {"Preview 305 225"}))));
}

// The box is told what became of the score, and the fanfare plays only for a best already on disk,
// after the write and before the box.
TEST_F(GameFlowTest, GameOverTellsTheBoxWhatBecameOfTheBestAndPlaysBestOnlyWhenStored)
{
    struct Case {
        BestScore answer;
        std::vector<std::string> requests;
    };
    const Case cases[] = {
        {BestScore::NotBest, {"StoreBest 40", "Record 40 0 1 0", "GameOverBox 40 plain"}},
        {BestScore::Stored, {"StoreBest 40", "Sound BEST", "Record 40 0 1 0", "GameOverBox 40 best"}},
        {BestScore::Pending, {"StoreBest 40", "Record 40 0 1 0", "GameOverBox 40 pending"}},
        {BestScore::NotSaved, {"StoreBest 40", "Record 40 0 1 0", "GameOverBox 40 unsaved"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requests.back());
        startRunningGame();
        // From the second case on, this is the game that the last gameOver() started, so the score
        // has to be set again. Its rows and time are 0 from that reset, which the expected "Record
        // 40 0 1 0" relies on.
        state.score = 40;
        platform.storeAnswer = c.answer;
        platform.log.clear();
        flow.gameOver();
        EXPECT_THAT(platform.log, ElementsAreArray(concat(concat({"StopTimer"}, c.requests), kNewGameRequests)));
    }
}

// The ended game goes to the table with its rows, level and running time; the table follows the
// box only for a game that entered it, and the next game counts its time afresh.
TEST_F(GameFlowTest, GameOverRecordsTheGameAndShowsTheTableAfterTheBoxWhenItEntered)
{
    struct Case {
        int lines;
        int ticks;        // ticks run
        int playedTicks;  // or the ticks a long game ran, set
        bool entered;
        std::vector<std::string> requests;
    };
    // Record lists score, rows, level and whole seconds. A level lasts 100 rows: 99 is still level
    // 1, 100 is level 2, 250 is level 3. A tick is 50 ms: 21 ticks are 1050 ms, so 1 second, and
    // 1201 ticks are 60050 ms, so 60 seconds.
    const Case cases[] = {
        {0, 0, 0, false, {"Record 40 0 1 0", "GameOverBox 40 plain"}},
        // 19 ticks are 950 ms: no whole second yet.
        {99, 19, 0, true, {"Record 40 99 1 0", "GameOverBox 40 plain then scores"}},
        {100, 21, 0, true, {"Record 40 100 2 1", "GameOverBox 40 plain then scores"}},
        {250, 0, 1201, true, {"Record 40 250 3 60", "GameOverBox 40 plain then scores"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requests.front());
        startRunningGame();
        for (int i = 0; i < c.ticks; ++i) flow.tick();
        // Running 1201 ticks would land pieces and change the game under test; setting the count
        // gives the long time without that.
        if (c.playedTicks > 0) state.playTicks = c.playedTicks;
        state.lines = c.lines;
        state.score = 40;
        platform.recordAnswer = c.entered;
        platform.log.clear();
        flow.gameOver();
        EXPECT_THAT(platform.log,
                    ElementsAreArray(concat(concat({"StopTimer", "StoreBest 40"}, c.requests), kNewGameRequests)));
        EXPECT_EQ(state.playTicks, 0);
    }
}

// Only a game that scored is offered to the table, and the table opens after the box only for one
// that entered it: a game of 0 points is not recorded even where the table would take it, and one
// that scores but falls short of a full table gets the box alone.
TEST_F(GameFlowTest, TheTableFollowsTheBoxOnlyForAGameThatScoredAndEnteredIt)
{
    struct Case {
        const char* name;
        int score;
        bool tableTakesIt;  // what recordGame answers when asked
        std::vector<std::string> requests;
    };
    // The best score is offered for storing even at 0 points, the table is not. In the first two
    // cases tableTakesIt therefore makes no difference, and their requests are the same.
    const Case cases[] = {
        {"0 points, room in the table", 0, true, {"StoreBest 0", "GameOverBox 0 plain"}},
        {"0 points, a full table", 0, false, {"StoreBest 0", "GameOverBox 0 plain"}},
        {"it enters", 40, true, {"StoreBest 40", "Record 40 0 1 0", "GameOverBox 40 plain then scores"}},
        {"it scores but the full table keeps its ten",
         40,
         false,
         {"StoreBest 40", "Record 40 0 1 0", "GameOverBox 40 plain"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startRunningGame();
        state.score = c.score;
        platform.recordAnswer = c.tableTakesIt;
        platform.log.clear();
        flow.gameOver();
        EXPECT_THAT(platform.log, ElementsAreArray(concat(concat({"StopTimer"}, c.requests), kNewGameRequests)));
    }
}

// A game resumed at the ceiling of its time: the count stops there, and the table gets the time it
// shows rather than a negative one.
TEST_F(GameFlowTest, TheTimeStopsAtItsCeilingAndGoesToTheTableAsItIs)
{
    startRunningGame();
    // One short of the ceiling: the first of the three ticks reaches it, and the other two must
    // leave the count alone.
    state.playTicks = kMaxPlayTicks - 1;
    for (int i = 0; i < 3; ++i) flow.tick();
    EXPECT_EQ(state.playTicks, kMaxPlayTicks);
    state.score = 40;
    platform.log.clear();
    flow.gameOver();
    // Widened to 64 bits before the multiplication, so that the expected text cannot wrap where
    // ticks times milliseconds go beyond an int.
    const std::string seconds = std::to_string(std::int64_t{kMaxPlayTicks} * kTickMs / 1000);
    EXPECT_THAT(platform.log, ::testing::Contains("Record 40 0 1 " + seconds));
}

TEST_F(GameFlowTest, NewGameRunsAtOnceAfterTheBoxClosesAlthoughActivationPausedIt)
{
    ActivationRule activation(&flow);
    activation.onActiveWindowChanged(ActiveWindow::MainWindow);  // the window's first activation
    startRunningGame();
    // modalBoxOpened() is not called here, so the rule takes the box for a switch away and pauses
    // the game that ended. The new game that follows the callback has to clear that pause and
    // start the timer again.
    platform.onShowGameOver = [&] {
        activation.onActiveWindowChanged(ActiveWindow::GameOverBox);  // not announced, so it pauses
        EXPECT_TRUE(state.paused);
        activation.onActiveWindowChanged(ActiveWindow::MainWindow);
    };
    blockTheSpawn();
    placeSquareAboutToLand();
    flow.tick();
    EXPECT_FALSE(state.paused);
    EXPECT_TRUE(platform.timerRunning);
}

TEST_F(GameFlowTest, PauseStopsTheTimerAndResumeRestartsIt)
{
    startRunningGame();
    flow.togglePause();
    EXPECT_TRUE(state.paused);
    EXPECT_THAT(platform.log, ElementsAre("StopTimer", "drawBoard"));
    platform.log.clear();
    flow.togglePause();
    EXPECT_FALSE(state.paused);
    EXPECT_THAT(platform.log, ElementsAre("StartTimer", "drawBoard"));
}

TEST_F(GameFlowTest, NewGameWhilePausedResumes)
{
    startRunningGame();
    flow.togglePause();
    // The pause has stopped the timer, so clearing the flag alone would leave a game that never
    // falls; both are checked.
    flow.newGame();
    EXPECT_FALSE(state.paused);
    EXPECT_TRUE(platform.timerRunning);
}

TEST_F(GameFlowTest, SidewaysMovesStopAtTheWalls)
{
    startRunningGame();
    placePiece(0, 20, 100);  // lying bar in columns 1 to 4
    flow.onKeyDown(GameKey::MoveLeft);
    EXPECT_EQ(state.pieceX, 20) << "column 0 is the wall";
    flow.onKeyDown(GameKey::MoveRight);
    EXPECT_EQ(state.pieceX, 40);
    state.pieceX = 200;  // columns 10 to 13
    flow.onKeyDown(GameKey::MoveRight);
    EXPECT_EQ(state.pieceX, 200);
    EXPECT_TRUE(platform.log.empty()) << "moves draw nothing";
}

TEST_F(GameFlowTest, SidewaysMoveIntoASettledBlockBetweenRowsIsRefused)
{
    startRunningGame();
    placePiece(1, 100, 105);  // square over rows 5 to 7 in columns 5 and 6
    // The square covers y 105 to 145, so its last 5 pixels reach into row 7, which begins at 140.
    // A step to the right would take it into column 7 and onto this block; a check of rows 5 and 6
    // alone would let it through.
    state.board[playfieldIndex(7, 7)] = 4;
    flow.onKeyDown(GameKey::MoveRight);
    EXPECT_EQ(state.pieceX, 100);
}

TEST_F(GameFlowTest, DownSpeedsTheFallUntilReleasedOrLanded)
{
    startRunningGame();
    placePiece(0, 60, 100);
    flow.onKeyDown(GameKey::FallFaster);
    flow.onKeyDown(GameKey::FallFaster);  // an auto-repeat acts once more, with the same effect
    EXPECT_EQ(state.fallStep, 10);
    flow.tick();
    EXPECT_EQ(state.pieceY, 110);
    flow.onKeyUp(GameKey::FallFaster);
    EXPECT_EQ(state.fallStep, 2);
    flow.onKeyUp(GameKey::MoveLeft);
    EXPECT_EQ(state.fallStep, 2);

    // 150 rows are level 2, with a step of 4. The piece is put 10 pixels above its rest at 440,
    // one fast step away, so the tick lands it and the landing replaces the fast step although
    // Down is still held.
    state.lines = 150;
    flow.onKeyDown(GameKey::FallFaster);
    placeSquareAboutToLand();
    state.pieceY = 430;
    flow.tick();
    EXPECT_EQ(state.fallStep, 4) << "a landing sets the level's step";
    flow.onKeyUp(GameKey::FallFaster);
    EXPECT_EQ(state.fallStep, 2) << "release sets 2 even above the first level";
}

TEST_F(GameFlowTest, UpTurnsThePiece)
{
    startRunningGame();
    placePiece(0, 60, 100);
    flow.onKeyDown(GameKey::Turn);
    // The turned bar stands in matrix column 1 and reaches down to row 3. Its cells hold kind + 1,
    // here 1, and the corner at (0, 0) is empty.
    EXPECT_EQ(state.current[matrixIndex(1, 3)], 1);
    EXPECT_EQ(state.current[matrixIndex(0, 0)], -1);
}

TEST_F(GameFlowTest, TurnBackTurnsThePieceTheOtherWayAndUpTurnsItOnAgain)
{
    startRunningGame();
    placePiece(2, 60, 100);  // the tee: four orientations, so the two ways differ
    const PieceMatrix start = state.current;
    // A copy turned the usual way, to compare with. A TurnBack that did the same as Turn would
    // change the matrix too, so differing from the start is not enough.
    GameState turnedOn = state;
    rotatePiece(turnedOn);
    flow.onKeyDown(GameKey::TurnBack);
    EXPECT_NE(state.current, start);
    EXPECT_NE(state.current, turnedOn.current) << "turned the same way as Up";
    flow.onKeyDown(GameKey::Turn);
    EXPECT_EQ(state.current, start);
}

TEST_F(GameFlowTest, EachSpaceDropsOnePiece)
{
    startRunningGame();
    placePiece(1, 200, 0);
    // One press takes the square from the top to the floor and spawns the next piece. That one
    // stays at y 0: the drop ends with the piece it began with.
    flow.onKeyDown(GameKey::Drop);
    EXPECT_EQ(state.board[playfieldIndex(10, 23)], 2);
    EXPECT_EQ(state.board[playfieldIndex(11, 22)], 2);
    EXPECT_EQ(state.pieceY, 0);
    EXPECT_THAT(platform.log, ElementsAre("Sound DOWN", "Number 0 312 115", "Preview 305 225"));
}

TEST_F(GameFlowTest, SpaceOnARestingPieceLandsItWhereItIs)
{
    startRunningGame();
    state.board[playfieldIndex(10, 12)] = 6;
    placePiece(1, 200, 200);  // rows 10 and 11, resting on the block in row 12
    flow.onKeyDown(GameKey::Drop);
    EXPECT_EQ(state.board[playfieldIndex(10, 10)], 2);
    EXPECT_EQ(state.board[playfieldIndex(11, 11)], 2);
    // The floor stays empty: a block under one of the square's two columns is enough to hold it.
    EXPECT_EQ(state.board[playfieldIndex(10, 23)], -1);
}

TEST_F(GameFlowTest, APausedGameIsFrozenToTheKeys)
{
    startRunningGame();
    placePiece(2, 100, 100);
    flow.togglePause();
    const GameState before = state;
    platform.log.clear();
    for (GameKey key : {GameKey::MoveLeft, GameKey::MoveRight, GameKey::Turn, GameKey::TurnBack, GameKey::FallFaster,
                        GameKey::Drop, GameKey::Other})
        flow.onKeyDown(key);
    EXPECT_EQ(state.current, before.current);
    EXPECT_EQ(state.pieceX, before.pieceX);
    EXPECT_EQ(state.pieceY, before.pieceY);
    EXPECT_EQ(state.board, before.board);
    // FallFaster is among the keys pressed above, so an unchanged step shows that Down cannot
    // speed up a paused game either.
    EXPECT_EQ(state.fallStep, 2);
    EXPECT_TRUE(platform.log.empty());

    state.fallStep = 10;  // Down held from before the pause
    flow.onKeyUp(GameKey::FallFaster);
    EXPECT_EQ(state.fallStep, 2) << "releasing Down still counts while paused";
}

struct PressCase {
    int x;
    int y;
    std::vector<std::string> requests;
    // GoogleTest finds this function by its name when it prints a parameter. Without it a failing
    // case would be shown as the raw bytes of the struct.
    friend void PrintTo(const PressCase& c, std::ostream* os) { *os << "(" << c.x << ", " << c.y << ")"; }
};

class MousePressTest : public GameFlowTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(MousePressTest, RegionsAreInclusiveAndLeaveOutThePicturesEdge)
{
    startRunningGame();
    const PressCase& c = GetParam();
    flow.onLeftPress(c.x, c.y);
    EXPECT_THAT(platform.log, ElementsAreArray(c.requests)) << "press at " << c.x << "," << c.y;
}

const std::vector<std::string> kNone;
const std::vector<std::string> kPause = {"StopTimer", "drawBoard"};
// On a running game the banner pauses first and opens the page after that, so the game does not
// play on behind the page.
const std::vector<std::string> kBanner = {"StopTimer", "drawBoard", "OpenPage"};

// The pressed corners give the regions: new game at x 326 to 474 and y 6 to 54, pause at the same
// x and y 61 to 109, the banner from 301 to 499 both ways. One pixel further out, at 325, 475, 5,
// 55, 60, 110 or 300, nothing happens. The last press lies in the well.
INSTANTIATE_TEST_SUITE_P(Regions, MousePressTest,
                         ::testing::Values(PressCase{326, 6, kNewGameRequests}, PressCase{474, 54, kNewGameRequests},
                                           PressCase{325, 6, kNone}, PressCase{475, 30, kNone},
                                           PressCase{400, 5, kNone}, PressCase{400, 55, kNone},
                                           PressCase{326, 61, kPause}, PressCase{474, 109, kPause},
                                           PressCase{400, 60, kNone}, PressCase{400, 110, kNone},
                                           PressCase{301, 301, kBanner}, PressCase{499, 499, kBanner},
                                           PressCase{300, 400, kNone}, PressCase{400, 300, kNone},
                                           PressCase{150, 250, kNone}));

TEST_F(GameFlowTest, BannerWhilePausedKeepsThePauseAndOpensThePage)
{
    startRunningGame();
    flow.togglePause();
    platform.log.clear();
    flow.onLeftPress(400, 400);
    EXPECT_TRUE(state.paused);
    // The banner does not toggle: a second toggle would resume the game here, and a second
    // StopTimer would be needless.
    EXPECT_THAT(platform.log, ElementsAre("OpenPage"));
}

TEST_F(GameFlowTest, HighSpeedTicksNeverCarryAPieceIntoABlock)
{
    startRunningGame();
    // Steps of a cell and more: 20 is one cell, 38 nearly two, 100 five, and 2002 exceeds the 480
    // pixels of rows 0 to 23. With each of them the square must stop at y 260, in rows 13 and 14,
    // on the block in row 15.
    for (int step : {20, 38, 100, 2002}) {
        resetPlayfield(state);
        state.board[playfieldIndex(5, 15)] = 7;
        placePiece(1, 80, 0);  // square over columns 4 and 5
        // Set anew in each round, because the landing that ended the last one put the level's own
        // step back.
        state.fallStep = step;
        // Cell (5, 14) stops being -1 when the square is stamped into the board, so the loop ends
        // with the landing. After that tick collides() looks at the newly spawned piece.
        while (state.board[playfieldIndex(5, 14)] == -1) {
            flow.tick();
            ASSERT_FALSE(collides(state)) << "step " << step << " at y " << state.pieceY;
        }
        EXPECT_EQ(state.board[playfieldIndex(4, 13)], 2) << "step " << step;
        EXPECT_EQ(state.board[playfieldIndex(5, 15)], 7) << "step " << step;
    }
}

struct ChoiceCase {
    int commandId;
    // The field the command sets, as a pointer to member, so that one test body serves tile set,
    // background and theme.
    int GameState::*field;
    int value;
    std::string write;
    friend void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << "command " << c.commandId; }
};

class ChoiceCommandTest : public GameFlowTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ChoiceCommandTest, SetsTheFieldWritesItsDigitAndRepaints)
{
    startRunningGame();
    const ChoiceCase& c = GetParam();
    for (int repeat = 0; repeat < 2; ++repeat) {  // choosing the active item still writes and repaints
        platform.log.clear();
        flow.onOptionCommand(c.commandId);
        EXPECT_EQ(state.*c.field, c.value);
        EXPECT_THAT(platform.log, ElementsAre(c.write, "Repaint"));
        EXPECT_TRUE(flow.isOptionChecked(c.commandId));
    }
}

// The numbers are written out and not read from the look tables, so a changed row shows here. A
// theme's field holds its own command, and its digits do not follow the commands: 32787 writes 1
// and 32788 writes 0.
INSTANTIATE_TEST_SUITE_P(AllChoices, ChoiceCommandTest,
                         ::testing::Values(ChoiceCase{32772, &GameState::tilesetId, 130, "Write Tileset 0"},
                                           ChoiceCase{32773, &GameState::tilesetId, 144, "Write Tileset 1"},
                                           ChoiceCase{32774, &GameState::tilesetId, 145, "Write Tileset 2"},
                                           ChoiceCase{32775, &GameState::tilesetId, 146, "Write Tileset 3"},
                                           ChoiceCase{32778, &GameState::tilesetId, 147, "Write Tileset 4"},
                                           ChoiceCase{32780, &GameState::tilesetId, 148, "Write Tileset 5"},
                                           ChoiceCase{32782, &GameState::tilesetId, 149, "Write Tileset 6"},
                                           ChoiceCase{32789, &GameState::tilesetId, 162, "Write Tileset 7"},
                                           ChoiceCase{32790, &GameState::tilesetId, 163, "Write Tileset 8"},
                                           ChoiceCase{32783, &GameState::backgroundId, 131, "Write MAINFON 0"},
                                           ChoiceCase{32784, &GameState::backgroundId, 150, "Write MAINFON 1"},
                                           ChoiceCase{32785, &GameState::backgroundId, 151, "Write MAINFON 2"},
                                           ChoiceCase{32786, &GameState::backgroundId, 152, "Write MAINFON 3"},
                                           ChoiceCase{32787, &GameState::themeId, 32787, "Write FontColor 1"},
                                           ChoiceCase{32788, &GameState::themeId, 32788, "Write FontColor 0"},
                                           ChoiceCase{32791, &GameState::themeId, 32791, "Write FontColor 2"}));

TEST_F(GameFlowTest, SwitchCommandsFlipRedrawAndWriteOnlyTheSound)
{
    startRunningGame();
    // The fields of the grid, the preview and the sound say what is turned off, so from 0 the
    // first command sets 1 and hides or mutes, and the second goes back to 0.
    flow.onOptionCommand(kShowGridCommand);
    EXPECT_EQ(state.gridHidden, 1);
    flow.onOptionCommand(kShowGridCommand);
    EXPECT_EQ(state.gridHidden, 0);
    EXPECT_THAT(platform.log, ElementsAre("drawBoard", "drawBoard"));

    platform.log.clear();
    flow.onOptionCommand(kShowNextCommand);
    EXPECT_EQ(state.nextHidden, 1);
    EXPECT_THAT(platform.log, ElementsAre("Preview 305 225"));

    platform.log.clear();
    flow.onOptionCommand(kSoundCommand);
    EXPECT_EQ(state.soundMuted, 1);
    flow.onOptionCommand(kSoundCommand);
    EXPECT_EQ(state.soundMuted, 0);
    // The digit written is that of soundMuted, so under the name SoundOn a 1 stands for a muted
    // game.
    EXPECT_THAT(platform.log, ElementsAre("Write SoundOn 1", "Write SoundOn 0"));

    platform.log.clear();
    flow.onOptionCommand(kPauseCommand);
    EXPECT_TRUE(state.paused);
    EXPECT_THAT(platform.log, ElementsAre("StopTimer", "drawBoard"));
}

TEST_F(GameFlowTest, AnyNonZeroSwitchValueFlipsToZero)
{
    startRunningGame();
    state.gridHidden = -1;  // as loaded from a hand-edited store: the grid shows, unchecked
    EXPECT_FALSE(flow.isOptionChecked(kShowGridCommand));
    // -1 goes to 0, not to 1: a flip gives 1 from 0 and 0 from everything else, so an odd stored
    // number is gone after one command.
    flow.onOptionCommand(kShowGridCommand);
    EXPECT_EQ(state.gridHidden, 0);
    EXPECT_TRUE(flow.isOptionChecked(kShowGridCommand));
    state.soundMuted = 7;
    flow.onOptionCommand(kSoundCommand);
    EXPECT_EQ(state.soundMuted, 0);
}

TEST_F(GameFlowTest, CheckMarksFollowTheState)
{
    // Collects the checked items in a fixed order, the choice groups first and then the switches
    // with the pause last. The expected lists below depend on that order.
    auto checked = [&] {
        std::vector<int> ids;
        for (const auto& group : kChoiceGroups)
            for (const auto& item : choiceMenuFor(group).items)
                if (flow.isOptionChecked(item.commandId)) ids.push_back(item.commandId);
        for (int id : {kShowGridCommand, kShowNextCommand, kSoundCommand, kKeepGameCommand, kPauseCommand})
            if (flow.isOptionChecked(id)) ids.push_back(id);
        return ids;
    };
    // Defaults: Classic, Blue, Flowers, 100 %, grid, next, sound; not paused.
    EXPECT_THAT(checked(), ElementsAre(32772, 32788, 32785, kZoom100Command, 32776, 32777, 32779));

    state.tilesetId = 163;
    state.themeId = 32791;
    state.backgroundId = 131;
    // Grid, preview and sound carry their mark while their field is 0, so 2, 1 and 1 take all
    // three marks away. Keep Game, set below, works the other way round.
    state.gridHidden = 2;
    state.nextHidden = 1;
    state.soundMuted = 1;
    state.paused = true;
    state.zoom = 300;
    // Keep Game turns something on: it is checked while its field is set, any number but 0.
    state.keepGame = -3;
    EXPECT_THAT(checked(), ElementsAre(32790, 32791, 32783, kZoom300Command, kKeepGameCommand, 32781));
    // A fitted size is none of the table's: no item of the table is checked.
    state.zoom = 75;
    state.keepGame = 0;
    EXPECT_THAT(checked(), ElementsAre(32790, 32791, 32783, 32781));

    EXPECT_FALSE(flow.isOptionChecked(57600)) << "items outside Options carry no mark";
}

TEST_F(GameFlowTest, AWholeGameCanBePlayedWithoutRealTime)
{
    int gameOvers = 0;
    platform.onShowGameOver = [&] { ++gameOvers; };
    // The spawns are seeded from the clock, so its step decides which pieces come. A fixed step
    // gives the same game on every run.
    platform.tickStep = 7;
    flow.onPaintRequest();
    int pieces = 0;
    // The limit ends the loop should the game over never come. A move is made every fifth tick, to
    // the left when the tick is also a multiple of 3 and otherwise to the right: 0 left, 5 and 10
    // right, 15 left.
    for (int tick = 0; tick < 200000 && gameOvers == 0; ++tick) {
        if (tick % 5 == 0) flow.onKeyDown(tick % 3 == 0 ? GameKey::MoveLeft : GameKey::MoveRight);
        if (tick % 11 == 0) flow.onKeyDown(GameKey::Turn);
        const int before = state.pieceY;
        flow.tick();
        // A falling piece's y grows, so a smaller y after the tick means that a new piece has
        // taken over at the top.
        if (state.pieceY < before) ++pieces;
    }
    EXPECT_EQ(gameOvers, 1);
    EXPECT_GT(pieces, 5);
    EXPECT_EQ(state.score, 0) << "the new game starts from nothing";
}

}  // namespace

namespace {

// A kept game in the state: blocks settled, the piece part-way down, a score, rows, time played.
void putKeptGame(GameState& state)
{
    // This writes the state alone. The flow learns of the kept game through resumeAtFirstDraw() or
    // resumeNow(), and one of them has to follow.
    resetPlayfield(state);
    state.board[playfieldIndex(3, 23)] = 4;
    clearCurrentPiece(state);
    writeOrientation(state.current, kSpawnOrientations[6], 6);
    state.currentKind = 6;
    writeOrientation(state.next, kSpawnOrientations[2], 2);
    state.nextKind = 2;
    state.pieceX = 140;
    // 213 lies between the rows at 200 and 220, so a piece moved to a full row on its return would
    // be noticed.
    state.pieceY = 213;
    state.lines = 3;
    state.score = 30;
    state.playTicks = 4000;
    state.paused = true;
}

TEST_F(GameFlowTest, AKeptGameShowsPausedAtTheFirstPaintWithoutANewPiece)
{
    putKeptGame(state);
    const GameState kept = state;
    // Without this call the first paint would start a new game and write over the kept one.
    flow.resumeAtFirstDraw();
    EXPECT_TRUE(flow.gameInProgress()) << "a kept game not yet shown goes back at an exit";
    flow.onPaintRequest();
    // The new game's sleep and StartTimer are absent: nothing is spawned, and the game waits for
    // the player. The offscreen picture is needed all the same, since it belongs to no particular
    // game.
    EXPECT_THAT(platform.log, ElementsAre("Title Klotzfall", "CreateOffscreen", "drawBoard", "drawSidePanel"));
    EXPECT_FALSE(platform.timerRunning);
    EXPECT_TRUE(state.paused);
    EXPECT_TRUE(flow.isOptionChecked(kPauseCommand));
    EXPECT_EQ(state.board, kept.board);
    EXPECT_EQ(state.current, kept.current);
    EXPECT_EQ(state.next, kept.next);
    EXPECT_EQ(state.pieceY, kept.pieceY);
    EXPECT_EQ(state.score, 30);

    // Keys do nothing until the player resumes; then the piece falls on from where it was.
    flow.onKeyDown(GameKey::Drop);
    EXPECT_EQ(state.pieceY, kept.pieceY);
    platform.log.clear();
    flow.onOptionCommand(kPauseCommand);
    EXPECT_THAT(platform.log, ElementsAre("StartTimer", "drawBoard"));
    flow.tick();
    EXPECT_EQ(state.pieceY, kept.pieceY + kNormalFallStep);
    EXPECT_EQ(state.playTicks, 4001);
    EXPECT_EQ(state.lines, 3);
    EXPECT_EQ(state.score, 30);
}

TEST_F(GameFlowTest, AKeptGameIsShownByWhicheverDrawComesFirst)
{
    // An Options command before the first paint draws the board: the kept game, not a new one.
    putKeptGame(state);
    const GameState kept = state;
    flow.resumeAtFirstDraw();
    // With no kept game the same command starts a new one, with a sleep and the timer. Here it
    // draws the kept board, sets the title as well, and leaves the game paused.
    flow.onOptionCommand(kShowGridCommand);
    EXPECT_THAT(platform.log, ElementsAre("Title Klotzfall", "CreateOffscreen", "drawBoard"));
    EXPECT_EQ(state.current, kept.current);
    EXPECT_TRUE(state.paused);
    platform.log.clear();
    flow.onPaintRequest();
    EXPECT_THAT(platform.log, ElementsAre("drawBoard", "drawSidePanel"));
    // The next new game is a new one.
    platform.log.clear();
    flow.newGame();
    EXPECT_THAT(platform.log, ElementsAreArray(kNewGameRequests));
    EXPECT_EQ(state.score, 0);
}

TEST_F(GameFlowTest, OnlyAGameUnderWayIsInProgress)
{
    EXPECT_FALSE(flow.gameInProgress()) << "before the first game";
    startRunningGame();
    EXPECT_TRUE(flow.gameInProgress());
    flow.togglePause();
    EXPECT_TRUE(flow.gameInProgress()) << "a paused game is one under way";
    flow.togglePause();

    // Starts as true, so a callback that never ran could not pass for a correct answer.
    bool inProgressWhileBoxOpen = true;
    platform.onShowGameOver = [&] { inProgressWhileBoxOpen = flow.gameInProgress(); };
    blockTheSpawn();
    placeSquareAboutToLand();
    flow.tick();
    ASSERT_THAT(platform.log, ::testing::Contains(::testing::StartsWith("GameOverBox")));
    EXPECT_FALSE(inProgressWhileBoxOpen) << "a game that ended is not kept";
    EXPECT_TRUE(flow.gameInProgress()) << "the new game after the box";
}

// What counts as play, for a kept game that a start could take only while a new game ran: the
// player's own acts do, what the game does by itself does not.
TEST_F(GameFlowTest, OnlyThePlayersOwnActsCountAsPlay)
{
    struct Case {
        const char* name;
        std::function<void(GameFlow&)> act;
        bool played;
    };
    // A key that meets a paused game changes nothing and still counts as play, while a key of no
    // action never does. The 50 ticks move the piece by 100 pixels, so nothing lands in that case.
    const Case cases[] = {
        {"ticks alone",
         [](GameFlow& f) {
             for (int i = 0; i < 50; ++i) f.tick();
         },
         false},
        {"a pause on leaving the window", [](GameFlow& f) { f.pauseForDeactivation(); }, false},
        {"a key of no action", [](GameFlow& f) { f.onKeyDown(GameKey::Other); }, false},
        {"a move", [](GameFlow& f) { f.onKeyDown(GameKey::MoveLeft); }, true},
        {"a key while paused",
         [](GameFlow& f) {
             f.pauseForDeactivation();
             f.onKeyDown(GameKey::Drop);
         },
         true},
        {"the pause", [](GameFlow& f) { f.togglePause(); }, true},
        {"New Game", [](GameFlow& f) { f.newGame(); }, true},
        {"a game over", [](GameFlow& f) { f.gameOver(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A state, platform and flow of its own for each case, so that the act of one case cannot
        // count as play in the next.
        GameState fresh;
        RecordingPlatform recorder;
        GameFlow played{fresh, recorder};
        played.onPaintRequest();
        EXPECT_FALSE(played.playerHasPlayed()) << "the first game starts by itself";
        c.act(played);
        EXPECT_EQ(played.playerHasPlayed(), c.played);
    }
}

TEST_F(GameFlowTest, AKeptGameTakenWhileANewGameRunsTakesItsPlacePaused)
{
    startRunningGame();
    for (int i = 0; i < 5; ++i) flow.tick();
    putKeptGame(state);
    // putKeptGame() leaves the game paused. The flag is cleared here so that the pause found below
    // is the work of resumeNow().
    state.paused = false;
    const GameState kept = state;
    platform.log.clear();
    flow.resumeNow();
    // The timer of the game being replaced is stopped, and the drawing is left to a repaint
    // request; nothing is drawn directly.
    EXPECT_THAT(platform.log, ElementsAre("StopTimer", "Repaint"));
    EXPECT_TRUE(state.paused);
    EXPECT_TRUE(flow.gameInProgress());
    flow.onKeyDown(GameKey::Drop);
    EXPECT_EQ(state.board, kept.board) << "paused, the kept game waits for the player";
    EXPECT_EQ(state.pieceY, kept.pieceY);
}

}  // namespace

namespace {

// The blank in "Status " matters: without it the entries "StatusBar shown" and "StatusBar hidden"
// would be taken for reports too. A report lists level, rows, seconds and the state of the game.
std::vector<std::string> statusReports(const std::vector<std::string>& log)
{
    std::vector<std::string> reports;
    for (const std::string& entry : log)
        if (entry.starts_with("Status ")) reports.push_back(entry);
    return reports;
}

}  // namespace

// The bar is told only of a change: of the twenty ticks of a second, the one that turns the clock
// reports, the others none.
TEST_F(GameFlowTest, TheStatusBarHearsOfAChangeAndOfNothingElse)
{
    // Set before the first paint, so that the start of the game is itself reported.
    state.statusBarShown = 1;
    flow.onPaintRequest();
    EXPECT_THAT(statusReports(platform.log), ElementsAre("Status 1 0 0 running"));
    platform.log.clear();
    for (int i = 0; i < 19; ++i) flow.tick();
    EXPECT_THAT(statusReports(platform.log), ElementsAre()) << "ticks inside the first second";
    flow.tick();
    EXPECT_THAT(statusReports(platform.log), ElementsAre("Status 1 0 1 running"));

    platform.log.clear();
    flow.togglePause();
    flow.onPaintRequest();  // a system paint while paused changes nothing the bar shows
    flow.togglePause();
    EXPECT_THAT(statusReports(platform.log), ElementsAre("Status 1 0 1 paused", "Status 1 0 1 running"));

    platform.log.clear();
    flow.pauseForDeactivation();
    // The game is paused already, so this second call changes nothing and must bring no second
    // report.
    flow.pauseForDeactivation();
    EXPECT_THAT(statusReports(platform.log), ElementsAre("Status 1 0 1 paused"));
}

TEST_F(GameFlowTest, TheStatusBarShowsRowsLevelAndTheGameOverWhileTheBoxIsOpen)
{
    state.statusBarShown = 1;
    startRunningGame();
    // One row short of the second hundred, and a landing that removes one more.
    state.lines = 199;
    // 1300 ticks are 65 seconds, and the landing tick makes 1301, still 65. The square fills
    // columns 10 and 11 of row 23, which takes the rows from 199 to 200 and the level from 2 to 3.
    state.playTicks = 20 * 65;
    fillRowExcept(23, 10, 11);
    placeSquareAboutToLand();
    flow.tick();
    EXPECT_THAT(statusReports(platform.log), ElementsAre("Status 3 200 65 running"));

    platform.log.clear();
    blockTheSpawn();
    placeSquareAboutToLand();
    // Copied while the box is open, because the new game adds its own report to the same log once
    // the box has closed.
    std::vector<std::string> whileOpen;
    platform.onShowGameOver = [&] { whileOpen = statusReports(platform.log); };
    flow.hardDrop();
    EXPECT_THAT(whileOpen, ElementsAre("Status 3 200 65 game over"));
    EXPECT_THAT(statusReports(platform.log), ElementsAre("Status 3 200 65 game over", "Status 1 0 0 running"));
}

TEST_F(GameFlowTest, ShowStatusBarShowsTheBarWithTheFactsAndHidesItWithoutThem)
{
    startRunningGame();
    // 60 ticks are 3 seconds, and the tick below makes 61. The bar must show those 3 seconds when
    // it appears, although it was told nothing while hidden.
    state.playTicks = 20 * 3;
    flow.tick();
    EXPECT_THAT(statusReports(platform.log), ElementsAre()) << "a hidden bar hears nothing";
    EXPECT_FALSE(flow.isOptionChecked(kStatusBarCommand));

    platform.log.clear();
    flow.onOptionCommand(kStatusBarCommand);
    EXPECT_EQ(state.statusBarShown, 1);
    EXPECT_TRUE(flow.isOptionChecked(kStatusBarCommand));
    // The order counts: the bar is shown before it is told the facts, so the report goes to a bar
    // that is there.
    EXPECT_THAT(platform.log, ElementsAre("Write StatusBar 1", "StatusBar shown", "Status 1 0 3 running"));

    platform.log.clear();
    flow.onOptionCommand(kStatusBarCommand);
    // From 61 to 81 ticks the clock passes 4 seconds, a change that a bar on show would hear of.
    for (int i = 0; i < 20; ++i) flow.tick();
    EXPECT_EQ(state.statusBarShown, 0);
    EXPECT_THAT(statusReports(platform.log), ElementsAre());
    EXPECT_EQ(platform.log.front(), "Write StatusBar 0");
    EXPECT_EQ(platform.log[1], "StatusBar hidden");

    // Shown again, it is told the facts afresh, though they may be the ones it showed last.
    platform.log.clear();
    flow.onOptionCommand(kStatusBarCommand);
    EXPECT_THAT(statusReports(platform.log), ElementsAre("Status 1 0 4 running"));
}
