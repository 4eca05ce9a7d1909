// The best ten games: a row's text both ways, the checks that drop a damaged one, the ranking, and
// the table in a real settings file beside the best score.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QDateTime>

#include "settings/GameSettings.h"
#include "settings/ScoreStore.h"
#include "settings/ScoreTable.h"
#include "settings/SettingsStore.h"
#include "tests/settings/CapturedWarnings.h"
#include "tests/settings/LockHolder.h"
#include "tests/settings/SettingsFolder.h"

using namespace klotzfall::settings;

namespace {

// 2026-12-18T23:10:05Z
constexpr std::int64_t kNow = 1797635405;

// Builds a row whose other fields follow from the score: score / 10 rows removed, level 1 and 205
// seconds of play. row(900) is therefore written as "900 90 1 03:25 ..." with the default date,
// which is kNow as text.
ScoreRow row(std::int32_t score, std::string endedAt = "2026-12-18T23:10:05+00:00")
{
    return ScoreRow{score, score / 10, 1, 205, std::move(endedAt)};
}

// Runs each pair both ways, so the writer and the reader must agree on sign and offset. The offset
// is in seconds east of UTC and changes only how the moment is written: at -34200 seconds,
// 23:10:05 becomes 13:40:05-09:30 and still parses to kNow.
TEST(ScoreTableTest, EndedAtReadsBackTheMomentItWasWrittenFor)
{
    struct Case {
        std::int64_t utc;
        int offset;
        const char* text;
    };
    const Case cases[] = {
        {kNow, 0, "2026-12-18T23:10:05+00:00"},
        {kNow, 3600, "2026-12-19T00:10:05+01:00"},
        {kNow, -(9 * 3600 + 30 * 60), "2026-12-18T13:40:05-09:30"},
        {0, 0, "1970-01-01T00:00:00+00:00"},
        // A leap day, and the day before the epoch.
        {951782400, 0, "2000-02-29T00:00:00+00:00"},
        {-1, 0, "1969-12-31T23:59:59+00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatEndedAt(c.utc, c.offset), c.text);
        EXPECT_EQ(parseEndedAt(c.text), c.utc) << c.text;
    }
    // The reader also takes Z for UTC, although the writer puts +00:00, so this form has no way
    // back and stands outside the table.
    EXPECT_EQ(parseEndedAt("2026-12-18T23:10:05Z"), kNow);
}

// Each text strays from the form in one respect: a missing part, a blank for the T, a month, day,
// hour, minute, second or offset out of range, an offset without its colon, a trailing character,
// or a sign that is misplaced or wrong. 29 February is refused because 2026 is no leap year; the
// same day in 2000 is read by the test above.
TEST(ScoreTableTest, EndedAtRefusesWhatNamesNoMoment)
{
    for (const char* text :
         {"", "2026-12-18", "2026-12-18 23:10:05+00:00", "2026-13-01T00:00:00+00:00", "2026-02-29T00:00:00+00:00",
          "2026-12-32T00:00:00+00:00", "2026-12-18T24:00:00+00:00", "2026-12-18T23:60:00+00:00",
          "2026-12-18T23:10:60+00:00", "2026-12-18T23:10:05+15:00", "2026-12-18T23:10:05+0000",
          "2026-12-18T23:10:05+00:00x", "+026-12-18T23:10:05+00:00", "2026-12-18T23:10:05*00:00"})
        EXPECT_EQ(parseEndedAt(text), std::nullopt) << text;
}

TEST(ScoreTableTest, ARowReadsBackAsWritten)
{
    const ScoreRow game{120, 12, 1, 205, "2026-12-18T23:10:05+00:00"};
    // 205 seconds are 3 * 60 + 25, and the minutes are padded to two digits.
    EXPECT_EQ(formatScoreRow(game), "120 12 1 03:25 2026-12-18T23:10:05+00:00");
    std::string why;
    EXPECT_EQ(parseScoreRow(formatScoreRow(game), kNow, why), game);
    // The largest score an int32 holds, with a play time past an hour. Minutes are not carried
    // into hours: 125 * 60 + 7 seconds are written as 125:07 and must be read back as such.
    const ScoreRow long_{2147483647, 100000, 1001, 125 * 60 + 7, "2026-12-18T23:10:05+00:00"};
    EXPECT_EQ(formatPlayTime(long_.playSeconds), "125:07");
    EXPECT_EQ(parseScoreRow(formatScoreRow(long_), kNow, why), long_);
}

// The reasons are compared word for word, which also fixes the order of the checks: the field
// count comes first, then a minus sign, then the form of each field. Two blanks in a row count as
// an empty field, so that text has six. 2147483648 is one more than an int32 holds, and 99999999
// minutes overflow it once turned into seconds.
TEST(ScoreTableTest, ADamagedRowIsRefusedAndSaysWhy)
{
    struct Case {
        const char* text;
        const char* why;
    };
    const Case cases[] = {
        {"", "not five fields"},
        {"120 12 1 03:25", "not five fields"},
        {"120 12 1 03:25 2026-12-18T23:10:05+00:00 x", "not five fields"},
        {"120  12 1 03:25 2026-12-18T23:10:05+00:00", "not five fields"},
        {"-120 12 1 03:25 2026-12-18T23:10:05+00:00", "a negative number"},
        {"120 -1 1 03:25 2026-12-18T23:10:05+00:00", "a negative number"},
        {"120 12 1 -03:25 2026-12-18T23:10:05+00:00", "a negative number"},
        {"12x 12 1 03:25 2026-12-18T23:10:05+00:00", "not a score, rows, level, m:ss and a date"},
        {"+120 12 1 03:25 2026-12-18T23:10:05+00:00", "not a score, rows, level, m:ss and a date"},
        {"2147483648 12 1 03:25 2026-12-18T23:10:05+00:00", "not a score, rows, level, m:ss and a date"},
        {"120 12 0 03:25 2026-12-18T23:10:05+00:00", "not a score, rows, level, m:ss and a date"},
        {"120 12 1 03:60 2026-12-18T23:10:05+00:00", "not a score, rows, level, m:ss and a date"},
        {"120 12 1 03:5 2026-12-18T23:10:05+00:00", "not a score, rows, level, m:ss and a date"},
        {"120 12 1 0325 2026-12-18T23:10:05+00:00", "not a score, rows, level, m:ss and a date"},
        {"120 12 1 99999999:00 2026-12-18T23:10:05+00:00", "not a score, rows, level, m:ss and a date"},
        {"120 12 1 03:25 yesterday", "not a score, rows, level, m:ss and a date"},
        // A day ahead is another clock's skew; more is not a game that ended.
        {"120 12 1 03:25 2026-12-20T23:10:06+00:00", "ended more than a day from now"},
    };
    for (const Case& c : cases) {
        // A new string for each case, so that a reason left by the case before cannot make this
        // one pass.
        std::string why;
        EXPECT_EQ(parseScoreRow(c.text, kNow, why), std::nullopt) << c.text;
        EXPECT_EQ(why, c.why) << c.text;
    }
    std::string why;
    // Exactly 24 hours after kNow, which is still accepted as skew between two clocks.
    EXPECT_TRUE(parseScoreRow("120 12 1 03:25 2026-12-19T23:10:05+00:00", kNow, why)) << why;
    // A good row of 40 characters followed by blanks. The length has to be checked before the text
    // is split, or the blanks would make the reason "not five fields".
    const std::string padded = "120 12 1 03:25 2026-12-18T23:10:05+00:00" + std::string(kMaxScoreRowBytes, ' ');
    EXPECT_EQ(parseScoreRow(padded, kNow, why), std::nullopt);
    EXPECT_EQ(why, "longer than 80 characters");
}

TEST(ScoreTableTest, TheTableKeepsGoodRowsRankedAndTellsOfEachOneLeftOut)
{
    // The entries stand in no numeric order, "10" right after "1", so the ranking cannot lean on
    // the order they arrive in. Only 1 to 10 without a leading zero are row keys: "11", "05" and
    // "0" hold well-formed rows and are still left out.
    const GroupEntries entries = {
        {"1", "500 50 1 03:25 2026-12-18T23:10:05+00:00"},    {"10", "900 90 1 03:25 2026-12-18T23:10:05+00:00"},
        {"11", "800 80 1 03:25 2026-12-18T23:10:05+00:00"},   {"2", "garbage\x1b[2J"},
        {"3", "700 70 1 03:25 2026-12-18T23:10:05+00:00"},    {"4", "500 51 1 03:25 2026-12-18T23:10:05+00:00"},
        {"5", "9500 950 10 03:25 2026-12-18T23:10:05+00:00"}, {"05", "600 60 1 03:25 2026-12-18T23:10:05+00:00"},
        {"0", "600 60 1 03:25 2026-12-18T23:10:05+00:00"},    {"6", std::nullopt},
    };
    std::vector<std::string> problems;
    // 9000 is the best score that the rows are checked against. Row 5 claims 9500 and is dropped
    // for it, though its text is well formed.
    const ScoreTable table = scoreTableFrom(entries, kNow, 9000, problems);
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table[0].score, 900);
    EXPECT_EQ(table[1].score, 700);
    // Equal scores in the order of their keys' numbers.
    EXPECT_EQ(table[2].rows, 50);
    // Rows 1 and 4 both have 500 points; their row counts, 50 and 51, tell them apart here.
    EXPECT_EQ(table[3].rows, 51);
    // Damaged rows get a line each, and the stray keys share one at the end, even though "11"
    // comes before "2" in the entries. The escape byte of row 2 is told as the four characters
    // \x1b, so the message carries no control to a terminal.
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "row 2 \"garbage\\x1b[2J\": not five fields",
                            "row 5 \"9500 950 10 03:25 2026-12-18T23:10:05+00:00\": above the best score",
                            "row 6: not a text", "3 keys that are no rows of the best ten: \"11\", \"05\", \"0\""}));
}

