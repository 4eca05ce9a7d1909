// Landing: stamping, full-row detection and removal, scoring, what a landing answers, the fall
// speed per hundred rows and the advance of the falling piece at every speed.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "RulesTestSupport.h"
#include "game/Landing.h"
#include "game/Scoring.h"

using namespace klotzfall::game;

namespace {

using Cell = std::pair<int, int>;
using Rows = std::vector<int>;

// Element i of the piece matrix lies in matrix column i / 5 and row i % 5, so 0, 1, 5 and 6 form a
// two by two square in the top left corner.
const std::vector<int> kSquare = {0, 1, 5, 6};
// Elements 5 to 8 are column 1, rows 0 to 3. The bar therefore stands one column right of pieceX /
// 20: at x 240 that is 12 + 1 = 13, the last open column.
const std::vector<int> kUprightBar = {5, 6, 7, 8};

// The reset is needed because a newly constructed state has no walls yet. Expected boards start
// from here and get only the cells a test names, so a stray write anywhere else shows up in the
// comparison.
Playfield freshBoard()
{
    GameState s;
    resetPlayfield(s);
    return s.board;
}

// The argument indexes the table directly, so it must be 0 to 4.
int points(int rows)
{
    static const int kPoints[] = {0, 10, 30, 50, 70};
    return kPoints[rows];
}

TEST(LandPiece, ALandingThatFillsNoRowStillAnswersTheScoreAndSetsTheSpeed)
{
    // Position is in pixels, 20 to a cell: x 100 is column 5 and y 440 is row 22, which puts the
    // square in rows 22 and 23, right on the floor.
    GameState s = stateWithPiece(1, kSquare, 100, 440);
    s.lines = 250;
    s.score = 40;
    s.fallStep = 10;  // the Down key was held
    const GameState before = s;

    const LandingOutcome outcome = landPiece(s);

    Playfield expected = freshBoard();
    // A stamped cell holds the kind plus 1, so the square, kind 1, leaves code 2.
    for (const Cell& c : std::vector<Cell>{{5, 22}, {5, 23}, {6, 22}, {6, 23}})
        expected[playfieldIndex(c.first, c.second)] = 2;
    EXPECT_EQ(s.board, expected);
    EXPECT_EQ(s.score, 40);
    EXPECT_EQ(s.lines, 250);
    // 250 rows give 2 * (250 / 100 + 1) = 6 with integer division, replacing the 10 set above.
    EXPECT_EQ(s.fallStep, 6);
    EXPECT_EQ(outcome.removedRows, Rows{});
    EXPECT_EQ(outcome.score, 40);
    // Landing leaves the falling piece in the state as it was; replacing it is the job of the
    // spawn.
    EXPECT_EQ(s.current, before.current);
    EXPECT_EQ(s.currentKind, before.currentKind);
    EXPECT_EQ(s.pieceX, before.pieceX);
    EXPECT_EQ(s.pieceY, before.pieceY);
}

TEST(LandPiece, APieceBetweenRowsIsStampedInTheRowOfItsTopEdge)
{
    GameState s = stateWithPiece(2, {1, 5, 6, 11}, 100, 47);  // r 2, d 7
    static_cast<void>(landPiece(s));

    Playfield expected = freshBoard();
    // Elements 1, 5, 6 and 11 are matrix cells (0,1), (1,0), (1,1) and (2,1). Adding column 5 and
    // row 2 gives these four; the 7 leftover pixels do not count.
    for (const Cell& c : std::vector<Cell>{{5, 3}, {6, 2}, {6, 3}, {7, 3}})
        expected[playfieldIndex(c.first, c.second)] = 3;
    EXPECT_EQ(s.board, expected);
    // The pixel position is not snapped to the row, even though the stamp is.
    EXPECT_EQ(s.pieceY, 47);
}

TEST(LandPiece, OneFullRowIsRemovedAndTheRowsAboveMoveDown)
{
    GameState s = stateWithPiece(1, kSquare, 100, 440);
    // Columns 5 and 6 stay open for the lower half of the square, which completes the row.
    fillRow(s, 23, 4, {5, 6});
    at(s, 9, 22) = 7;

    const LandingOutcome outcome = landPiece(s);

    Playfield expected = freshBoard();
    // These two blocks are the upper half of the square, moved down from row 22; the lower half
    // went with the full row.
    expected[playfieldIndex(5, 23)] = 2;
    expected[playfieldIndex(6, 23)] = 2;
    expected[playfieldIndex(9, 23)] = 7;
    EXPECT_EQ(s.board, expected);
    EXPECT_EQ(s.score, 10);
    EXPECT_EQ(s.lines, 1);
    EXPECT_EQ(outcome.removedRows, Rows{23});
    EXPECT_EQ(outcome.score, 10);
}

TEST(LandPiece, FourRowsAtOnce)
{
    GameState s = stateWithPiece(0, kUprightBar, 240, 400);  // column 13, rows 20 to 23
    // The codes run through 1 to 8, so a row must count as full whatever mix of blocks it holds.
    for (int r = 20; r <= 23; ++r)
        for (int c = 1; c <= 12; ++c) at(s, c, r) = 1 + (c + r) % 8;
    // The three marker blocks above the bar's rows must each drop four rows: 19 to 23, 15 to 19
    // and 0 to 4.
    at(s, 5, 19) = 3;
    at(s, 7, 15) = 6;
    at(s, 1, 0) = 8;
    // A score other than zero shows that the points are added to it: 1000 + 70 = 1070.
    s.score = 1000;

    const LandingOutcome outcome = landPiece(s);

    Playfield expected = freshBoard();
    expected[playfieldIndex(5, 23)] = 3;
    expected[playfieldIndex(7, 19)] = 6;
    expected[playfieldIndex(1, 4)] = 8;
    EXPECT_EQ(s.board, expected);
    EXPECT_EQ(s.score, 1070);
    EXPECT_EQ(s.lines, 4);
    EXPECT_EQ(s.fallStep, 2);
    // Each removal leaves the rows below it in place, so the next full row is the next one down.
    EXPECT_EQ(outcome.removedRows, (Rows{20, 21, 22, 23}));
    EXPECT_EQ(outcome.score, 1070);
}

TEST(LandPiece, FullRowsWithAPartialRowBetweenAreRemovedOneAfterTheOther)
{
    // The bar covers column 13 in rows 20 to 23 but completes only rows 20 and 22, since rows 21
    // and 23 are filled just in part.
    GameState s = stateWithPiece(0, kUprightBar, 240, 400);
    fillRow(s, 20, 5, {13});
    fillRow(s, 22, 5, {13});
    for (int c = 1; c <= 5; ++c) at(s, c, 21) = 6;
    for (int c = 1; c <= 3; ++c) at(s, c, 23) = 7;
    at(s, 2, 19) = 4;
    at(s, 9, 18) = 3;

    const LandingOutcome outcome = landPiece(s);

    Playfield expected = freshBoard();
    for (int c = 1; c <= 3; ++c) expected[playfieldIndex(c, 23)] = 7;
    // Row 23 lies below both removed rows, so the bar's lowest block stays where it was stamped.
    expected[playfieldIndex(13, 23)] = 1;
    for (int c = 1; c <= 5; ++c) expected[playfieldIndex(c, 22)] = 6;  // row 21 moved down once
    // This is the bar's block from row 21, carried down with that row when row 22 was removed.
    expected[playfieldIndex(13, 22)] = 1;
    expected[playfieldIndex(2, 21)] = 4;  // rows above 20 moved down twice
    expected[playfieldIndex(9, 20)] = 3;
    EXPECT_EQ(s.board, expected);
    EXPECT_EQ(s.score, 30);
    EXPECT_EQ(s.lines, 2);
    // The second pass still finds row 22 full after the first removal left row 21 in place.
    EXPECT_EQ(outcome.removedRows, (Rows{20, 22}));
    EXPECT_EQ(outcome.score, 30);
}

TEST(LandPiece, AFullTopRowIsEmptiedAndNothingMoves)
{
    GameState s = stateWithPiece(0, kUprightBar, 240, 0);  // column 13, rows 0 to 3
    // There is no row above to shift into row 0, and removeRow leaves the board alone for it. The
    // row must still end up empty, or a search for full rows would find it again.
    fillRow(s, 0, 3, {13});
    at(s, 1, 1) = 5;

    const LandingOutcome outcome = landPiece(s);

    Playfield expected = freshBoard();
    for (int r = 1; r <= 3; ++r) expected[playfieldIndex(13, r)] = 1;
    expected[playfieldIndex(1, 1)] = 5;
    EXPECT_EQ(s.board, expected);
    EXPECT_EQ(s.score, 10);
    EXPECT_EQ(s.lines, 1);
    EXPECT_EQ(outcome.removedRows, Rows{0});
    EXPECT_EQ(outcome.score, 10);
}

// `rows` is how many rows the landing completes, from 0 to 4 because the bar is four cells high;
// `fallStep` is the speed expected afterwards.
struct LevelCase {
    int linesBefore, rows, fallStep;
};

// GoogleTest finds this overload through the type's namespace and prints the text for a failing
// case, in place of the struct's raw bytes.
void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.rows << " rows from " << c.linesBefore << " lines"; }

