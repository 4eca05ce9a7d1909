// The playfield layout and the two collision tests, at and between row boundaries, against the
// walls, the floor, settled blocks and positions off the playfield.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "RulesTestSupport.h"
#include "game/Playfield.h"

using namespace klotzfall::game;

namespace {

TEST(GameState, ConstructionValues)
{
    const GameState s;
    EXPECT_FALSE(s.paused);
    EXPECT_EQ(s.board, GameState::filledPlayfield(-1));  // no walls until the first game starts
    EXPECT_EQ(s.current, GameState::filledMatrix(-1));
    EXPECT_EQ(s.next, GameState::filledMatrix(-1));
    EXPECT_EQ(s.currentKind, -1);
    EXPECT_EQ(s.nextKind, -1);
    EXPECT_EQ(s.fallStep, 2);
    EXPECT_EQ(s.lines, 0);
    EXPECT_EQ(s.score, 0);
    EXPECT_EQ(s.tilesetId, 130);
    EXPECT_EQ(s.gridHidden, 0);
    EXPECT_EQ(s.nextHidden, 0);
    EXPECT_EQ(s.soundMuted, 0);
    EXPECT_EQ(s.backgroundId, 151);
    EXPECT_EQ(s.themeId, 32788);
}

TEST(ResetPlayfield, WallsAndFloorAreCodeZeroAndTheWellIsEmpty)
{
    GameState s;
    s.board = GameState::filledPlayfield(5);  // leftovers of an earlier game
    resetPlayfield(s);

    int walls = 0;
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            const bool wall = c == 0 || c == 14 || r == 24;
            EXPECT_EQ(at(s, c, r), wall ? 0 : -1) << "cell (" << c << "," << r << ")";
            walls += wall ? 1 : 0;
        }
    }
    EXPECT_EQ(walls, 25 + 25 + 13);
}

TEST(ClearCurrentPiece, EmptiesTheMatrixAndKeepsKindsAndPosition)
{
    GameState s = stateWithPiece(5, {1, 5, 6, 7, 11}, 120, 47);
    s.nextKind = 2;
    s.next = matrixOf({1, 5, 6, 11}, 3);
    clearCurrentPiece(s);

    EXPECT_EQ(s.current, GameState::filledMatrix(-1));
    EXPECT_EQ(s.currentKind, 5);
    EXPECT_EQ(s.nextKind, 2);
    EXPECT_EQ(s.next, matrixOf({1, 5, 6, 11}, 3));
    EXPECT_EQ(s.pieceX, 120);
    EXPECT_EQ(s.pieceY, 47);
}

TEST(IsObstacle, WallsFloorBlocksAndOffPlayfieldPositions)
{
    GameState s;
    resetPlayfield(s);
    at(s, 7, 10) = 3;
    at(s, 8, 10) = 8;

    struct Case {
        int c, r;
        bool obstacle;
    };
    const std::vector<Case> cases = {
        {0, 0, true},  {14, 0, true},  {0, 24, true},      {14, 24, true},  {7, 24, true}, {7, 10, true},
        {8, 10, true}, {6, 10, false}, {1, 0, false},      {13, 23, false}, {-1, 5, true}, {15, 5, true},
        {5, -1, true}, {5, 25, true},  {-100, -100, true}, {1000, 3, true},
    };
    for (const Case& k : cases) EXPECT_EQ(isObstacle(s.board, k.c, k.r), k.obstacle) << "(" << k.c << "," << k.r << ")";

    // Off the playfield stays an obstacle even when the playfield itself holds no walls.
    const Playfield empty = GameState::filledPlayfield(-1);
    EXPECT_FALSE(isObstacle(empty, 0, 0));
    EXPECT_FALSE(isObstacle(empty, 14, 24));
    EXPECT_TRUE(isObstacle(empty, -1, 0));
    EXPECT_TRUE(isObstacle(empty, 15, 0));
    EXPECT_TRUE(isObstacle(empty, 0, -1));
    EXPECT_TRUE(isObstacle(empty, 14, 25));
}

// One block at matrix cell (j, k) and one settled block: which rows each test looks at.
struct ProbeCase {
    int j, k;      // the piece's only block
    int x, y;      // pieceX, pieceY
    int oc, orow;  // the settled block
    bool rests, collides;
};