// A table of thousands of keys is told of in one line, not one a key.
TEST(ScoreTableTest, KeysPastTheTenthAreToldOfTogether)
{
    GroupEntries entries;
    // Scores rise with the keys, so key 1300 holds the highest. The table still takes keys 1 to
    // 10: a row is chosen by its key, and only then ranked by its score.
    for (int key = 1; key <= 1300; ++key) entries.emplace_back(std::to_string(key), formatScoreRow(row(key)));
    std::vector<std::string> problems;
    EXPECT_EQ(scoreTableFrom(entries, kNow, 9000, problems).size(), kScoreTableRows);
    // 1300 keys less the ten rows leave 1290; five are named and the other 1285 only counted,
    // which keeps the line short however many there are.
    EXPECT_EQ(problems, (std::vector<std::string>{"1290 keys that are no rows of the best ten: \"11\", \"12\", "
                                                  "\"13\", \"14\", \"15\" and 1285 more"}));
}

// insertScore returns the place the game took, counted from 0, or nothing if it did not enter. A
// tie goes to the game already there, so an equal score can never push an earlier one out.
TEST(ScoreTableTest, AGameEntersAfterEveryRowOfAtLeastItsScoreAndTheTenthFallsOut)
{
    ScoreTable table;
    EXPECT_EQ(insertScore(table, row(50)), 0u);
    EXPECT_EQ(insertScore(table, row(70)), 0u);
    // The table is 70, 50 by now, so the second 50 lands behind both at place 2. Its date is a
    // minute later, which is how the two are told apart below.
    EXPECT_EQ(insertScore(table, row(50, "2026-12-18T23:11:05+00:00")), 2u);
    EXPECT_EQ(table[1].endedAt, "2026-12-18T23:10:05+00:00");
    // Seven more games fill the table to ten: 106 down to 100, then 70, 50, 50.
    for (int score = 100; score < 107; ++score) insertScore(table, row(score));
    ASSERT_EQ(table.size(), 10u);
    // Below the tenth, and equal to it: it does not enter.
    EXPECT_EQ(insertScore(table, row(40)), std::nullopt);
    EXPECT_EQ(insertScore(table, row(50)), std::nullopt);
    EXPECT_EQ(table.size(), 10u);
    // Of the two 50s, the later game falls out.
    EXPECT_EQ(insertScore(table, row(60)), 8u);
    EXPECT_EQ(table.size(), 10u);
    EXPECT_EQ(table[8].score, 60);
    EXPECT_EQ(table.back().score, 50);
    EXPECT_EQ(table.back().endedAt, "2026-12-18T23:10:05+00:00");
    EXPECT_EQ(table.front().score, 106);

    // Written out as entries, the rank becomes the key, counted from 1. Reading those entries must
    // give the same table without a problem told; the best of 1000 lies above every score in it.
    const GroupEntries entries = groupEntriesOf(table);
    ASSERT_EQ(entries.size(), 10u);
    EXPECT_EQ(entries.front().first, "1");
    EXPECT_EQ(entries.back().first, "10");
    std::vector<std::string> problems;
    EXPECT_EQ(scoreTableFrom(entries, kNow, 1000, problems), table);
    EXPECT_TRUE(problems.empty());
}