class RowsAndLevel : public ::testing::TestWithParam<LevelCase> {};

// The upright bar in column 13 completes the bottom `rows` rows.
TEST_P(RowsAndLevel, ScoreLinesAndFallStepAfterTheLanding)
{
    const LevelCase& c = GetParam();
    GameState s = stateWithPiece(0, kUprightBar, 240, 400);
    // With 3 rows this fills 21, 22 and 23; with 0 it fills nothing and the bar lands without
    // completing a row.
    for (int r = 24 - c.rows; r <= 23; ++r) fillRow(s, r, 2, {13});
    s.lines = c.linesBefore;
    s.score = 500;

    const LandingOutcome outcome = landPiece(s);

    EXPECT_EQ(s.lines, c.linesBefore + c.rows);
    EXPECT_EQ(s.score, 500 + points(c.rows));
    EXPECT_EQ(s.fallStep, c.fallStep);
    Rows removed;
    // Removed rows are expected from top to bottom.
    for (int r = 24 - c.rows; r <= 23; ++r) removed.push_back(r);
    EXPECT_EQ(outcome.removedRows, removed);
    EXPECT_EQ(outcome.score, s.score);
}

// The cases sit on both sides of a hundred. 97 + 2 = 99 keeps step 2 while 98 + 3 = 101 gives 4,
// so the speed must come from the count after the landing. 99 with no rows stays at 2.
INSTANTIATE_TEST_SUITE_P(Cases, RowsAndLevel,
                         ::testing::Values(LevelCase{0, 0, 2}, LevelCase{0, 1, 2}, LevelCase{0, 2, 2},
                                           LevelCase{0, 3, 2}, LevelCase{0, 4, 2}, LevelCase{97, 2, 2},
                                           LevelCase{98, 3, 4}, LevelCase{99, 0, 2}, LevelCase{99, 1, 4},
                                           LevelCase{899, 1, 20}, LevelCase{999, 4, 22}, LevelCase{1999, 1, 42},
                                           LevelCase{10000, 0, 202}));

