// Every orientation of every kind, the turn cycles, and turns refused by the walls, the floor and
// settled blocks, which must leave the piece exactly as it was.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "RulesTestSupport.h"
#include "game/Rotation.h"

using namespace klotzfall::game;

namespace {

using Cell = std::pair<int, int>;

// Cells are matrix indices, 5 * column + row, so 7 is matrix column 1, row 2. rotatePiece goes
// from cycle[o] to cycle[(o + 1) % n] and rotatePieceBack the other way, so the one table serves
// both directions.
struct TurningKind {
    int kind;
    std::vector<std::vector<int>> cycle;  // orientations in turning order, starting at the spawn one
};

// The bar goes from row 0 of matrix columns 0 to 3 to rows 0 to 3 of matrix column 1, and its
// second turn leads back. Kinds 1 and 5 are left out because they do not turn;
// SquareCrossAndUnknownKindsNeverChange covers them.
const std::vector<TurningKind> kTurningKinds = {
    {0, {{0, 5, 10, 15}, {5, 6, 7, 8}}},
    {2, {{1, 5, 6, 11}, {5, 6, 7, 11}, {1, 6, 7, 11}, {1, 5, 6, 7}}},
    {3, {{0, 5, 6, 11}, {1, 2, 5, 6}}},
    {4, {{1, 5, 6, 10}, {0, 1, 6, 7}}},
    {6, {{0, 1, 2, 5}, {0, 5, 10, 11}, {2, 5, 6, 7}, {0, 1, 6, 11}}},
    {7, {{0, 5, 6, 7}, {1, 6, 10, 11}, {0, 1, 2, 7}, {0, 1, 5, 10}}},
};

// Gives the full matrix that s.current must equal, so a leftover block outside the listed cells
// fails the comparison as well. The order of the indices does not matter. Blocks hold kind + 1:
// kind 2 fills its cells with 3.
PieceMatrix orientation(int kind, const std::vector<int>& cells)
{
    PieceMatrix m = GameState::filledMatrix(-1);
    for (const int i : cells) m[i] = kind + 1;
    return m;
}

// Playfield cells an orientation occupies at (x, y): two rows per block between boundaries.
std::set<Cell> covered(const std::vector<int>& cells, int x, int y)
{
    // At (100, 107) index 0 lies in column 5 and covers rows 5 and 6. The set drops doubles, since
    // the lower row of one block can be the upper row of the one beneath. x has to be a multiple
    // of 20, as no second column is added.
    std::set<Cell> out;
    for (const int i : cells) {
        const int c = x / 20 + i / 5;
        const int r = y / 20 + i % 5;
        out.insert({c, r});
        if (y % 20 != 0) out.insert({c, r + 1});
    }
    return out;
}

TEST(RotatePiece, EachOrientationTurnsToTheNextOfItsCycle)
{
    for (const TurningKind& t : kTurningKinds) {
        const int n = static_cast<int>(t.cycle.size());
        for (int o = 0; o < n; ++o) {
            // 100 lies on a row boundary and 107 between two, where every block takes up two rows.
            // The well is empty and its walls are out of reach, so no turn is refused.
            for (const int y : {100, 107}) {
                GameState s = stateWithPiece(t.kind, t.cycle[o], 100, y);
                rotatePiece(s);
                EXPECT_EQ(s.current, orientation(t.kind, t.cycle[(o + 1) % n]))
                    << "kind " << t.kind << " from orientation " << o << " at y " << y;
                EXPECT_EQ(s.pieceX, 100);
                EXPECT_EQ(s.pieceY, y);
                EXPECT_EQ(s.currentKind, t.kind);
            }
        }
    }
}

TEST(RotatePiece, AFullCycleGivesBackTheStartingCells)
{
    for (const TurningKind& t : kTurningKinds) {
        GameState s = stateWithPiece(t.kind, t.cycle[0], 120, 213);
        const PieceMatrix start = s.current;
        // The expected lengths are written out apart from the table, so an orientation missing
        // there is caught here. The check inside the loop makes sure that the start does not come
        // back early.
        const int calls = t.kind == 0 || t.kind == 3 || t.kind == 4 ? 2 : 4;
        ASSERT_EQ(static_cast<int>(t.cycle.size()), calls);
        for (int i = 1; i <= calls; ++i) {
            rotatePiece(s);
            if (i < calls) {
                EXPECT_NE(s.current, start) << "kind " << t.kind << " after " << i;
            }
        }
        EXPECT_EQ(s.current, start) << "kind " << t.kind;
    }
}

// Turning back walks each kind's cycle the other way round: one turn back and one turn give back
// the start, in either order, at any height.
TEST(RotatePieceBack, EachOrientationTurnsBackToTheOneBeforeIt)
{
    for (const TurningKind& t : kTurningKinds) {
        const int n = static_cast<int>(t.cycle.size());
        for (int o = 0; o < n; ++o) {
            for (const int y : {100, 107}) {
                GameState s = stateWithPiece(t.kind, t.cycle[o], 100, y);
                const PieceMatrix start = s.current;
                rotatePieceBack(s);
                // Adding n keeps the index from going negative: orientation 0 of 4 looks up (0 + 4
                // - 1) % 4 = 3.
                EXPECT_EQ(s.current, orientation(t.kind, t.cycle[(o + n - 1) % n]))
                    << "kind " << t.kind << " from orientation " << o << " at y " << y;
                EXPECT_EQ(s.pieceX, 100);
                EXPECT_EQ(s.pieceY, y);
                rotatePiece(s);
                EXPECT_EQ(s.current, start) << "kind " << t.kind << " turned back and on from " << o;
                rotatePiece(s);
                rotatePieceBack(s);
                EXPECT_EQ(s.current, start) << "kind " << t.kind << " turned on and back from " << o;
            }
        }
    }
}

TEST(RotatePieceBack, ASettledBlockUnderAnyNewCellRefusesTheTurn)
{
    for (const TurningKind& t : kTurningKinds) {
        const int n = static_cast<int>(t.cycle.size());
        for (int o = 0; o < n; ++o) {
            const std::set<Cell> before = covered(t.cycle[o], 100, 207);
            for (const Cell& cell : covered(t.cycle[(o + n - 1) % n], 100, 207)) {
                // A settled block on a cell the piece covers already would overlap it before the
                // turn, which is not the case under test. For the lying bar at y 207, in rows 10
                // and 11, that leaves (6,12), (6,13) and (6,14) of the upright one.
                if (before.count(cell)) continue;
                // Built anew for each cell so that exactly one settled block stands in the way,
                // and a refusal can only come from that cell.
                GameState s = stateWithPiece(t.kind, t.cycle[o], 100, 207);
                at(s, cell.first, cell.second) = 3;
                const PieceMatrix start = s.current;
                rotatePieceBack(s);
                EXPECT_EQ(s.current, start) << "kind " << t.kind << " orientation " << o << " block (" << cell.first
                                            << "," << cell.second << ")";
            }
        }
    }
}

TEST(RotatePiece, BarAtTheSpawnPositionStandsUpInColumnFourAndLiesBackDown)
{
    GameState s = stateWithPiece(0, {0, 5, 10, 15}, 60, 0);
    rotatePiece(s);
    // x 60 is column 3, so matrix column j lands in column 3 + j and the bar, upright in matrix
    // column 1, stands in column 4. y 0 makes matrix rows and playfield rows the same.
    std::set<Cell> upright;
    for (int j = 0; j < 5; ++j)
        for (int k = 0; k < 5; ++k)
            if (s.current[matrixIndex(j, k)] == 1) upright.insert({3 + j, k});
    EXPECT_EQ(upright, (std::set<Cell>{{4, 0}, {4, 1}, {4, 2}, {4, 3}}));
    rotatePiece(s);
    EXPECT_EQ(s.current, orientation(0, {0, 5, 10, 15}));
}

TEST(RotatePiece, SquareCrossAndUnknownKindsNeverChange)
{
    struct Fixed {
        int kind;
        std::vector<int> cells;
        CellCode code;
    };
    // The last three have the cells of kinds 0, 2 and 6, which would turn under their own kind.
    // This shows that currentKind decides on the turn, not the shape or the code in the cells.
    const std::vector<Fixed> fixed = {
        {1, {0, 1, 5, 6}, 2},  {5, {1, 5, 6, 7, 11}, 6}, {-1, {0, 5, 10, 15}, 1},
        {8, {1, 5, 6, 11}, 3}, {100, {0, 1, 2, 5}, 7},
    };
    for (const Fixed& f : fixed) {
        // In the free well nothing is in the way, so an unchanged piece shows that its kind does
        // not turn rather than that the turn was refused.
        for (const bool packed : {false, true}) {
            GameState s;
            resetPlayfield(s);
            s.current = GameState::filledMatrix(-1);
            for (const int i : f.cells) s.current[i] = f.code;
            s.currentKind = f.kind;
            s.pieceX = 100;
            s.pieceY = 200;
            if (packed) {  // every free cell around the piece is taken
                const std::set<Cell> own = covered(f.cells, 100, 200);
                for (int c = 1; c <= 13; ++c)
                    for (int r = 0; r <= 23; ++r)
                        if (!own.count({c, r})) at(s, c, r) = 4;
            }
            const PieceMatrix before = s.current;
            rotatePiece(s);
            EXPECT_EQ(s.current, before) << "kind " << f.kind << (packed ? " packed" : " free");
            EXPECT_EQ(s.pieceX, 100);
            EXPECT_EQ(s.pieceY, 200);
        }
    }
}

// One call of turn on a piece at (x, y). The last member is a function pointer with rotatePiece as
// default, so the entries of the second suite name rotatePieceBack and go through the same test
// body.
struct EdgeCase {
    const char* what;
    int kind;
    std::vector<int> cells;
    int x, y;
    std::vector<Cell> blocks;   // settled blocks put in the well first
    std::vector<int> turnedTo;  // the orientation expected after the call; empty when refused
    void (*turn)(GameState&) = rotatePiece;
};

void PrintTo(const EdgeCase& e, std::ostream* os) { *os << e.what; }

class TurnAtTheEdges : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(TurnAtTheEdges, TurnsOrIsRefusedWithoutTrace)
{
    const EdgeCase& e = GetParam();
    GameState s = stateWithPiece(e.kind, e.cells, e.x, e.y);
    for (const Cell& b : e.blocks) at(s, b.first, b.second) = 5;
    // Taken after the blocks are set, so the board comparison at the end shows that the call
    // neither added nor removed any, be the turn kept or refused.
    const GameState before = s;
    e.turn(s);
    EXPECT_EQ(s.current, e.turnedTo.empty() ? before.current : orientation(e.kind, e.turnedTo)) << e.what;
    EXPECT_EQ(s.pieceX, before.pieceX) << e.what;
    EXPECT_EQ(s.pieceY, before.pieceY) << e.what;
    EXPECT_EQ(s.board, before.board) << e.what;
}

// At x 240 lying down would need columns 12 to 15 and at x 220 columns 11 to 14, both over the
// wall in column 14; x 200 needs 10 to 13 and fits. Standing at y 400 takes rows 20 to 23, but y
// 401 adds floor row 24. At y 30 the upright bar covers rows 1 to 5 and meets the block in row 5;
// at y 20 it covers only 1 to 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, TurnAtTheEdges,
    ::testing::Values(
        EdgeCase{"upright bar in column 13 cannot lie down over the right wall", 0, {5, 6, 7, 8}, 240, 100, {}, {}},
        EdgeCase{"upright bar in column 12 would also lie over the right wall", 0, {5, 6, 7, 8}, 220, 100, {}, {}},
        EdgeCase{
            "upright bar in column 11 lies down in columns 10 to 13", 0, {5, 6, 7, 8}, 200, 100, {}, {0, 5, 10, 15}},
        EdgeCase{"upright bar in column 1 cannot lie down over the left wall", 0, {5, 6, 7, 8}, 0, 100, {}, {}},
        EdgeCase{"upright bar in column 2 lies down in columns 1 to 4", 0, {5, 6, 7, 8}, 20, 100, {}, {0, 5, 10, 15}},
        EdgeCase{"lying bar in row 22 cannot stand into the floor", 0, {0, 5, 10, 15}, 100, 440, {}, {}},
        EdgeCase{"lying bar in row 21 cannot stand into the floor", 0, {0, 5, 10, 15}, 100, 420, {}, {}},
        EdgeCase{"lying bar in row 20 stands in rows 20 to 23", 0, {0, 5, 10, 15}, 100, 400, {}, {5, 6, 7, 8}},
        EdgeCase{"lying bar just below row 20 would reach the floor", 0, {0, 5, 10, 15}, 100, 401, {}, {}},
        EdgeCase{"tee in orientation 1 by the left wall", 2, {5, 6, 7, 11}, 0, 100, {}, {}},
        EdgeCase{"tee in orientation 1 one column in", 2, {5, 6, 7, 11}, 20, 100, {}, {1, 6, 7, 11}},
        EdgeCase{"settled block in the lower of two rows refuses", 0, {0, 5, 10, 15}, 100, 30, {{6, 5}}, {}},
        EdgeCase{"the same block on a row boundary is not covered", 0, {0, 5, 10, 15}, 100, 20, {{6, 5}}, {5, 6, 7, 8}},
        EdgeCase{"settled block on the first covered row refuses", 0, {0, 5, 10, 15}, 100, 20, {{6, 2}}, {}},
        EdgeCase{"tee in row 22 cannot point down into the floor", 2, {1, 5, 6, 11}, 100, 440, {}, {}}));