// A game enters among the rows it can read and leaves every other row as it stands: a row dated
// ahead by a clock that was wrong is a real game, kept until the table has no key left for it.
TEST(ScoreTableTest, AGameMovesOnlyTheRowsItMust)
{
    // Well formed and within ten rows, but dated so far ahead that the reader refuses it. It
    // stands for a row that is worth keeping although it is not shown.
    const std::string future = "250 25 1 01:00 2999-01-01T00:00:00+00:00";
    const std::string r300 = formatScoreRow(row(300));
    const std::string r200 = formatScoreRow(row(200));
    const std::string r100 = formatScoreRow(row(100));
    struct Case {
        const char* name;
        GroupEntries before;
        std::int32_t score;
        std::optional<GroupEntries> after;  // none: the game does not enter
        // How many rows that cannot be read had to move or give way. One that keeps its key is not
        // told of here, and neither is a readable row that changes its key.
        std::size_t problems;
    };
    GroupEntries fullWithJunkLast;
    for (int key = 1; key <= 9; ++key) fullWithJunkLast.emplace_back(std::to_string(key), formatScoreRow(row(900)));
    fullWithJunkLast.emplace_back("10", "junk");
    // The same nine rows, with a tenth of 900 points in place of the junk. A new game of 900 then
    // ties with all ten and has no place left.
    GroupEntries fullAbove = fullWithJunkLast;
    fullAbove.back().second = formatScoreRow(row(900));
    const Case cases[] = {
        {"AnUnreadableRowKeepsItsKeyWhileNoRowNeedsIt",
         {{"1", r300}, {"5", future}},
         200,
         GroupEntries{{"1", r300}, {"2", r200}, {"5", future}},
         0},
        {"AnUnreadableRowMovesToTheFirstFreeKey",
         {{"1", r300}, {"2", future}, {"3", "junk"}},
         200,
         GroupEntries{{"1", r300}, {"2", r200}, {"3", "junk"}, {"4", future}},
         1},
        {"AValueThatIsNoTextGivesWay",
         {{"1", r300}, {"2", std::nullopt}},
         200,
         GroupEntries{{"1", r300}, {"2", r200}},
         1},
        {"WithNoKeyFreeTheUnreadableRowGivesWay", fullWithJunkLast, 950,
         [&] {
             // The game takes key 1 and the nine rows of 900 shift from keys 1 to 9 to keys 2 to
             // 10. That uses every key, so the junk at key 10 is overwritten, which is the one
             // problem told.
             GroupEntries after{{"1", formatScoreRow(row(950))}};
             for (int key = 2; key <= 10; ++key) after.emplace_back(std::to_string(key), formatScoreRow(row(900)));
             return after;
         }(),
         1},
        {"ReadableRowsCloseUpInRankOrder",
         {{"2", r300}, {"7", r100}},
         200,
         GroupEntries{{"1", r300}, {"2", r200}, {"3", r100}},
         0},
        {"KeysThatAreNoRowsStay",
         {{"11", r300}, {"05", "x"}, {"Note", std::nullopt}},
         200,
         GroupEntries{{"1", r200}, {"11", r300}, {"05", "x"}, {"Note", std::nullopt}},
         0},
        {"AGameBelowTheTenthDoesNotEnter", fullAbove, 900, std::nullopt, 0},
    };
    // Only which key holds which value is compared, not the order the entries come back in. A
    // result of none stays none, so a refused game cannot be mistaken for an empty group.
    const auto sorted = [](std::optional<GroupEntries> entries) {
        if (entries) std::sort(entries->begin(), entries->end());
        return entries;
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems;
        EXPECT_EQ(sorted(withScoreEntered(c.before, row(c.score), kNow, problems)), sorted(c.after)) << c.name;
        EXPECT_EQ(problems.size(), c.problems) << c.name;
    }
}

