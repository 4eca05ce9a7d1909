// A long seeded game played only through the rules' own operations, as the key handlers and the
// tick use them, checking after every step that nothing the rules promise has been broken.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "RulesTestSupport.h"
#include "game/Landing.h"
#include "game/Pieces.h"
#include "game/Rotation.h"

using namespace klotzfall::game;

namespace {

// Plays games back to back on the one GameState s_. Control runs from play through
// playOneOperation to move, rotate, tick or drop; a piece that comes to rest goes through land,
// which spawns the next one, and afterSpawn then makes its plan. Every random choice comes from
// rng_ in call order, so one seed gives one run.
class RandomGame {
public:
    explicit RandomGame(std::uint32_t seed) : rng_(seed) {}

    // Landings are counted over all games, so a game over does not end the run. ASSERT_ and FAIL
    // leave only the function they stand in, so the loop has to ask for a fatal failure itself in
    // order to stop.
    void play(int pieces)
    {
        newGame();
        while (landings_ < pieces && !::testing::Test::HasFatalFailure()) playOneOperation();
    }

    int landings_ = 0;
    int gamesOver_ = 0;
    int rowsRemoved_ = 0;
    int fourRowLandings_ = 0;
    int spawnOverlaps_ = 0;
    std::array<int, 5> rowsAtLevel_{};  // rows removed, by starting level of the game

private:
    // Through 2 + 2 * (lines / 100) these start at fall steps 2, 4, 20, 42 and 202, from a tenth
    // of a row per tick to more than ten rows.
    static constexpr std::array<int, 5> kStartLines = {0, 150, 900, 2000, 10000};
    static constexpr std::array<int, 5> kPoints = {0, 10, 30, 50, 70};

    void newGame()
    {
        resetPlayfield(s_);
        level_ = games_++ % static_cast<int>(kStartLines.size());
        s_.lines = kStartLines[level_];
        s_.score = 0;
        s_.fallStep = 2 + 2 * (s_.lines / 100);
        expectedScore_ = 0;
        const auto seed = static_cast<std::uint32_t>(rng_());
        // Spawning twice is needed because a spawn promotes the next kind to the falling one. At
        // the very start nextKind is -1, so the first call only draws a next kind and the second
        // makes it fall.
        ASSERT_FALSE(spawnPiece(s_, seed).gameOver) << "a fresh well ended the game";
        ASSERT_FALSE(spawnPiece(s_, seed + 100).gameOver) << "a fresh well ended the game";
        afterSpawn();
    }

    // Mostly carries out the plan for the piece, with random moves, turns, ticks and drops between.
    void playOneOperation()
    {
        const unsigned op = rng_() % 100;
        // Until the plan is done a piece mostly follows it and is not dropped. A stray move that
        // succeeds in the branch below makes pieceX differ from targetX_ again, so later
        // operations steer it back; a stray turn is left as it is.
        if (turnsLeft_ > 0 || s_.pieceX != targetX_) {
            if (op < 80)
                followPlan();
            else if (op < 82)
                move(rng_() % 2 == 0 ? -20 : 20);
            else if (op < 84)
                rotate();
            else
                tick();
        } else {
            if (op < 2)
                move(rng_() % 2 == 0 ? -20 : 20);
            else if (op < 4)
                rotate();
            else if (op < 60)
                tick();
            else
                drop();
        }
    }

    void followPlan()
    {
        if (turnsLeft_ > 0) {
            --turnsLeft_;
            rotate();
        } else if (s_.pieceX != targetX_) {
            move(s_.pieceX < targetX_ ? 20 : -20);
        }
    }

    // Picks turns and a column for the new piece: now and then at random, otherwise the place that
    // a quick look at the well likes best, so that rows do get filled.
    void choosePlan()
    {
        turnsLeft_ = static_cast<int>(rng_() % 4);
        targetX_ = 20 * (static_cast<int>(rng_() % 14) - 1);
        if (rng_() % 20 == 0) return;
        int best = -1000000;
        for (int turns = 0; turns < 4; ++turns) {
            for (int x = -20; x <= 260; x += 20) {
                // The 0 to 3 added breaks ties at random. A rejected place scores about -1000000,
                // far under any real one; if nothing else is on offer it can still win, and move
                // gives up the target once the way is blocked.
                const int value = placeValue(turns, x) + static_cast<int>(rng_() % 4);
                if (value > best) {
                    best = value;
                    turnsLeft_ = turns;
                    targetX_ = x;
                }
            }
        }
    }