struct DamagedCase {
    const char* what;
    int x, y;
    std::vector<Cell> settled;  // code 7 blocks present before the landing
    std::vector<Cell> stamped;  // cells expected to receive the square's code
};

void PrintTo(const DamagedCase& d, std::ostream* os) { *os << d.what; }

class DamagedLanding : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedLanding, WritesOnlyIntoEmptyCellsOfTheOpenWell)
{
    const DamagedCase& d = GetParam();
    GameState s = stateWithPiece(1, kSquare, d.x, d.y);
    for (const Cell& c : d.settled) at(s, c.first, c.second) = 7;
    // The copy is taken after the settled blocks are placed and before the landing, so walls,
    // floor and settled blocks are all expected to survive.
    Playfield expected = s.board;
    for (const Cell& c : d.stamped) expected[playfieldIndex(c.first, c.second)] = 2;

    const LandingOutcome outcome = landPiece(s);

    EXPECT_EQ(s.board, expected) << d.what;
    EXPECT_EQ(outcome.removedRows, Rows{}) << d.what;
    EXPECT_EQ(outcome.score, 0) << d.what;
}

// Open cells are columns 1 to 13 and rows 0 to 23. At x 0 the square covers columns 0 and 1 and
// only column 1 takes blocks; at x 260 it covers 13 and 14 and only 13 does. At y 460 it covers
// rows 23 and 24, and the floor in row 24 stays. At x -40 or y 1000 no covered cell is on the
// board's open part, so nothing may be written.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedLanding,
    ::testing::Values(DamagedCase{"over the left wall", 0, 200, {}, {{1, 10}, {1, 11}}},
                      DamagedCase{"over the right wall and beyond", 260, 200, {}, {{13, 10}, {13, 11}}},
                      DamagedCase{"wholly right of the playfield", 280, 200, {}, {}},
                      DamagedCase{"wholly left of the playfield", -40, 200, {}, {}},
                      DamagedCase{"into the floor", 100, 460, {}, {{5, 23}, {6, 23}}},
                      DamagedCase{"below the playfield", 100, 1000, {}, {}},
                      DamagedCase{"over a settled block", 100, 200, {{5, 10}}, {{5, 11}, {6, 10}, {6, 11}}},
                      DamagedCase{
                          "between rows over a settled block", 100, 207, {{6, 11}}, {{5, 10}, {5, 11}, {6, 10}}}));