// The best score is a key of its own in [General]. Without a [Scores] group the table is empty,
// and no row is made up from the best.
TEST(ScoreStoreTest, AFileFromBeforeTheTableKeepsItsBestAndShowsNoRows)
{
    SettingsFolder folder;
    folder.writeConf("[General]\nBest=9000\nTileset=2\n");
    SettingsStore store;
    EXPECT_EQ(readBestScore(store), 9000);
    EXPECT_TRUE(readScoreTable(store).empty());
}

TEST(ScoreStoreTest, GamesEnterTheFileAsRowsBesideTheOtherGroups)
{
    SettingsFolder folder;
    // The best lies above both games on purpose, since a row above it would be left out on
    // reading. The remark behind it and the other group are there to show that writing rows leaves
    // their lines alone.
    folder.writeConf("[General]\nBest=9000 ; mine\n\n[Controls]\nPause=Q\n");
    SettingsStore store;
    // recordScore and readScoreTable are given no moment to check against, so games recorded here
    // carry the present one.
    const ScoreRow first{120, 12, 1, 205, endedNow()};
    const ScoreRow second{340, 30, 1, 61, endedNow()};
    EXPECT_EQ(recordScore(first, store), WriteOutcome::Written);
    // 340 beats 120, so this game takes key 1 and the first one, already in the file, is rewritten
    // under key 2.
    EXPECT_EQ(recordScore(second, store), WriteOutcome::Written);
    EXPECT_EQ(readScoreTable(store), (ScoreTable{second, first}));
    EXPECT_EQ(folder.confLines(), (QByteArrayList{"[General]", "Best=9000 ; mine", "[Controls]", "Pause=Q", "[Scores]",
                                                  QByteArray::fromStdString("1=" + formatScoreRow(second)),
                                                  QByteArray::fromStdString("2=" + formatScoreRow(first))}));
    // The file's own reader sees each row as one text.
    EXPECT_EQ(folder.valueOnDisk(QStringLiteral("Scores/1")), QVariant(QString::fromStdString(formatScoreRow(second))));

    // Clearing removes the rows but leaves the [Scores] header, and does not touch the best score.
    EXPECT_EQ(clearScores(store), WriteOutcome::Written);
    EXPECT_TRUE(readScoreTable(store).empty());
    EXPECT_EQ(folder.confLines(),
              (QByteArrayList{"[General]", "Best=9000 ; mine", "[Controls]", "Pause=Q", "[Scores]"}));
    EXPECT_EQ(readBestScore(store), 9000);
    // With no row left there is nothing to write, which is reported as Declined and not as a
    // second Written.
    EXPECT_EQ(clearScores(store), WriteOutcome::Declined);
}