    // Plays the turns, the sideways way and a straight fall on a copy, then scores the well as it
    // would look. The order matches followPlan, turns first, but the piece does not sink on the
    // way here, so the value is an estimate.
    int placeValue(int turns, int x) const
    {
        GameState g = s_;
        for (int i = 0; i < turns; ++i) rotatePiece(g);
        // Goes column by column because an obstacle between the piece and x would stop the real
        // moves too. Both values must be multiples of 20, or the loop would step past x again and
        // again.
        while (g.pieceX != x) {
            g.pieceX += g.pieceX < x ? 20 : -20;
            if (collides(g)) return -1000000;
        }
        g.pieceY = 20 * (g.pieceY / 20);
        if (collides(g)) return -1000000;
        // Ends because the floor, or the edge of the playfield, stops the piece. A piece without
        // blocks collides with nothing and would loop on.
        for (;;) {
            g.pieceY += 20;
            if (collides(g)) break;
        }
        g.pieceY -= 20;
        const int c0 = g.pieceX / 20;
        const int r0 = g.pieceY / 20;
        for (int i = 0; i < kMatrixCells; ++i)
            if (g.current[i] >= 0) at(g, c0 + i / 5, r0 + i % 5) = g.current[i];
        // Full rows are good; height, covered holes and uneven columns are bad.
        int full = 0;
        for (int r = 0; r <= 23; ++r) {
            int filled = 0;
            for (int c = 1; c <= 13; ++c) filled += at(g, c, r) >= 1 ? 1 : 0;
            full += filled == 13 ? 1 : 0;
        }
        int heights = 0;
        int holes = 0;
        int bumps = 0;
        int lastHeight = -1;
        for (int c = 1; c <= 13; ++c) {
            // 24 stands for an empty column: height 0 and no holes. The upward scan has no break,
            // so the last hit is the highest block.
            int top = 24;
            for (int r = 23; r >= 0; --r)
                if (at(g, c, r) >= 1) top = r;
            for (int r = top + 1; r <= 23; ++r) holes += at(g, c, r) == -1 ? 1 : 0;
            const int height = 24 - top;
            heights += height;
            if (lastHeight >= 0) bumps += height > lastHeight ? height - lastHeight : lastHeight - height;
            lastHeight = height;
        }
        // A lying bar on an empty well scores -51 * 4 - 18 = -222 against a side wall, with one
        // bump, and -51 * 4 - 36 = -240 in the middle, with two. Full rows are still in place when
        // the heights are summed.
        return 76 * full - 51 * heights - 36 * holes - 18 * bumps;
    }

    void tick()
    {
        const int y = s_.pieceY;
        if (advancePiece(s_)) {
            land();
            return;
        }
        ASSERT_EQ(s_.pieceY, y + s_.fallStep);
        check("tick");
    }

    void drop()
    {
        for (int i = 0; i < 10000; ++i) {
            if (advancePiece(s_)) {
                land();
                return;
            }
            if (!spawnOverlap_ || s_.pieceY >= 20) {
                ASSERT_FALSE(collides(s_)) << "piece at " << s_.pieceX << "," << s_.pieceY << " overlaps in a drop";
            }
        }
        FAIL() << "a drop never came to rest";
    }

    void move(int dx)
    {
        s_.pieceX += dx;
        if (collides(s_)) {
            s_.pieceX -= dx;
            targetX_ = s_.pieceX;  // blocked: give up the rest of the way
        }
        check("move");
    }

    void rotate()
    {
        const int x = s_.pieceX;
        const int y = s_.pieceY;
        const PieceMatrix before = s_.current;
        rotatePiece(s_);
        ASSERT_EQ(s_.pieceX, x);
        ASSERT_EQ(s_.pieceY, y);
        // A changed matrix means the new orientation must fit, so the allowance for an overlapping
        // spawn ends here. An unchanged one is a refused turn or a kind that does not turn.
        if (s_.current != before) {
            EXPECT_FALSE(collides(s_)) << "a turn was kept although it overlaps";
            spawnOverlap_ = false;
        }
        check("turn");
    }