TEST(FindFullRow, TopmostRowWithAllThirteenOpenCellsHoldingBlocks)
{
    // The steps are applied in field order, filling first, so `cleared` and `walls` can punch
    // cells out of a full row. An expected -1 means no row is full.
    struct Case {
        const char* what;
        std::vector<int> fullRows;
        std::vector<Cell> cleared;  // cells then set back to -1
        std::vector<Cell> walls;    // cells then set to 0
        int expected;
    };
    // A block is a code above 0. A test for "not -1" would wrongly accept the case with the wall
    // code, and a search that stopped at the first holed row would miss row 10 in the last case.
    const std::vector<Case> cases = {
        {"fresh well", {}, {}, {}, -1},
        {"bottom row", {23}, {}, {}, 23},
        {"top row", {0}, {}, {}, 0},
        {"two rows, the upper first", {17, 5}, {}, {}, 5},
        {"a hole in column 1", {10}, {{1, 10}}, {}, -1},
        {"a hole in column 13", {10}, {{13, 10}}, {}, -1},
        {"a hole in the middle", {10}, {{7, 10}}, {}, -1},
        {"a wall code inside the row is no block", {10}, {}, {{7, 10}}, -1},
        {"a holed row above a full one", {9, 10}, {{4, 9}}, {}, 10},
    };
    for (const Case& c : cases) {
        GameState s;
        resetPlayfield(s);
        for (const int r : c.fullRows)
            for (int col = 1; col <= 13; ++col) at(s, col, r) = 1 + (col + r) % 8;
        for (const Cell& x : c.cleared) at(s, x.first, x.second) = -1;
        for (const Cell& x : c.walls) at(s, x.first, x.second) = 0;
        EXPECT_EQ(findFullRow(s), c.expected) << c.what;
    }

    GameState damaged;  // blocks written over the floor row are not looked at
    resetPlayfield(damaged);
    // Every open column of the floor row gets a block here, so the answer -1 shows that the search
    // ends at row 23.
    fillRow(damaged, 24, 3);
    EXPECT_EQ(findFullRow(damaged), -1);
}

// A board whose rows can all be told apart, holes included.
GameState patternedBoard()
{
    GameState s;
    resetPlayfield(s);
    // Codes repeat every 8 rows and holes every 3, so no two of the 24 rows are alike. For
    // example, column 9 of row 0 is a hole because 63 % 9 is 0, while column 1 gets 1 + 5 % 8 = 6.
    for (int r = 0; r <= 23; ++r)
        for (int c = 1; c <= 13; ++c) at(s, c, r) = (c * 7 + r * 3) % 9 == 0 ? -1 : 1 + (c * 5 + r * 11) % 8;
    return s;
}