std::string describe(const ProbeCase& p)
{
    return "block (" + std::to_string(p.j) + "," + std::to_string(p.k) + ") at " + std::to_string(p.x) + "," +
           std::to_string(p.y) + " obstacle (" + std::to_string(p.oc) + "," + std::to_string(p.orow) + ")";
}

void PrintTo(const ProbeCase& p, std::ostream* os) { *os << describe(p); }

class RowsExamined : public ::testing::TestWithParam<ProbeCase> {};

TEST_P(RowsExamined, LandingLooksOneRowBelowTheTopEdgeRowPlacementAtTheRowsCovered)
{
    const ProbeCase& p = GetParam();
    GameState s = stateWithPiece(2, {matrixIndex(p.j, p.k)}, p.x, p.y);
    at(s, p.oc, p.orow) = 4;
    EXPECT_EQ(rests(s), p.rests) << describe(p);
    EXPECT_EQ(collides(s), p.collides) << describe(p);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, RowsExamined,
                         ::testing::Values(
                             // pieceY 0: placement row k only, landing row k + 1.
                             ProbeCase{0, 0, 100, 0, 5, 0, 0, 1}, ProbeCase{0, 0, 100, 0, 5, 1, 1, 0},
                             ProbeCase{0, 0, 100, 0, 5, 2, 0, 0}, ProbeCase{0, 3, 100, 0, 5, 3, 0, 1},
                             ProbeCase{0, 3, 100, 0, 5, 4, 1, 0}, ProbeCase{0, 3, 100, 0, 5, 5, 0, 0},
                             ProbeCase{0, 3, 100, 0, 5, 2, 0, 0},
                             // pieceY 30 (r 1, d 10): placement rows 1 + k and 2 + k, landing row 2 + k.
                             ProbeCase{1, 2, 80, 30, 5, 2, 0, 0}, ProbeCase{1, 2, 80, 30, 5, 3, 0, 1},
                             ProbeCase{1, 2, 80, 30, 5, 4, 1, 1}, ProbeCase{1, 2, 80, 30, 5, 5, 0, 0},
                             // pieceY 40 (r 2, d 0): placement row 2 + k only, landing row 3 + k.
                             ProbeCase{0, 1, 100, 40, 5, 2, 0, 0}, ProbeCase{0, 1, 100, 40, 5, 3, 0, 1},
                             ProbeCase{0, 1, 100, 40, 5, 4, 1, 0}, ProbeCase{0, 1, 100, 40, 5, 5, 0, 0},
                             // Just before and just after a boundary.
                             ProbeCase{0, 0, 100, 19, 5, 0, 0, 1}, ProbeCase{0, 0, 100, 19, 5, 1, 1, 1},
                             ProbeCase{0, 0, 100, 19, 5, 2, 0, 0}, ProbeCase{0, 0, 100, 20, 5, 0, 0, 0},
                             ProbeCase{0, 0, 100, 20, 5, 1, 0, 1}, ProbeCase{0, 0, 100, 20, 5, 2, 1, 0},
                             ProbeCase{0, 0, 100, 21, 5, 2, 1, 1},
                             // A block in the neighbouring column is not in the way.
                             ProbeCase{0, 0, 100, 30, 4, 2, 0, 0}, ProbeCase{0, 0, 100, 30, 6, 1, 0, 0}));

struct WallCase {
    const char* what;
    std::vector<int> cells;
    int x, y;
    bool rests, collides;
};

void PrintTo(const WallCase& w, std::ostream* os) { *os << w.what; }

class AgainstWallsAndFloor : public ::testing::TestWithParam<WallCase> {};