    void land()
    {
        GameState resting = s_;
        // A piece can come to rest between rows. At y 470 a block in matrix row 0 would reach into
        // floor row 24, so the test uses 460, where it lies in row 23 alone.
        resting.pieceY = 20 * (s_.pieceY / 20);
        ASSERT_FALSE(collides(resting)) << "the piece comes to rest over an obstacle at y " << s_.pieceY;

        const int blocksBefore = wellBlocks();
        const int blocksOfPiece = pieceBlocks();
        const int linesBefore = s_.lines;
        const LandingOutcome landing = landPiece(s_);
        ++landings_;

        const int n = s_.lines - linesBefore;
        // These two asserts also guard the indexing of kPoints below, which has entries for 0 to 4
        // rows.
        ASSERT_GE(n, 0);
        ASSERT_LE(n, 4);
        rowsRemoved_ += n;
        rowsAtLevel_[level_] += n;
        fourRowLandings_ += n == 4 ? 1 : 0;
        expectedScore_ += kPoints[n];
        EXPECT_EQ(s_.score, expectedScore_);
        EXPECT_EQ(s_.fallStep, 2 + 2 * (s_.lines / 100));
        // Each removed row takes 13 blocks with it: 30 in the well, 4 in the piece and one row
        // removed must leave 21.
        EXPECT_EQ(wellBlocks(), blocksBefore + blocksOfPiece - 13 * n) << "a landing lost or overwrote blocks";
        EXPECT_EQ(findFullRow(s_), -1);
        EXPECT_EQ(landing.removedRows.size(), static_cast<std::size_t>(n));
        // Topmost first: each removal leaves no full row above it, so the rows come strictly downwards.
        for (std::size_t i = 0; i < landing.removedRows.size(); ++i) {
            const int row = landing.removedRows[i];
            EXPECT_TRUE(row >= 0 && row <= 23) << "removed row " << row;
            if (i > 0) {
                EXPECT_GT(row, landing.removedRows[i - 1]) << "removed rows out of order";
            }
        }
        EXPECT_EQ(landing.score, s_.score);
        checkBoard("landing");

        // Read before the spawn, which draws a new nextKind.
        const PieceKind promoted = s_.nextKind;
        const SpawnOutcome spawn = spawnPiece(s_, static_cast<std::uint32_t>(rng_()));
        EXPECT_EQ(s_.currentKind, promoted);
        EXPECT_EQ(spawn.nextKind, s_.nextKind);
        EXPECT_EQ(spawn.gameOver, rests(s_)) << "the game ends exactly when the new piece cannot fall";
        if (spawn.gameOver) {
            ++gamesOver_;
            EXPECT_EQ(s_.pieceX, 60);
            EXPECT_EQ(s_.pieceY, 0);
            newGame();
            return;
        }
        afterSpawn();
    }

    void afterSpawn()
    {
        // Blocks may float over the spawn cells after rows were removed; the piece then starts
        // overlapping them, which the rules allow as long as it can fall.
        spawnOverlap_ = collides(s_);
        spawnOverlaps_ += spawnOverlap_ ? 1 : 0;
        choosePlan();
        check("spawn");
    }

    int wellBlocks() const
    {
        int n = 0;
        for (int c = 1; c <= 13; ++c)
            for (int r = 0; r <= 23; ++r) n += at(s_, c, r) >= 1 ? 1 : 0;
        return n;
    }

    int pieceBlocks() const
    {
        int n = 0;
        for (const CellCode code : s_.current) n += code >= 0 ? 1 : 0;
        return n;
    }

    void checkBoard(const char* after)
    {
        for (int c = 0; c < kColumns; ++c) {
            for (int r = 0; r < kRows; ++r) {
                const CellCode code = at(s_, c, r);
                const bool wall = c == 0 || c == 14 || r == 24;
                if (wall ? code != 0 : code != -1 && (code < 1 || code > 8)) {
                    FAIL() << "cell (" << c << "," << r << ") holds " << code << " after " << after;
                }
            }
        }
    }

    // The landed piece stays in `current` until the next spawn, so only a falling one is checked.
    void check(const char* after)
    {
        checkBoard(after);
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_GE(s_.currentKind, 0);
        ASSERT_LE(s_.currentKind, 7);
        for (const CellCode code : s_.current) ASSERT_TRUE(code == -1 || code == s_.currentKind + 1) << after;
        ASSERT_EQ(pieceBlocks(), s_.currentKind == 5 ? 5 : 4) << after;
        ASSERT_EQ(s_.pieceX % 20, 0) << after;
        ASSERT_GE(s_.pieceY, 0) << after;

        // Between y 1 and 19 a block still covers its spawn row as well as the next; at 20 it has
        // left that row, so an overlap from there on is an error.
        if (spawnOverlap_ && s_.pieceY >= 20) spawnOverlap_ = false;
        if (!spawnOverlap_) {
            ASSERT_FALSE(collides(s_)) << "piece at " << s_.pieceX << "," << s_.pieceY << " overlaps after " << after;
        }
    }

    std::mt19937 rng_;
    GameState s_;
    bool spawnOverlap_ = false;
    int games_ = 0;
    int level_ = 0;
    int expectedScore_ = 0;
    int turnsLeft_ = 0;
    int targetX_ = 60;
};

TEST(RandomGame, LongSeededGameKeepsEveryRuleAtEverySpeed)
{
    RandomGame game(20261218u);
    game.play(10000);
    ASSERT_FALSE(HasFatalFailure());

    std::cout << "landings " << game.landings_ << ", games over " << game.gamesOver_ << ", rows removed "
              << game.rowsRemoved_ << " (four at once " << game.fourRowLandings_ << "), spawns overlapping "
              << game.spawnOverlaps_ << ", rows by level";
    for (const int n : game.rowsAtLevel_) std::cout << " " << n;
    std::cout << "\n";

    // The run must actually have gone through row removals and game overs at each speed.
    EXPECT_GT(game.gamesOver_, 10);
    for (const int n : game.rowsAtLevel_) EXPECT_GT(n, 0);
}

}  // namespace