// Games of 0 points no longer enter, but rows of them that a file already holds are games of the
// table like any other: read and shown, and pushed out only by better games, the latest first.
TEST(ScoreStoreTest, RowsOfNoPointsInTheFileStayUntilBetterGamesPushThemOut)
{
    SettingsFolder folder;
    const ScoreRow best{120, 12, 1, 205, "2026-12-18T23:10:05+00:00"};
    std::vector<ScoreRow> zeros;
    QByteArray file = "[General]\nBest=120\n\n[Scores]\n1=" + QByteArray::fromStdString(formatScoreRow(best)) + "\n";
    for (int place = 2; place <= 10; ++place) {
        // The place doubles as the seconds played, so every row differs and a wrong order shows.
        // The minutes run from 23:10 at place 2 to 23:18 at place 10, later games at later keys.
        zeros.push_back({0, 0, 1, place, "2026-12-18T23:1" + std::to_string(place - 2) + ":00+00:00"});
        file += QByteArray::number(place) + "=" + QByteArray::fromStdString(formatScoreRow(zeros.back())) + "\n";
    }
    folder.writeConf(file);
    SettingsStore store;
    ScoreTable expected{best};
    expected.insert(expected.end(), zeros.begin(), zeros.end());
    EXPECT_EQ(readScoreTable(store), expected) << "the rows of 0 points are read as they stand";

    // Two better games: each takes its rank, and the last of the 0-point rows falls past the tenth.
    const ScoreRow first{40, 4, 1, 30, endedNow()};
    const ScoreRow second{10, 1, 1, 20, endedNow()};
    EXPECT_EQ(recordScore(first, store), WriteOutcome::Written);
    EXPECT_EQ(recordScore(second, store), WriteOutcome::Written);
    expected = {best, first, second};
    // Three games with points leave room for seven of the nine rows of 0 points. All nine tie, so
    // it is the two at the highest keys, also the latest, that are gone.
    expected.insert(expected.end(), zeros.begin(), zeros.end() - 2);
    EXPECT_EQ(readScoreTable(store), expected);
}