// The removal is a rotation of rows 0 to `row`: for row 2, old row 1 goes to 2, old row 0 to 1 and
// old row 2 to 0. Nothing is emptied, so a caller that wants the row gone has to clear its cells
// as well.
TEST(RemoveRow, EveryRowAboveMovesDownOneAndTheRemovedContentEndsInRowZero)
{
    for (const int row : {1, 2, 12, 22, 23}) {
        GameState s = patternedBoard();
        // Nonzero counts show that removing a row does not touch the score or the row count.
        s.score = 77;
        s.lines = 3;
        const Playfield before = s.board;

        removeRow(s, row);

        Playfield expected = before;
        for (int c = 1; c <= 13; ++c) {
            // Reading from the untouched copy keeps the expected shift independent of the order in
            // which rows are written.
            for (int r = 1; r <= row; ++r) expected[playfieldIndex(c, r)] = before[playfieldIndex(c, r - 1)];
            expected[playfieldIndex(c, 0)] = before[playfieldIndex(c, row)];
        }
        EXPECT_EQ(s.board, expected) << "row " << row;
        EXPECT_EQ(s.score, 77);
        EXPECT_EQ(s.lines, 3);
    }
}

TEST(RemoveRow, RowsOutsideOneToTwentyThreeMoveNothing)
{
    // Row 0 has nothing above it, 24 is the floor, and the others lie off the board; each must
    // leave the whole board unchanged.
    for (const int row : {0, -1, -100, 24, 25, 1000}) {
        GameState s = patternedBoard();
        const Playfield before = s.board;
        removeRow(s, row);
        EXPECT_EQ(s.board, before) << "row " << row;
    }
}

TEST(AddRowScore, PointsPerLanding)
{
    for (int n = 0; n <= 4; ++n) {
        GameState s;
        s.score = 500;
        // Only the score changes here; the row count has to be raised separately by the landing.
        s.lines = 12;
        addRowScore(s, n);
        EXPECT_EQ(s.score, 500 + points(n)) << n << " rows";
        EXPECT_EQ(s.lines, 12);
    }
}

// A kept game may come back at the ceilings: the counts stop there instead of overflowing, and
// the score never passes what the rows can give.
TEST(LandPiece, RowsAndScoreStopAtTheirCeilings)
{
    struct Case {
        int linesBefore, scoreBefore, rows, lines, score;
    };
    // The two ceilings work independently. In the first case four rows take the count past its
    // limit, yet the score gets its full 70 points, from 100 below the ceiling to 30 below. In the
    // second, 70 points exceed the 10 left and the score stops at the ceiling.
    for (const Case& c : {Case{kMaxLines - 1, kMaxScore - 100, 4, kMaxLines, kMaxScore - 30},
                          Case{kMaxLines, kMaxScore - 10, 4, kMaxLines, kMaxScore},
                          Case{kMaxLines, kMaxScore, 1, kMaxLines, kMaxScore}}) {
        SCOPED_TRACE(std::to_string(c.linesBefore) + " rows, score " + std::to_string(c.scoreBefore));
        GameState s = stateWithPiece(0, kUprightBar, 240, 400);
        for (int r = 24 - c.rows; r <= 23; ++r) fillRow(s, r, 2, {13});
        s.lines = c.linesBefore;
        s.score = c.scoreBefore;
        const LandingOutcome outcome = landPiece(s);
        EXPECT_EQ(s.lines, c.lines);
        EXPECT_EQ(s.score, c.score);
        EXPECT_EQ(outcome.score, c.score);
    }
}

TEST(LevelFallStep, TwoMorePixelsPerHundredRows)
{
    // Both ends of each hundred are listed up to 999, where an off-by-one would show: 199 gives 2
    // * (1 + 1) = 4 and 200 gives 2 * (2 + 1) = 6.
    const std::vector<std::pair<int, int>> table = {
        {0, 2},    {99, 2},   {100, 4},  {199, 4},  {200, 6},   {299, 6},   {300, 8},     {399, 8},
        {400, 10}, {499, 10}, {500, 12}, {599, 12}, {600, 14},  {699, 14},  {700, 16},    {799, 16},
        {800, 18}, {899, 18}, {900, 20}, {999, 20}, {1000, 22}, {2000, 42}, {10000, 202}, {10099, 202},
    };
    for (const auto& [lines, step] : table) EXPECT_EQ(levelFallStep(lines), step) << lines << " lines";
}