// The other way, by the same test of fit.
INSTANTIATE_TEST_SUITE_P(
    Back, TurnAtTheEdges,
    ::testing::Values(
        EdgeCase{"tee by the left wall cannot turn back into it", 2, {5, 6, 7, 11}, 0, 100, {}, {}, rotatePieceBack},
        EdgeCase{"tee one column in turns back", 2, {5, 6, 7, 11}, 20, 100, {}, {1, 5, 6, 11}, rotatePieceBack},
        EdgeCase{"upright bar in column 13 cannot lie down over the right wall",
                 0,
                 {5, 6, 7, 8},
                 240,
                 100,
                 {},
                 {},
                 rotatePieceBack},
        EdgeCase{"hook by the right wall cannot turn back into it", 6, {2, 5, 6, 7}, 240, 100, {}, {}, rotatePieceBack},
        EdgeCase{"hook one column from the right wall turns back",
                 6,
                 {2, 5, 6, 7},
                 220,
                 100,
                 {},
                 {0, 5, 10, 11},
                 rotatePieceBack},
        EdgeCase{"hook at the floor cannot turn back into it", 6, {0, 5, 10, 11}, 100, 440, {}, {}, rotatePieceBack},
        EdgeCase{"settled block under a new cell refuses", 7, {1, 6, 10, 11}, 100, 100, {{6, 7}}, {}, rotatePieceBack},
        EdgeCase{"settled block in the lower of two rows refuses",
                 0,
                 {0, 5, 10, 15},
                 100,
                 30,
                 {{6, 5}},
                 {},
                 rotatePieceBack},
        EdgeCase{"cells of no orientation stay as they are", 2, {0, 1, 2, 3}, 100, 100, {}, {}, rotatePieceBack}));

