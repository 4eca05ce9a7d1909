// A seeded random player drives the real flow for many ticks and checks the game's invariants after
// every step. KLOTZFALL_SOAK_TICKS sets the count (scripts/soak runs the full million).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "catalogue/MenuCommands.h"
#include "control/ActivationRule.h"
#include "control/GameFlow.h"
#include "game/Playfield.h"
#include "tests/control/RecordingPlatform.h"

using namespace klotzfall::game;
using namespace klotzfall::control;

namespace {

// A random generator with a fixed seed picks a key, a command, a click or a window change for each
// step, and the flow then changes the shared GameState and sends its requests to the recording
// platform. The tracker works out score and rows from those requests alone, without looking at the
// state. The invariants compare the two, so the tracker must read the new requests after the flow
// has acted and before the check runs.
long soakTicks()
{
    const char* text = std::getenv("KLOTZFALL_SOAK_TICKS");
    const long ticks = text != nullptr ? std::strtol(text, nullptr, 10) : 0;
    // strtol gives 0 for text that does not start with a number, so an unset, unreadable, zero or
    // negative count falls back to the default.
    return ticks > 0 ? ticks : 100000;
}

// One row gives 10, two give 20 + 10 = 30, three 30 + 20 = 50 and four 40 + 30 = 70. No row gives
// 0, so a landing that removes nothing leaves the expected score alone.
int pointsFor(int rows) { return 10 * rows + (rows >= 2 ? 10 * rows - 10 : 0); }

// Follows the recorded requests to know what the score must be: each landing starts with "DOWN",
// each removed row sounds "REMOVE", the score is drawn once the landing is scored, and every new
// game sets the title.
class ScoreTracker {
public:
    void consume(const RecordingPlatform& platform)
    {
        // seen_ survives between calls, so each request is counted once however often this runs.
        for (; seen_ < platform.log.size(); ++seen_) {
            const std::string& request = platform.log[seen_];
            if (request == "Sound DOWN")
                rowsThisLanding_ = 0;
            else if (request == "Sound REMOVE")
                ++rowsThisLanding_;
            else if (request.rfind("Number ", 0) == 0)
                expectedScore_ += pointsFor(rowsThisLanding_), expectedLines_ += rowsThisLanding_;
            else if (request.rfind("Title ", 0) == 0)
                expectedScore_ = 0, expectedLines_ = 0;
        }
    }
    // Belongs with clearing the platform's log, and only after consume has read it to the end.
    // With the old position kept, the first new requests would be skipped.
    void logCleared() { seen_ = 0; }
    // For rows the test adds to the state by hand: no REMOVE sound announces them, and they earn
    // no points.
    void linesJumped(int rows) { expectedLines_ += rows; }
    int expectedScore() const { return expectedScore_; }
    int expectedLines() const { return expectedLines_; }

private:
    std::size_t seen_ = 0;
    int rowsThisLanding_ = 0;
    int expectedScore_ = 0;
    int expectedLines_ = 0;
};

::testing::AssertionResult invariants(const GameState& s, const RecordingPlatform& platform, const ScoreTracker& score)
{
    // Columns 0 and 14 are the walls and must hold 0 in every row; a settled block or a removed
    // row that reached them would show here.
    for (int r = 0; r < kRows; ++r)
        if (s.board[playfieldIndex(0, r)] != 0 || s.board[playfieldIndex(14, r)] != 0)
            return ::testing::AssertionFailure() << "wall broken in row " << r;
    for (int c = 0; c < kColumns; ++c)
        if (s.board[playfieldIndex(c, kFloorRow)] != 0)
            return ::testing::AssertionFailure() << "floor broken in column " << c;
    for (int i = 0; i < kPlayfieldCells; ++i)
        if (s.board[i] < -1 || s.board[i] > 8)
            return ::testing::AssertionFailure() << "code " << s.board[i] << " at " << i;
    for (int i = 0; i < kMatrixCells; ++i)
        if (s.current[i] < -1 || s.current[i] > 8 || s.next[i] < -1 || s.next[i] > 8)
            return ::testing::AssertionFailure() << "piece code out of range at " << i;
    // A new piece may spawn over a settled block that has a hole below it; once it has fallen past
    // the spawn rows, only a fault can make it overlap anything.
    if (s.pieceY >= 3 * kCellSize && collides(s))
        return ::testing::AssertionFailure() << "piece overlaps at " << s.pieceX << "," << s.pieceY;
    if (s.pieceX < 0 || s.pieceX > 240 || s.pieceY < 0 || s.pieceY > 460)
        return ::testing::AssertionFailure() << "piece outside the well at " << s.pieceX << "," << s.pieceY;
    if (s.score != score.expectedScore() || s.lines != score.expectedLines())
        return ::testing::AssertionFailure() << "score " << s.score << " lines " << s.lines << ", expected "
                                             << score.expectedScore() << " and " << score.expectedLines();
    // The timer has to run exactly while the game is not paused, so a step that changes one must
    // have changed the other by the time it returns.
    if (platform.timerRunning != (!s.paused))
        return ::testing::AssertionFailure() << "timer " << platform.timerRunning << " while paused is " << s.paused;
    return ::testing::AssertionSuccess();
}

TEST(Soak, RandomPlayerKeepsEveryInvariant)
{
    GameState state;
    RecordingPlatform platform;
    GameFlow flow(state, platform);
    ActivationRule activation(&flow);
    ScoreTracker score;
    // The fixed seed makes a failing tick come back on the next run with the same code. Each draw
    // shifts all later ones, so adding or removing a call to random() gives a different game.
    std::mt19937 random(20261218);
    bool boxOpen = false;
    int gameOvers = 0;
    // Counts presses of the Drop key, whether or not a piece was free to fall.
    long landings = 0;
    platform.tickStep = 13;
    // Runs inside the flow call that lost the game, before showGameOver has returned. For about
    // half of the boxes the window also loses activation at that moment, so the flow must bear
    // being called again from within.
    platform.onShowGameOver = [&] {
        boxOpen = true;
        ++gameOvers;
        EXPECT_FALSE(platform.timerRunning) << "the timer runs while the game-over box is open";
        if (random() % 2 == 0) activation.onActiveWindowChanged(ActiveWindow::NotOurs);
        boxOpen = false;
    };
    constexpr int kOptionIds[] = {32772, 32773, 32774, 32775, 32778, 32780, 32782, 32789, 32790, 32783,
                                  32784, 32785, 32786, 32787, 32788, 32791, 32776, 32777, 32779, 32781};

    activation.onActiveWindowChanged(ActiveWindow::MainWindow);
    flow.onPaintRequest();
    const long ticks = soakTicks();
    for (long tick = 0; tick < ticks; ++tick) {
        // The limits below add up in thousandths: 150 steps in 1000 move left, 120 turn (300 to
        // 419), 2 start a new game. From 547 up nothing is pressed, so about 45 % of the steps are
        // a bare tick.
        const unsigned roll = random() % 1000;
        if (roll < 150)
            flow.onKeyDown(GameKey::MoveLeft);
        else if (roll < 300)
            flow.onKeyDown(GameKey::MoveRight);
        else if (roll < 420)
            flow.onKeyDown(GameKey::Turn);
        else if (roll < 460)
            flow.onKeyDown(GameKey::FallFaster);
        else if (roll < 500)
            flow.onKeyUp(GameKey::FallFaster);
        else if (roll < 520)
            flow.onKeyDown(GameKey::Drop), ++landings;
        else if (roll < 526)
            flow.togglePause();
        else if (roll < 528)
            flow.newGame();
        else if (roll < 534)
            flow.onOptionCommand(kOptionIds[random() % std::size(kOptionIds)]);
        else if (roll < 538)
            activation.onActiveWindowChanged(roll % 2 == 0 ? ActiveWindow::MainWindow : ActiveWindow::NotOurs);
        else if (roll < 546)
            flow.onLeftPress(static_cast<int>(random() % 500), static_cast<int>(random() % 500));
        else if (roll < 547) {  // jump to a high level
            // Written straight into the state, past the flow, so the tracker must be told the same
            // number or the next check of the rows fails.
            const int rows = static_cast<int>(random() % 1000);
            state.lines += rows;
            score.linesJumped(rows);
        }
        // The player resumes a paused game sooner or later.
        if (state.paused && random() % 20 == 0) flow.togglePause();
        // A stopped timer sends no ticks, so a paused game gets none here either.
        if (platform.timerRunning) flow.tick();
        ASSERT_FALSE(boxOpen);
        score.consume(platform);
        ASSERT_TRUE(invariants(state, platform, score)) << "after tick " << tick;
        // Keeps memory bounded on long runs. The requests were all consumed just above, so none is
        // lost with the log.
        if (platform.log.size() > 100000) {
            platform.log.clear();
            score.logCleared();
        }
    }
    RecordProperty("gameOvers", gameOvers);
    std::printf("%ld ticks, %d games lost, %ld drops, level step now %d\n", ticks, gameOvers, landings, state.fallStep);
    // Without a lost game the box callback above would never have run, and the run would have
    // proved less than it seems to.
    EXPECT_GT(gameOvers, 0) << "the player never lost a game";
    EXPECT_GT(landings, 0);
}

}  // namespace
