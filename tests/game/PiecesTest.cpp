// The eight spawn orientations, the seeded kind generator, SpawnPiece's promotion of the preview
// piece and its game-over test at the spawn position.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "RulesTestSupport.h"
#include "game/Pieces.h"

using namespace klotzfall::game;

namespace {

using Cell = std::pair<int, int>;  // (column, row)

// Element i of the 5x5 matrix is column i / 5, row i % 5. The spawn position puts matrix column 0
// over playfield column 3, so element 11 (column 2, row 1) covers cell (5, 1). Keep cells in
// ascending order: the orientation test compares it with a sorted list.
struct KindRow {
    std::vector<int> cells;        // matrix elements holding the code
    std::vector<Cell> spawnCells;  // playfield cells covered at the spawn position
};

// The piece table: kind k is row k, code k + 1.
const std::array<KindRow, 8> kKinds = {{
    {{0, 5, 10, 15}, {{3, 0}, {4, 0}, {5, 0}, {6, 0}}},
    {{0, 1, 5, 6}, {{3, 0}, {3, 1}, {4, 0}, {4, 1}}},
    {{1, 5, 6, 11}, {{3, 1}, {4, 0}, {4, 1}, {5, 1}}},
    {{0, 5, 6, 11}, {{3, 0}, {4, 0}, {4, 1}, {5, 1}}},
    {{1, 5, 6, 10}, {{3, 1}, {4, 0}, {4, 1}, {5, 0}}},
    {{1, 5, 6, 7, 11}, {{3, 1}, {4, 0}, {4, 1}, {4, 2}, {5, 1}}},
    {{0, 1, 2, 5}, {{3, 0}, {3, 1}, {3, 2}, {4, 0}}},
    {{0, 5, 6, 7}, {{3, 0}, {4, 0}, {4, 1}, {4, 2}}},
}};

// A tick count whose draw gives kind k.
constexpr std::array<std::uint32_t, 8> kSeedForKind = {3, 1, 6, 4, 9, 2, 0, 10};

// Builds the expected matrix from kKinds and not through writeOrientation, so an error in the
// game's own table or writer can't cancel itself out. Occupied elements hold kind + 1, the rest
// -1; kind must be 0 to 7.
PieceMatrix spawnMatrix(int kind)
{
    PieceMatrix m = GameState::filledMatrix(-1);
    for (const int i : kKinds[kind].cells) m[i] = kind + 1;
    return m;
}

// The playfield cells the falling piece covers, from its matrix and position.
std::set<Cell> coveredCells(const GameState& s)
{
    std::set<Cell> out;
    // The divisions give the top-left cell only when the piece sits exactly on a cell boundary, as
    // at spawn: 60 / 20 is column 3. Between rows a block would also reach into the row below,
    // which isn't counted here.
    for (int j = 0; j < 5; ++j)
        for (int k = 0; k < 5; ++k)
            if (s.current[matrixIndex(j, k)] >= 0) out.insert({s.pieceX / 20 + j, s.pieceY / 20 + k});
    return out;
}

TEST(DrawPieceKind, KnownDraws)
{
    struct Draw {
        std::uint32_t seed;
        PieceKind kind;
    };
    // v = ((seed * 214013 + 2531011) mod 2^32 >> 16) & 32767; kind = v mod 8.
    const std::vector<Draw> draws = {
        {0, 6},            // v 38
        {1, 1},            // v 41
        {1000, 0},         // v 3304
        {4294967295u, 3},  // v 35
        {65536, 3},        // v 17443
        {123456789, 3},    // v 13259
        {2147483647u, 3},  // v 35
        {2147483648u, 6},  // v 38
        {3000000000u, 5},  // v 23213
    };
    for (const Draw& d : draws) EXPECT_EQ(drawPieceKind(d.seed), d.kind) << "seed " << d.seed;
    // The spawn tests pick their previews through these seeds, so a wrong entry shows here first.
    // Seed 3 gives 3173050, shifted right by 16 that is 48, and 48 mod 8 is kind 0.
    for (int kind = 0; kind < 8; ++kind) EXPECT_EQ(drawPieceKind(kSeedForKind[kind]), kind);
}

TEST(SpawnOrientations, MatchThePieceTable)
{
    for (int kind = 0; kind < 8; ++kind) {
        std::vector<int> used;
        // Negative entries mark unused slots, as kinds have four or five blocks. Sorting
        // afterwards makes the order within the orientation irrelevant.
        for (const int i : kSpawnOrientations[kind].cells)
            if (i >= 0) used.push_back(i);
        std::sort(used.begin(), used.end());
        EXPECT_EQ(used, kKinds[kind].cells) << "kind " << kind;

        PieceMatrix m = GameState::filledMatrix(-1);
        writeOrientation(m, kSpawnOrientations[kind], kind);
        EXPECT_EQ(m, spawnMatrix(kind)) << "kind " << kind;
    }
}

class SpawnOfKind : public ::testing::TestWithParam<int> {};

TEST_P(SpawnOfKind, PromotesThePreviewToTheSpawnPositionAndDrawsANewPreview)
{
    const int kind = GetParam();
    const int drawn = (kind + 3) % 8;
    GameState s;
    resetPlayfield(s);
    s.current = spawnMatrix(5);
    s.currentKind = 5;
    s.next = spawnMatrix(kind);
    s.nextKind = kind;
    s.pieceX = 200;
    s.pieceY = 333;

    const SpawnOutcome outcome = spawnPiece(s, kSeedForKind[drawn]);

    EXPECT_EQ(outcome.nextKind, drawn);
    EXPECT_FALSE(outcome.gameOver);
    EXPECT_EQ(s.current, spawnMatrix(kind));
    EXPECT_EQ(s.currentKind, kind);
    EXPECT_EQ(s.next, spawnMatrix(drawn));
    EXPECT_EQ(s.nextKind, drawn);
    EXPECT_EQ(s.pieceX, 60);
    EXPECT_EQ(s.pieceY, 0);
    const std::set<Cell> expected(kKinds[kind].spawnCells.begin(), kKinds[kind].spawnCells.end());
    EXPECT_EQ(coveredCells(s), expected);
}

// Range excludes its end, so this runs kinds 0 to 7.
INSTANTIATE_TEST_SUITE_P(AllKinds, SpawnOfKind, ::testing::Range(0, 8));

TEST(SpawnPiece, FirstSpawnAfterConstructionPromotesTheEmptyMatrix)
{
    GameState s;  // as constructed: no walls yet, no pieces
    const SpawnOutcome outcome = spawnPiece(s, 1000);
    EXPECT_FALSE(outcome.gameOver) << "the empty matrix rests on nothing";

    EXPECT_EQ(s.current, GameState::filledMatrix(-1));
    EXPECT_EQ(s.currentKind, -1);
    EXPECT_EQ(s.next, spawnMatrix(0));
    EXPECT_EQ(s.nextKind, 0);
    EXPECT_EQ(s.pieceX, 60);
    EXPECT_EQ(s.pieceY, 0);
}

TEST(SpawnPiece, TheTwoSpawnsOfAGameStartLeaveTwoRealPieces)
{
    GameState s;
    resetPlayfield(s);
    EXPECT_FALSE(spawnPiece(s, 3).gameOver);
    EXPECT_FALSE(spawnPiece(s, 103).gameOver);

    EXPECT_EQ(s.currentKind, 0);
    EXPECT_EQ(s.current, spawnMatrix(0));
    EXPECT_EQ(s.nextKind, 6);
    EXPECT_EQ(s.next, spawnMatrix(6));
    EXPECT_EQ(s.pieceX, 60);
    EXPECT_EQ(s.pieceY, 0);
}

// Spawns `kind` from the preview onto a fresh well holding one settled block; the drawn preview is
// another kind so a test of the wrong piece shows.
bool spawnEndsGame(int kind, std::optional<Cell> block, std::vector<Cell> more = {})
{
    GameState s;
    resetPlayfield(s);
    if (block) more.push_back(*block);
    for (const Cell& c : more) at(s, c.first, c.second) = 2;
    s.next = spawnMatrix(kind);
    s.nextKind = kind;
    return spawnPiece(s, kSeedForKind[(kind + 1) % 8]).gameOver;
}

TEST(SpawnGameOver, EndsExactlyWhenACellBelowABlockIsOccupied)
{
    for (int kind = 0; kind < 8; ++kind) {
        // Each spawn cell moved down one row. For pieces with stacked blocks this includes cells
        // the piece itself covers: kind 1 has blocks at (3, 0) and (3, 1), so a settled block at
        // (3, 1) ends the game but one at (3, 0) doesn't.
        std::set<Cell> below;
        for (const Cell& c : kKinds[kind].spawnCells) below.insert({c.first, c.second + 1});
        EXPECT_FALSE(spawnEndsGame(kind, std::nullopt)) << "kind " << kind;
        // Columns 1 to 13 are the well between the walls. The lowest spawn cell is in row 2, so
        // row 3 is the last that can end the game, and rows 4 and 5 confirm that nothing deeper is
        // looked at.
        for (int col = 1; col <= 13; ++col) {
            for (int row = 0; row <= 5; ++row) {
                const bool ends = below.count({col, row}) > 0;
                EXPECT_EQ(spawnEndsGame(kind, Cell{col, row}), ends)
                    << "kind " << kind << " block (" << col << "," << row << ")";
            }
        }
    }
}

TEST(SpawnGameOver, BlockAtFourOneEndsEveryKindAndAtThreeOneOnlySome)
{
    for (int kind = 0; kind < 8; ++kind) {
        EXPECT_TRUE(spawnEndsGame(kind, Cell{4, 1})) << "kind " << kind;
        // These are the kinds with a block at (3, 0). Kinds 2, 4 and 5 start column 3 in row 1, so
        // for them (3, 1) is an overlap and not a cell below a block.
        const bool ends31 = kind == 0 || kind == 1 || kind == 3 || kind == 6 || kind == 7;
        EXPECT_EQ(spawnEndsGame(kind, Cell{3, 1}), ends31) << "kind " << kind;
    }
}

TEST(SpawnGameOver, OccupiedSpawnCellsWithEmptyCellsBelowDoNotEndTheGame)
{
    for (int kind = 0; kind < 8; ++kind) {
        const std::vector<Cell>& cells = kKinds[kind].spawnCells;
        std::vector<Cell> occupied;
        for (const Cell& c : cells) {
            // A cell under another block of the same piece is also a cell below a block and would
            // end the game. Only the top block of each column is kept: for kind 6 that leaves (3,
            // 0) and (4, 0).
            const bool underOwnBlock =
                std::find(cells.begin(), cells.end(), Cell{c.first, c.second - 1}) != cells.end();
            if (!underOwnBlock) occupied.push_back(c);
        }
        ASSERT_FALSE(occupied.empty());
        EXPECT_FALSE(spawnEndsGame(kind, std::nullopt, occupied)) << "kind " << kind;
    }
}

// The spawn only answers that the game is over: the ended game stays as the spawn left it, its
// board, score and counts untouched, for the flow to store and show before a new game starts.
TEST(SpawnGameOver, LeavesTheEndedGameWithTheNewPieceAtTheSpawnPosition)
{
    GameState s;
    resetPlayfield(s);
    at(s, 4, 1) = 7;
    at(s, 9, 23) = 3;
    s.current = spawnMatrix(5);
    s.currentKind = 5;
    s.next = spawnMatrix(2);
    s.nextKind = 2;
    s.pieceX = 180;
    s.pieceY = 77;
    s.score = 230;
    s.lines = 17;
    s.fallStep = 10;
    s.playTicks = 999;
    const GameState before = s;

    const SpawnOutcome outcome = spawnPiece(s, kSeedForKind[6]);

    EXPECT_TRUE(outcome.gameOver);
    EXPECT_EQ(outcome.nextKind, 6);
    EXPECT_EQ(s.current, spawnMatrix(2));
    EXPECT_EQ(s.currentKind, 2);
    EXPECT_EQ(s.next, spawnMatrix(6));
    EXPECT_EQ(s.nextKind, 6);
    EXPECT_EQ(s.pieceX, 60);
    EXPECT_EQ(s.pieceY, 0);
    EXPECT_EQ(s.board, before.board);
    EXPECT_EQ(s.score, before.score);
    EXPECT_EQ(s.lines, before.lines);
    EXPECT_EQ(s.fallStep, before.fallStep);
    EXPECT_EQ(s.playTicks, before.playTicks);
    EXPECT_EQ(s.paused, before.paused);
}

}  // namespace