TEST(RotatePiece, ASettledBlockUnderAnyNewCellRefusesTheTurn)
{
    for (const TurningKind& t : kTurningKinds) {
        const int n = static_cast<int>(t.cycle.size());
        for (int o = 0; o < n; ++o) {
            // At 200 the turned bar newly covers rows 11 to 13 of column 6, at 207 rows 12 to 14,
            // so the test of fit is tried with one row per block and with two.
            for (const int y : {200, 207}) {
                const std::set<Cell> before = covered(t.cycle[o], 100, y);
                const std::set<Cell> after = covered(t.cycle[(o + 1) % n], 100, y);
                for (const Cell& cell : after) {
                    if (before.count(cell)) continue;  // the piece itself is there
                    GameState s = stateWithPiece(t.kind, t.cycle[o], 100, y);
                    at(s, cell.first, cell.second) = 3;
                    const PieceMatrix start = s.current;
                    rotatePiece(s);
                    EXPECT_EQ(s.current, start) << "kind " << t.kind << " orientation " << o << " y " << y << " block ("
                                                << cell.first << "," << cell.second << ")";
                    // A refused turn must not nudge the piece aside or upwards to make room.
                    EXPECT_EQ(s.pieceX, 100);
                    EXPECT_EQ(s.pieceY, y);
                }
            }
        }
    }
}

}  // namespace