TEST_P(AgainstWallsAndFloor, OnAFreshWell)
{
    const WallCase& w = GetParam();
    GameState s;
    resetPlayfield(s);
    s.current = GameState::filledMatrix(-1);
    for (const int i : w.cells) s.current[i] = 1;
    s.currentKind = 0;
    s.pieceX = w.x;
    s.pieceY = w.y;
    EXPECT_EQ(rests(s), w.rests) << w.what;
    EXPECT_EQ(collides(s), w.collides) << w.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AgainstWallsAndFloor,
    ::testing::Values(WallCase{"lying bar over columns 11..14 hits the right wall", {0, 5, 10, 15}, 220, 0, 1, 1},
                      WallCase{"lying bar over columns 10..13 fits", {0, 5, 10, 15}, 200, 0, 0, 0},
                      WallCase{"lying bar over columns 10..13 between rows", {0, 5, 10, 15}, 200, 13, 0, 0},
                      WallCase{"matrix column 0 over the left wall", {0}, 0, 100, 1, 1},
                      WallCase{"matrix column 1 next to the left wall", {5}, 0, 100, 0, 0},
                      WallCase{"matrix column 1 over the left wall", {5}, -20, 100, 1, 1},
                      WallCase{"block in row 23 rests on the floor", {0}, 100, 460, 1, 0},
                      WallCase{"block in row 23 via matrix row 3", {3}, 100, 400, 1, 0},
                      WallCase{"block in row 22, floor two rows down", {0}, 100, 440, 0, 0},
                      WallCase{"block straddling rows 22 and 23", {0}, 100, 450, 0, 0},
                      WallCase{"block straddling rows 23 and 24 overlaps the floor", {0}, 100, 461, 1, 1},
                      WallCase{"block in the floor row", {0}, 100, 480, 1, 1},
                      WallCase{"empty matrix cells over the wall are ignored", {0}, 260, 100, 0, 0}));

TEST(CollisionTests, AnEmptyPieceNeverCollides)
{
    GameState s;  // all -1 matrix, as at construction
    for (const CellCode fill : {-1, 0, 6}) {
        s.board = GameState::filledPlayfield(fill);
        for (const int x : {-40, 0, 60, 280, 400}) {
            for (const int y : {0, 13, 460, 480, 999}) {
                s.pieceX = x;
                s.pieceY = y;
                EXPECT_FALSE(rests(s)) << fill << " " << x << "," << y;
                EXPECT_FALSE(collides(s)) << fill << " " << x << "," << y;
            }
        }
    }
}

TEST(CollisionTests, PositionsOffThePlayfieldAreObstaclesWithoutAnyWalls)
{
    GameState s;  // a playfield of all -1: only the edge of the grid can stop the piece
    s.current = matrixOf({0}, 1);

    s.pieceX = 280;  // column 14, the last one
    s.pieceY = 0;
    EXPECT_FALSE(collides(s));
    s.current = matrixOf({5}, 1);  // column 15
    EXPECT_TRUE(collides(s));
    s.pieceX = -40;  // matrix column 1 over column -1
    EXPECT_TRUE(collides(s));
    EXPECT_TRUE(rests(s));
    s.pieceX = -20;  // matrix column 1 over column 0, which holds no wall here
    EXPECT_FALSE(collides(s));
    EXPECT_FALSE(rests(s));

    s.current = matrixOf({0}, 1);
    s.pieceX = 100;
    s.pieceY = 480;  // row 24, the last one, empty here; the landing test looks at row 25
    EXPECT_FALSE(collides(s));
    EXPECT_TRUE(rests(s));
    s.pieceY = 481;  // straddles rows 24 and 25
    EXPECT_TRUE(collides(s));
    s.pieceY = 460;
    EXPECT_FALSE(rests(s));
}

TEST(CollisionTests, EveryBlockOfAPieceIsTestedNotOnlyTheFirst)
{
    // Kind 5, the cross, at the spawn position with one settled block under each arm in turn.
    const std::vector<std::pair<int, int>> below = {{3, 2}, {4, 3}, {5, 2}};
    for (const auto& [c, r] : below) {
        GameState s = stateWithPiece(5, {1, 5, 6, 7, 11}, 60, 0);
        EXPECT_FALSE(rests(s));
        at(s, c, r) = 2;
        EXPECT_TRUE(rests(s)) << c << "," << r;
        EXPECT_FALSE(collides(s)) << c << "," << r;
        s.pieceY = 5;  // now each arm straddles the row of its settled block
        EXPECT_TRUE(collides(s)) << c << "," << r;
    }
}

}  // namespace