struct SmallStep {
    int fallStep, fromY, toY;
    bool lands;
};

void PrintTo(const SmallStep& c, std::ostream* os) { *os << "step " << c.fallStep << " from y " << c.fromY; }

class SlowAdvance : public ::testing::TestWithParam<SmallStep> {};

// With steps below 20 the whole step is added even on landing, with no snap to a row: from 435 a
// step of 10 ends at 445.
TEST_P(SlowAdvance, AddsTheStepAndAnswersTheLandingTest)
{
    const SmallStep& c = GetParam();
    GameState s = stateWithPiece(1, kSquare, 100, c.fromY);
    s.fallStep = c.fallStep;
    EXPECT_EQ(advancePiece(s), c.lands);
    EXPECT_EQ(s.pieceY, c.toY);
    EXPECT_EQ(s.pieceX, 100);
    EXPECT_EQ(s.fallStep, c.fallStep);
}

// The square touches the floor from y 440 on, so 421 + 18 = 439 still falls and 421 + 19 = 440
// lands. From 440 a step of 2 still moves it to 442, because the step is added before the test.
INSTANTIATE_TEST_SUITE_P(Cases, SlowAdvance,
                         ::testing::Values(SmallStep{2, 0, 2, 0}, SmallStep{19, 0, 19, 0}, SmallStep{10, 10, 20, 0},
                                           SmallStep{18, 421, 439, 0}, SmallStep{19, 421, 440, 1},
                                           SmallStep{1, 439, 440, 1}, SmallStep{2, 438, 440, 1},
                                           SmallStep{10, 435, 445, 1}, SmallStep{2, 440, 442, 1},
                                           SmallStep{19, 440, 459, 1}));

// `restRow` is pieceY / 20, the row of the matrix's top edge, not that of the lowest block.
struct FallCase {
    const char* what;
    int kind;
    std::vector<int> cells;
    int x, fromY;
    std::vector<Cell> settled;
    int restRow;  // where a piece falling a few pixels at a time comes to rest
};

// A square on a block in row 12 covers rows 10 and 11, so it rests in row 10. The cross is stopped
// by its right arm, one row below its top: with the block in row 5 the arm rests in row 4 and the
// piece in row 3.
const std::vector<FallCase> kFallCases = {
    {"square onto the floor", 1, kSquare, 100, 0, {}, 22},
    {"square onto the floor from between rows", 1, kSquare, 100, 13, {}, 22},
    {"square already on the floor", 1, kSquare, 100, 440, {}, 22},
    {"square onto a settled block", 1, kSquare, 100, 0, {{5, 12}}, 10},
    {"square onto a thin ledge a long step would pass", 1, kSquare, 100, 0, {{6, 9}}, 7},
    {"square moved right above a settled block", 1, kSquare, 100, 200, {{5, 12}}, 10},
    {"square just above a settled block, between rows", 1, kSquare, 100, 181, {{5, 12}}, 10},
    {"upright bar onto a settled block", 0, kUprightBar, 100, 0, {{6, 15}}, 11},
    {"upright bar onto the floor", 0, kUprightBar, 100, 0, {}, 20},
    {"cross onto a block under its right arm", 5, {1, 5, 6, 7, 11}, 100, 0, {{7, 5}}, 3},
};

class FastAdvance : public ::testing::TestWithParam<int> {};