TEST(ScoreStoreTest, RowsTheTableCannotReadStayInTheFileAndAreToldOfOnce)
{
    SettingsFolder folder;
    const ScoreRow good{300, 30, 1, 61, "2026-12-18T23:10:05+00:00"};
    const QByteArray future = "250 25 1 01:00 2999-01-01T00:00:00+00:00";
    // One good row and five entries that cannot be shown: a date too far ahead, a text that is no
    // row, a value of another type, a list, and a key past the tenth. Key 5 is left free for the
    // row that has to move later.
    folder.writeConf("[General]\nBest=1000\nSoundOn=1\n\n[Scores]\n1=" +
                     QByteArray::fromStdString(formatScoreRow(good)) + "\n2=" + future +
                     "\n3=kept by hand ; mine\n4=@Variant(\\0\\0\\0\\x7f\\0\\0\\0)\n6=1, 2, 3\n"
                     "12=50 5 1 00:10 2026-12-18T23:10:05+00:00\n");
    SettingsStore store;
    {
        CapturedWarnings warnings;
        EXPECT_EQ(readScoreTable(store), ScoreTable{good});
        // One message each for rows 2, 3, 4 and 6, and one for the stray key 12.
        EXPECT_EQ(warnings.messages().size(), 5) << warnings.text();
        EXPECT_TRUE(warnings.any(QStringLiteral("row 2 \"") + future + "\": ended more than a day from now"))
            << warnings.text();
        EXPECT_TRUE(warnings.any(QStringLiteral("left in the file as it is"))) << warnings.text();
        // Emptied so that the second read is judged by its own messages alone.
        warnings.messages().clear();
        EXPECT_EQ(readScoreTable(store), ScoreTable{good});
        EXPECT_TRUE(warnings.messages().isEmpty()) << "each is told once:\n" << warnings.text();
    }
    // The game takes rank 2, so the row there moves to the first key nothing holds; the rest stay.
    const ScoreRow next{200, 20, 1, 30, endedNow()};
    EXPECT_EQ(recordScore(next, store), WriteOutcome::Written);
    EXPECT_EQ(readScoreTable(store), (ScoreTable{good, next}));
    // Lines that did not have to change are compared as raw text: the remark behind row 3 and the
    // spelling of rows 4 and 6 must survive the write. Keys 3, 4 and 6 are taken, so the row from
    // key 2 goes to 5, and its new line is added at the end of the group.
    EXPECT_EQ(folder.confLines(),
              (QByteArrayList{"[General]", "Best=1000", "SoundOn=1", "[Scores]",
                              "1=" + QByteArray::fromStdString(formatScoreRow(good)),
                              "2=" + QByteArray::fromStdString(formatScoreRow(next)), "3=kept by hand ; mine",
                              "4=@Variant(\\0\\0\\0\\x7f\\0\\0\\0)", "6=1, 2, 3",
                              "12=50 5 1 00:10 2026-12-18T23:10:05+00:00", "5=" + future}));

    // Clear is the player's own wish: every row goes, those it cannot read too; the best stays.
    EXPECT_EQ(clearScores(store), WriteOutcome::Written);
    EXPECT_EQ(folder.confLines(), (QByteArrayList{"[General]", "Best=1000", "SoundOn=1", "[Scores]"}));
    EXPECT_EQ(readBestScore(store), 1000);
}

TEST(ScoreStoreTest, GamesThatEndWhileTheFileIsBusyAreAllEnteredWhenItIsFree)
{
    SettingsFolder folder;
    folder.writeConf("[General]\nBest=1000\n");
    SettingsStore store;
    // Holds the lock on the settings folder, so the store cannot write and has to queue each game
    // until release().
    LockHolder other(folder.root());
    ASSERT_TRUE(other.isHolding());
    const ScoreRow first{100, 10, 1, 20, endedNow()};
    const ScoreRow second{300, 30, 1, 40, endedNow()};
    const ScoreRow third{200, 20, 1, 30, endedNow()};
    // The games come in neither rising nor falling order of score, so the table expected below can
    // only come from ranking them.
    for (const ScoreRow& game : {first, second, third}) EXPECT_EQ(recordScore(game, store), WriteOutcome::Queued);
    // Read as if written, while nothing is on disk yet.
    EXPECT_EQ(readScoreTable(store), (ScoreTable{second, third, first}));
    // Shows that the table just read came from the queue and not from the file.
    EXPECT_FALSE(folder.confBytes().contains("[Scores]"));

    ASSERT_TRUE(other.release());
    ASSERT_TRUE(store.writeQueued(5000));
    // A second store has no queue of its own, so what it reads must be on disk. All three games
    // being there shows that no queued game replaced another.
    SettingsStore fresh;
    EXPECT_EQ(readScoreTable(fresh), (ScoreTable{second, third, first}));
}

}  // namespace
