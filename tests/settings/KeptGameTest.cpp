// The kept game's text: what the writer makes of real games, what the reader takes back, and the
// damaged, foreign and newer texts it refuses.
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Playfield.h"
#include "game/Scoring.h"
#include "settings/KeptGame.h"
#include "tests/settings/KeptGamePrint.h"
#include "tests/settings/SeededGame.h"

using namespace klotzfall::game;
using namespace klotzfall::settings;
using seeded::gameUnderWay;
using seeded::playSeededGame;

namespace {

// The text's lines with the first one that starts with prefix replaced by line; the whole line
// goes when line is empty.
std::string withLine(const std::string& text, const std::string& prefix, const std::string& line)
{
    // A text whose first line matches has no newline before it, so rfind answers npos, and npos +
    // 1 wraps to 0: that is how a "Klotzfall game" prefix replaces the header. A prefix found
    // nowhere lands on the header too. The search starts from the end, so among several board rows
    // that match, the lowest is replaced. The leading newline also keeps "piece=" from matching
    // inside "nextpiece=".
    const std::size_t at = text.rfind('\n' + prefix) + 1;
    const std::size_t end = text.find('\n', at);
    // The old line's newline is skipped by end + 1, and a new one is put back only with a new
    // line, so dropping a line leaves no blank one behind.
    return text.substr(0, at) + line + (line.empty() ? "" : "\n") + text.substr(end + 1);
}

TEST(KeptGameTest, EveryStateOfARealGameIsTakenBackAsItWasWritten)
{
    // The piece mid-fall, just spawned, resting, turned, fast or slow, after rows went.
    int states = 0;
    // Counts the states with removed rows, so that the test cannot pass on games that never
    // exercised the score against the row count.
    int withRows = 0;
    for (const unsigned seed : {1u, 2u, 3u}) {
        playSeededGame(seed, [&](const GameState& state) {
            ++states;
            const KeptGame kept = keptGameOf(state);
            const std::string text = formatKeptGame(kept);
            const KeptGameRead read = parseKeptGame(text);
            // Guards the dereference below. An ASSERT here returns from the lambda only; the test
            // body goes on after it.
            ASSERT_TRUE(read.game.has_value()) << "state " << states << ": " << read.problem << "\n" << text;
            ASSERT_EQ(*read.game, kept) << text;
            // Comparing the text as well as the fields shows that writing is repeatable: one game
            // has one text, whichever copy of it is written.
            ASSERT_EQ(formatKeptGame(*read.game), text);
            if (state.lines > 0) ++withRows;
        });
    }
    EXPECT_GT(withRows, 0) << "no game of the seeds removed a row, so no score was checked against rows";
}

TEST(KeptGameTest, TheTextIsOfOurOwnVersionedFormat)
{
    const std::string text = formatKeptGame(keptGameOf(gameUnderWay()));
    EXPECT_EQ(text.substr(0, text.find('\n')), "Klotzfall game 1");
    // The newlines at both ends make this match a whole row: 13 open cells between two walls, 15
    // characters in all.
    EXPECT_NE(text.find("\nboard=#.............#\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nboard=###############\n"), std::string::npos) << "the floor, last";
    // A game under way has to fit in a quarter of the size cap, so the cap stays well clear of
    // what the writer makes.
    EXPECT_LT(text.size(), kMaxKeptGameBytes / 4);
}

TEST(KeptGameTest, ARestoredGameIsPausedWithItsLooksKept)
{
    const GameState played = gameUnderWay();
    GameState state;
    // These two are set on the receiving state before the restore, which has to leave them alone
    // while it overwrites the game itself.
    state.tilesetId = 163;
    state.keepGame = 1;
    restoreKeptGame(state, keptGameOf(played));
    EXPECT_TRUE(state.paused);
    // Taking the kept game out of the restored state again compares all that is kept in one step,
    // without naming the fields.
    EXPECT_EQ(keptGameOf(state), keptGameOf(played));
    EXPECT_EQ(state.tilesetId, 163);
    EXPECT_EQ(state.keepGame, 1);
}

TEST(KeptGameTest, AFastFallHeldAtExitIsOverAtTheNextStart)
{
    // The row count decides what becomes of a step. At 250 rows a kept 10 comes back as
    // kNormalFallStep, while a kept 6 stays 6; at 450 rows the same 10 stays.
    struct Case {
        int lines;
        int kept;
        int restored;
    };
    // From 400 rows the level's own step is the fast fall's: it stays.
    for (const Case& c : {Case{0, 10, kNormalFallStep}, Case{250, 10, kNormalFallStep}, Case{0, 2, 2}, Case{250, 6, 6},
                          Case{450, 10, 10}}) {
        KeptGame kept = keptGameOf(gameUnderWay());
        kept.lines = c.lines;
        // The score is checked against the rows, so it has to move with them: 250 rows get 2500
        // points. Left at the seeded game's score, the changed row count could make the record
        // invalid.
        kept.score = 10 * c.lines;
        kept.fallStep = c.kept;
        // The record must be valid before it is restored; otherwise the expectation below would
        // describe a game the reader refuses.
        ASSERT_EQ(keptGameProblem(kept), "") << c.lines << " rows, step " << c.kept;
        GameState state;
        restoreKeptGame(state, kept);
        EXPECT_EQ(state.fallStep, c.restored) << c.lines << " rows, step " << c.kept;
    }
}

// One way to spoil a good text. The damage function gets the whole valid text and returns the
// whole spoilt one, so a case may edit a line, append to the text or ignore it altogether.
struct DamagedCase {
    const char* name;
    std::function<std::string(const std::string& good)> damage;
    const char* problem;  // part of the reason the reader gives
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DamagedCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class DamagedKeptGameTest : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedKeptGameTest, IsRefusedWithTheReason)
{
    const GameState played = gameUnderWay();
    // Several cases shift the falling piece, change its kind or look for its blocks, which takes a
    // state that has one.
    ASSERT_NE(played.currentKind, kNoPiece);
    const std::string good = formatKeptGame(keptGameOf(played));
    // If the undamaged text were refused already, a refusal of the damaged one would prove
    // nothing.
    ASSERT_TRUE(parseKeptGame(good).game.has_value());
    const std::string damaged = GetParam().damage(good);
    // Catches a damage that did nothing, such as blockUnderThePiece handing back its input because
    // it found no block.
    ASSERT_NE(damaged, good);
    const KeptGameRead read = parseKeptGame(damaged);
    EXPECT_FALSE(read.game.has_value()) << damaged;
    // The reason is matched as well, so that a case refused by some other check than the one it is
    // meant for fails.
    EXPECT_NE(read.problem.find(GetParam().problem), std::string::npos) << read.problem;
}

// The piece's row in the text moved into the board's cells under it, as a settled block.
std::string blockUnderThePiece(const std::string& good)
{
    // Dereferenced without a check: the text passed in must be valid, which the test asserts
    // before it calls any damage.
    KeptGame kept = *parseKeptGame(good).game;
    for (int j = 0; j < kMatrixSize; ++j)
        for (int k = 0; k < kMatrixSize; ++k)
            if (kept.current[matrixIndex(j, k)] >= 1) {
                // The piece's position is in pixels, and dividing by kCellSize gives its cell; j
                // counts columns and k rows. A piece between two rows is rounded to the upper one,
                // which it still covers in part. One overlapping cell is enough, so the search
                // stops at the first.
                kept.board[playfieldIndex(kept.pieceX / kCellSize + j, kept.pieceY / kCellSize + k)] = 1;
                return formatKeptGame(kept);
            }
    // Reached only when the piece has no block; the unchanged text then fails the caller's check
    // that the damage changed something.
    return good;
}

std::string withValue(const std::string& good, const char* key, const std::string& value)
{
    // The '=' makes the prefix a whole key, and withLine wants it at the start of a line, so
    // "kind" changes kind= and not nextkind=.
    return withLine(good, std::string(key) + '=', std::string(key) + '=' + value);
}

// A kept game changed in its fields, and written again.
std::string changed(const std::string& good, const std::function<void(KeptGame&)>& change)
{
    // Going through the fields leaves the syntax intact, so the reader gets past its line and size
    // checks and has to refuse the game for its values.
    KeptGame kept = *parseKeptGame(good).game;
    change(kept);
    return formatKeptGame(kept);
}

// Each case should break one rule and leave the others satisfied, since the reader's reason must
// contain the given words. The names become test names and must stay distinct once their
// punctuation is replaced.
const DamagedCase kDamagedCases[] = {
    {"empty", [](const std::string&) { return std::string(); }, "empty"},
    {"another format", [](const std::string& g) { return withLine(g, "Klotzfall game", "Blockfall game 1"); },
     "not a kept game"},
    {"a settings file", [](const std::string&) { return std::string("[General]\nBest=100\n"); }, "not a kept game"},
    {"newer format", [](const std::string& g) { return withLine(g, "Klotzfall game", "Klotzfall game 2"); },
     "newer version"},
    {"version zero", [](const std::string& g) { return withLine(g, "Klotzfall game", "Klotzfall game 0"); },
     "not a kept game"},
    {"version not a number", [](const std::string& g) { return withLine(g, "Klotzfall game", "Klotzfall game 1a"); },
     "not a kept game"},
    {"a line without =", [](const std::string& g) { return withLine(g, "ticks=", "ticks 12"); }, "no key=value"},
    {"unknown key", [](const std::string& g) { return g + "speed=3\n"; }, "unknown key \"speed\""},
    // What the file holds is quoted with its control characters escaped: the log may go to a terminal.
    {"unknown key with a terminal escape", [](const std::string& g) { return g + "\x1b]0;x\x07=3\n"; },
     "unknown key \"\\x1b]0;x\\x07\""},
    {"score missing", [](const std::string& g) { return withLine(g, "score=", ""); }, "score is missing"},
    {"score twice", [](const std::string& g) { return g + "score=0\n"; }, "score given twice"},
    {"score not a number", [](const std::string& g) { return withValue(g, "score", "12a"); }, "score is no number"},
    {"score beyond an int", [](const std::string& g) { return withValue(g, "score", "99999999999"); },
     "score is no number"},
    {"a board row short", [](const std::string& g) { return withLine(g, "board=#.", "board=#............#"); },
     "board has the wrong size"},
    {"a board row long", [](const std::string& g) { return withLine(g, "board=#.", "board=#..............#"); },
     "board has the wrong size"},
    {"a board row missing", [](const std::string& g) { return withLine(g, "board=#.", ""); },
     "board has the wrong size"},
    {"a board row too many", [](const std::string& g) { return g + "board=#.............#\n"; },
     "board has the wrong size"},
    {"a piece row missing", [](const std::string& g) { return withLine(g, "piece=", ""); }, "piece has the wrong size"},
    {"a cell code out of range", [](const std::string& g) { return withLine(g, "board=#.", "board=#......9......#"); },
     "cell code out of range"},
    {"a letter for a cell", [](const std::string& g) { return withLine(g, "nextpiece=", "nextpiece=x...."); },
     "cell code out of range"},
    {"a wall in the well", [](const std::string& g) { return withLine(g, "board=#.", "board=#.....#.......#"); },
     "walls"},
    {"a wall missing", [](const std::string& g) { return withLine(g, "board=#.", "board=..............#"); }, "walls"},
    {"a full row", [](const std::string& g) { return withLine(g, "board=#.", "board=#1234567123456#"); }, "full row"},
    {"kind beyond the kinds", [](const std::string& g) { return withValue(g, "kind", "8"); }, "of no kind"},
    {"no kind", [](const std::string& g) { return withValue(g, "kind", "-1"); }, "of no kind"},
    {"next kind beyond the kinds", [](const std::string& g) { return withValue(g, "nextkind", "12"); }, "of no kind"},
    {"a piece of another kind's blocks",
     [](const std::string& g) { return changed(g, [](KeptGame& k) { k.currentKind = (k.currentKind + 1) % 8; }); },
     "another kind"},
    {"a piece with a block more",
     [](const std::string& g) {
         return changed(g, [](KeptGame& k) {
             for (CellCode& c : k.current)
                 if (c == kEmptyCell) {
                     // The extra block carries the code of the piece's own kind, which is the kind
                     // plus one, so the count of blocks is wrong and not their kind. Stopping
                     // after one cell makes it exactly one too many.
                     c = k.currentKind + 1;
                     break;
                 }
         });
     },
     "number of blocks"},
    {"a preview of another kind",
     [](const std::string& g) { return changed(g, [](KeptGame& k) { k.nextKind = (k.nextKind + 1) % 8; }); },
     "next piece is not"},
    {"a piece between columns", [](const std::string& g) { return changed(g, [](KeptGame& k) { k.pieceX += 7; }); },
     "outside the well"},
    {"a piece far left", [](const std::string& g) { return withValue(g, "x", "-2000"); }, "outside the well"},
    {"a piece in the wall", [](const std::string& g) { return withValue(g, "x", "-20"); }, "outside the well"},
    {"a piece below the floor", [](const std::string& g) { return withValue(g, "y", "470"); }, "outside the well"},
    {"a piece above the well", [](const std::string& g) { return withValue(g, "y", "-5"); }, "outside the well"},
    {"a piece over a block", blockUnderThePiece, "over a block"},
    {"a negative score", [](const std::string& g) { return withValue(g, "score", "-10"); }, "negative"},
    {"negative rows", [](const std::string& g) { return withValue(g, "rows", "-1"); }, "negative"},
    {"negative time", [](const std::string& g) { return withValue(g, "ticks", "-1"); }, "negative"},
    {"rows beyond any game", [](const std::string& g) { return withValue(g, "rows", "20000000"); },
     "more rows than any game"},
    {"a score below its rows",
     [](const std::string& g) {
         return changed(g, [](KeptGame& k) {
             // Five rows at the 10 points a row that other tests here have accepted would make 50,
             // so 40 is too little.
             k.lines = 5;
             k.score = 40;
         });
     },
     "cannot give"},
    {"a score above its rows",
     [](const std::string& g) {
         return changed(g, [](KeptGame& k) {
             // The opposite bound: 80 points for 4 rows is 20 a row, more than those rows can have
             // earned.
             k.lines = 4;
             k.score = 80;
         });
     },
     "cannot give"},
    {"a score of no landing",
     [](const std::string& g) {
         return changed(g, [](KeptGame& k) {
             // A single row can only have gone in a single landing, so there is no way to split
             // the 15 points over several.
             k.lines = 1;
             k.score = 15;
         });
     },
     "cannot give"},
    {"a fall speed of no level", [](const std::string& g) { return withValue(g, "fall", "7"); }, "fall speed"},
    {"another level's fall speed",
     [](const std::string& g) {
         return changed(g, [](KeptGame& k) {
             // Step 6 is accepted at 250 rows in the fast fall test, so it is the row count of 0
             // that makes it wrong here. The score is zeroed along with the rows to keep the score
             // check satisfied.
             k.lines = 0;
             k.score = 0;
             k.fallStep = 6;
         });
     },
     "fall speed"},
    {"past the size cap", [](const std::string& g) { return g + std::string(kMaxKeptGameBytes, '\n'); },
     "larger than any kept game"},
};

INSTANTIATE_TEST_SUITE_P(Texts, DamagedKeptGameTest, testing::ValuesIn(kDamagedCases),
                         [](const testing::TestParamInfo<DamagedCase>& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so "a line without =" becomes "a_line_without__".
                             std::string name;
                             // The cast to unsigned char below matters because isalnum is
                             // undefined for a negative char.
                             for (const char c : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST(KeptGameTest, LineEndsOfEitherKindAndBlankLinesAreRead)
{
    const std::string good = formatKeptGame(keptGameOf(gameUnderWay()));
    std::string crlf;
    for (const char c : good) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    std::string unended = good;
    // Drops the newline that ends the last line, so the reader has to accept a last line closed by
    // the end of the text.
    unended.pop_back();
    for (const std::string& text : {crlf, unended, good + "\n\n"}) {
        const KeptGameRead read = parseKeptGame(text);
        ASSERT_TRUE(read.game.has_value()) << read.problem;
        // Written again, all three variants give the original text, so line ends and blank lines
        // leave no trace in the game.
        EXPECT_EQ(formatKeptGame(*read.game), good);
    }
}

// Up to where the running game stops each count, a kept game is played on and kept again; past it a
// count could overflow, or would be one no game reaches.
TEST(KeptGameTest, CountsAreKeptUpToTheirCeilingsAndRefusedPastThem)
{
    struct Case {
        const char* name;
        int lines, score, ticks;
        const char* problem;  // empty: kept
    };
    // The time of 2'147'483'600 still fits an int, 47 below the largest, so it is the time's
    // ceiling that refuses it and not the number parsing. The case past the most rows raises its
    // score to 10 points a row, which leaves the row count as the thing to refuse.
    const Case cases[] = {
        {"the longest time", 0, 0, kMaxPlayTicks, ""},
        {"past the longest time", 0, 0, kMaxPlayTicks + 1, "time"},
        {"a time near 2^31", 0, 0, 2'147'483'600, "time"},
        {"the most rows and points", kMaxLines, kMaxScore, 0, ""},
        {"past the most rows", kMaxLines + 1, 10 * (kMaxLines + 1), 0, "rows"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeptGame kept = keptGameOf(gameUnderWay());
        kept.lines = c.lines;
        kept.score = c.score;
        kept.playTicks = c.ticks;
        // The seeded game's own step may not suit the row count set above; the normal step is
        // accepted both at 0 rows and at kMaxLines.
        kept.fallStep = kNormalFallStep;
        const KeptGameRead read = parseKeptGame(formatKeptGame(kept));
        if (*c.problem == '\0') {
            ASSERT_TRUE(read.game.has_value()) << read.problem;
            EXPECT_EQ(*read.game, kept);
        } else {
            EXPECT_FALSE(read.game.has_value());
            // The word looked for names the count at fault, so a refusal over another field does
            // not pass.
            EXPECT_NE(read.problem.find(c.problem), std::string::npos) << read.problem;
        }
    }
}

TEST(KeptGameTest, AStateThatNoGameReachesIsNoGameToKeep)
{
    // A state before the first spawn holds no piece at all.
    EXPECT_NE(keptGameProblem(keptGameOf(GameState())), "");
    // The counterpart: a check that found a problem in everything would pass the line above.
    EXPECT_EQ(keptGameProblem(keptGameOf(gameUnderWay())), "");
}

}  // namespace