TEST_P(FastAdvance, StopsAtTheFirstContactInTheRowSmallStepsReach)
{
    const int step = GetParam();
    for (const FallCase& f : kFallCases) {
        GameState s = stateWithPiece(f.kind, f.cells, f.x, f.fromY);
        for (const Cell& c : f.settled) at(s, c.first, c.second) = 7;
        s.fallStep = step;
        int landed = 0;
        // The limit on calls turns a piece that never lands into a failure below instead of an
        // endless loop.
        for (int calls = 0; calls < 1000 && landed == 0; ++calls) {
            const int before = s.pieceY;
            landed = advancePiece(s);
            if (landed == 0) {
                // Until it lands, the piece must move by exactly one full step and never overlap
                // anything.
                ASSERT_EQ(s.pieceY, before + step) << f.what;
                ASSERT_FALSE(collides(s)) << f.what << " at y " << s.pieceY;
            } else {
                // The landing move may be cut short at the first contact, but it is at least one
                // pixel, even for a piece that was resting already.
                ASSERT_GT(s.pieceY, before) << f.what;
                ASSERT_LE(s.pieceY, before + step) << f.what;
            }
        }
        ASSERT_EQ(landed, 1) << f.what;
        EXPECT_TRUE(rests(s)) << f.what;
        // Rows are compared because the stopping pixel depends on the step: from 0, steps of 2
        // stop at 440 and steps of 19 at 456, both in row 22.
        EXPECT_EQ(s.pieceY / 20, f.restRow) << f.what << ", stopped at y " << s.pieceY;

        GameState resting = s;
        // The piece may stop some pixels into its row, so the overlap test is made at the row's
        // own pixel, as with 456 becoming 440.
        resting.pieceY = 20 * (s.pieceY / 20);
        EXPECT_FALSE(collides(resting)) << f.what << ", stopped at y " << s.pieceY;

        const Playfield before = s.board;
        const LandingOutcome outcome = landPiece(s);
        // The cell count below relies on this: a removed row would shift the board and change
        // unrelated cells.
        EXPECT_EQ(outcome.removedRows, Rows{}) << f.what;
        int changed = 0;
        for (int i = 0; i < kPlayfieldCells; ++i) {
            if (s.board[i] != before[i]) {
                ++changed;
                EXPECT_EQ(before[i], -1) << f.what << ": landing wrote over cell " << i;
            }
        }
        // A block that found its cell occupied would not be written, so a full count shows that
        // the whole piece was stamped.
        EXPECT_EQ(changed, static_cast<int>(f.cells.size())) << f.what;
    }
}

// The steps lie around one and two cell heights, where a plain addition could jump over a thin
// ledge; 1000 is more than the 480 pixels of the whole well.
INSTANTIATE_TEST_SUITE_P(Steps, FastAdvance, ::testing::Values(2, 10, 19, 20, 21, 38, 39, 40, 42, 100, 202, 1000));

// The landing shadow's row is where the drop puts the piece, for every fall of the table and for
// pieces that cannot fall at all; the state itself is left alone.
TEST(LandingRow, IsTheRowTheDropRestsIn)
{
    std::vector<FallCase> cases = kFallCases;
    cases.push_back({"upright bar resting on a stack, between rows", 0, kUprightBar, 100, 207, {{6, 15}}, 11});
    cases.push_back({"square wedged under a ledge it already touches", 1, kSquare, 100, 160, {{5, 10}, {6, 10}}, 8});
    cases.push_back({"bar lying at the bottom", 0, {0, 5, 10, 15}, 20, 460, {}, 23});
    for (const FallCase& f : cases) {
        GameState s = stateWithPiece(f.kind, f.cells, f.x, f.fromY);
        for (const Cell& c : f.settled) at(s, c.first, c.second) = 7;
        const GameState before = s;
        // The row is worked out without moving the piece or changing the board, which the next two
        // checks confirm.
        EXPECT_EQ(landingRow(s), f.restRow) << f.what;
        EXPECT_EQ(s.pieceY, before.pieceY) << f.what;
        EXPECT_EQ(s.board, before.board) << f.what;

        // The drop's own loop, as the flow's hard drop runs it.
        GameState dropped = s;
        dropped.fallStep = 10;
        // advancePiece moves the piece before it answers, so one that already rests must not enter
        // the loop.
        if (!rests(dropped))
            for (int calls = 0; calls < 1000 && !advancePiece(dropped); ++calls) {}
        EXPECT_EQ(dropped.pieceY / 20, landingRow(s)) << f.what;
    }
}

// The answer -1 cannot be mistaken for a row, since 0 is the top one. The second state has a kind
// but no cells, so a set kind alone does not give a landing row.
TEST(LandingRow, NoPieceOrOneWithoutCellsLandsNowhere)
{
    GameState none;
    resetPlayfield(none);
    EXPECT_EQ(landingRow(none), -1);
    GameState empty = stateWithPiece(2, {}, 100, 0);
    EXPECT_EQ(landingRow(empty), -1);
}

}  // namespace
