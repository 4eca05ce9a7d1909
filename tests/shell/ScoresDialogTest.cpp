// The table of the best ten games in the real window: after the game-over box of a game that
// entered it, with that game highlighted; from File > Scores... and Ctrl+H; and its Clear.
#include <QApplication>
#include <QDate>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "ShellTestSupport.h"
#include "catalogue/MenuCommands.h"
#include "settings/GameSettings.h"
#include "settings/KeptGame.h"
#include "settings/KeptGameStore.h"
#include "settings/ScoreStore.h"
#include "settings/SettingsStore.h"
#include "shell/platform/Application.h"
#include "shell/platform/Language.h"
#include "shell/windows/GameOverDialog.h"
#include "shell/windows/ScoresDialog.h"

using namespace klotzfall::control;
using namespace klotzfall::settings;
using namespace klotzfall::shell;

namespace {

// Every cell of the row must hold an item: item() answers null for a cell never filled, and its
// result is dereferenced here.
QStringList rowTexts(const QTableWidget* table, int row)
{
    QStringList texts;
    for (int c = 0; c < table->columnCount(); ++c) texts << table->item(row, c)->text();
    return texts;
}

// Each modal box as it comes up, in turn, handed to the next step; answers how many steps ran.
int handBoxes(const std::function<void()>& open, std::vector<std::function<void(QWidget*)>> steps)
{
    // The count of steps run so far is also the index of the next one, so it doubles as the
    // answer.
    std::size_t next = 0;
    QWidget* last = nullptr;
    QTimer watcher;
    // A timer of 0 ms fires whenever an event loop is idle, the box's own loop included. That is
    // how a step runs while open() is still held up by the box.
    watcher.setInterval(0);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        // A box is taken once, when it is visible and not the one handled last. Boxes beyond the
        // last step are left alone, so a caller passes a step for each box it expects.
        if (box == nullptr || !box->isVisible() || box == last || next == steps.size()) return;
        // The box and the index are both moved on before the step's body runs, so a step that
        // pumps events cannot be handed the same box again.
        last = box;
        steps[next++](box);
    });
    watcher.start();
    open();
    watcher.stop();
    return static_cast<int>(next);
}

// Games here end by drops, which score nothing, and a game of 0 points enters no table: a game
// with points is a kept one of that score, taken up by the program's next window and resumed.
class ScoresFlowTest : public ShellTest {
protected:
    void TearDown() override
    {
        ShellTest::TearDown();
        QFile::remove(QString::fromStdString(keptGameFileName()));
    }

    // points: a multiple of 10.
    void startOnAKeptGameOf(int points)
    {
        {
            SettingsStore store;
            store.writeSetting("KeepGame", "1");
            KeptGame kept = keptGameOf(state());
            // As many rows as single removals give the points: a score the rows cannot give is no
            // game to keep.
            kept.lines = points / 10;
            kept.score = points;
            KeptByThisRun ours;
            ASSERT_TRUE(storeKeptGame(store, kept, ours));
        }
        testApp().exitInstance();
        ASSERT_TRUE(testApp().initInstance());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
        ASSERT_TRUE(waitFor([this, points] { return state().paused && state().score == points; }));
        QTest::keyClick(&view(), Qt::Key_P);
        ASSERT_FALSE(state().paused);
    }
};

TEST_F(ScoresFlowTest, TheTableFollowsTheBoxOfAGameThatEnteredItWithThatGameHighlighted)
{
    {
        SettingsStore store;
        store.writeSetting("Best", "500");
        for (const int score : {500, 300, 100})
            ASSERT_EQ(recordScore({score, score / 10, 1, 90, endedNow()}, store), WriteOutcome::Written);
    }
    startOnAKeptGameOf(40);
    QString boxText;
    int highlighted = -1;
    int rows = 0;
    QStringList newRow, topRow;
    bool tableActive = false;
    const int boxes = handBoxes(
        [&] {
            for (int drop = 0; drop < 40 && boxText.isEmpty(); ++drop) QTest::keyClick(&view(), Qt::Key_Space);
        },
        {[&](QWidget* box) {
             ASSERT_NE(qobject_cast<GameOverDialog*>(box), nullptr);
             boxText = qobject_cast<GameOverDialog*>(box)->resultText()->text();
             QTest::keyClick(box, Qt::Key_Return);
         },
         [&](QWidget* box) {
             auto* scores = qobject_cast<ScoresDialog*>(box);
             ASSERT_NE(scores, nullptr);
             tableActive = waitFor([scores] { return QApplication::activeWindow() == scores; });
             rows = scores->table()->rowCount();
             highlighted = scores->highlightedRow();
             if (rows == 4) {
                 newRow = rowTexts(scores->table(), 3);
                 topRow = rowTexts(scores->table(), 0);
             }
             // Return closes it as it closes the box.
             QTest::keyClick(scores, Qt::Key_Return);
         }});
    ASSERT_EQ(boxes, 2);
    EXPECT_EQ(boxText, QStringLiteral("You have 40 points."));
    EXPECT_TRUE(tableActive);
    ASSERT_EQ(rows, 4);
    EXPECT_EQ(highlighted, 3);
    ASSERT_EQ(newRow.size(), 6);
    EXPECT_EQ(newRow.at(0), QStringLiteral("4"));
    EXPECT_EQ(newRow.at(1), QStringLiteral("40"));
    EXPECT_EQ(newRow.at(3), QStringLiteral("1"));
    EXPECT_TRUE(newRow[4].startsWith(QStringLiteral("00:"))) << newRow[4].toStdString();
    EXPECT_TRUE(newRow[5].startsWith(gameLocale().toString(QDate::currentDate(), QLocale::ShortFormat)))
        << newRow[5].toStdString();
    EXPECT_EQ(topRow.mid(0, 5), (QStringList{"1", "500", "50", "1", "01:30"}));
    // The hand-over ends with the main window active and the new game running.
    ASSERT_TRUE(waitFor([this] { return QApplication::activeWindow() == &mainWindow(); }));
    EXPECT_EQ(state().paused, 0);
    const int y = state().pieceY;
    EXPECT_TRUE(waitFor([&] { return state().pieceY > y; }));
}

// The box and the table are each one window for the view's life, shown again at every game over
// and read afresh; neither a new dialog nor a new native window at each, whose buffers of the
// window icon and the backing store grew the heap while the table filled. Only the first game has
// points: the games of 0 points after it get the box alone, and the table, opened from the menu
// then, is the same window with the one game.
TEST_F(ScoresFlowTest, EveryGameOverShowsTheOneBoxAndTableAgainInTheirKeptWindows)
{
    startOnAKeptGameOf(10);
    QPointer<QWidget> firstBox, firstTable;
    for (int game = 1; game <= 3; ++game) {
        SCOPED_TRACE(game);
        QWidget* box = nullptr;
        ScoresDialog* table = nullptr;
        int rows = 0;
        QStringList highlighted;
        const int boxes = handBoxes(
            [&] {
                // The table that follows the box opens inside the drop that ended the game.
                for (int drop = 0; drop < 40 && box == nullptr; ++drop) QTest::keyClick(&view(), Qt::Key_Space);
            },
            {[&](QWidget* shown) {
                 box = shown;
                 QTest::keyClick(shown, Qt::Key_Return);
             },
             [&](QWidget* shown) {
                 table = qobject_cast<ScoresDialog*>(shown);
                 ASSERT_NE(table, nullptr);
                 rows = table->table()->rowCount();
                 ASSERT_GE(table->highlightedRow(), 0);
                 highlighted = rowTexts(table->table(), table->highlightedRow());
                 QTest::keyClick(shown, Qt::Key_Escape);
             }});
        if (game == 1) {
            ASSERT_EQ(boxes, 2) << "the game of 10 points enters the table, which follows the box";
            EXPECT_EQ(rows, 1);
            ASSERT_FALSE(highlighted.isEmpty());
            EXPECT_EQ(highlighted.at(1), QStringLiteral("10"));
            firstBox = box;
            firstTable = table;
        } else {
            EXPECT_EQ(boxes, 1) << "a game of 0 points gets the box alone";
        }
        EXPECT_EQ(box, firstBox.data());
        EXPECT_EQ(mainWindow().findChildren<ScoresDialog*>().size(), 1);
        for (QWidget* shown : {box, static_cast<QWidget*>(firstTable.data())}) {
            ASSERT_NE(shown, nullptr);
            EXPECT_FALSE(shown->isVisible());
            ASSERT_NE(shown->windowHandle(), nullptr);
            EXPECT_NE(shown->windowHandle()->handle(), nullptr) << "its native window, kept for the next showing";
        }
        ASSERT_TRUE(waitFor([this] { return QApplication::activeWindow() == &mainWindow(); }));
    }
    EXPECT_EQ(state().paused, 0);
    ScoresDialog* fromMenu = nullptr;
    int rows = 0;
    ASSERT_TRUE(withModalBox([this] { action(kScoresCommand)->trigger(); },
                             [&](QWidget* shown) {
                                 fromMenu = qobject_cast<ScoresDialog*>(shown);
                                 if (fromMenu != nullptr) rows = fromMenu->table()->rowCount();
                             },
                             [](QWidget* shown) { QTest::keyClick(shown, Qt::Key_Escape); }));
    EXPECT_EQ(fromMenu, firstTable.data());
    EXPECT_EQ(rows, 1) << "the games of 0 points did not enter";
}

TEST_F(ScoresFlowTest, TheMenuAndCtrlHShowTheTableWithNothingHighlighted)
{
    {
        SettingsStore store;
        store.writeSetting("Best", "9000");
        ASSERT_EQ(recordScore({120, 12, 1, 205, endedNow()}, store), WriteOutcome::Written);
    }
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Ctrl+H" : "File > Scores...");
        // Shortcuts act in the active window; offscreen, nothing hands it back after a box.
        mainWindow().activateWindow();
        ASSERT_TRUE(waitFor([this] { return QApplication::activeWindow() == &mainWindow(); }));
        // Both start at values the checks below refuse (1 row and -1 are expected), so an
        // inspection that never ran cannot pass.
        int rows = -1;
        int highlighted = 0;
        const bool opened = withModalBox(
            [&] {
                if (byKey)
                    QTest::keyClick(&view(), Qt::Key_H, Qt::ControlModifier);
                else
                    action(kScoresCommand)->trigger();
            },
            [&](QWidget* box) {
                auto* scores = qobject_cast<ScoresDialog*>(box);
                ASSERT_NE(scores, nullptr);
                rows = scores->table()->rowCount();
                highlighted = scores->highlightedRow();
            },
            [](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
        ASSERT_TRUE(opened);
        EXPECT_EQ(rows, 1);
        EXPECT_EQ(highlighted, -1);
    }
}

// The question names what goes and what stays, and its buttons say what they do; only Clear Table
// clears, and Cancel, which loses nothing, is the one that Return and Escape press.
TEST_F(ScoresFlowTest, ClearEmptiesTheTableOnlyWhenConfirmedAndLeavesTheBest)
{
    SettingsStore store;
    store.writeSetting("Best", "9000");
    ASSERT_EQ(recordScore({120, 12, 1, 205, endedNow()}, store), WriteOutcome::Written);
    ScoresDialog scores(store, store, std::nullopt, &mainWindow());
    scores.show();
    ASSERT_EQ(scores.table()->rowCount(), 1);
    enum class Answer { CancelButton, Escape, Return, ClearTable };
    for (const Answer answer : {Answer::CancelButton, Answer::Escape, Answer::Return, Answer::ClearTable}) {
        SCOPED_TRACE(int(answer));
        QString question, detail;
        QStringList buttons;
        QString defaultButton, escapeButton;
        const bool asked =
            withModalBox([&] { scores.clearButton()->click(); },
                         [&](QWidget* box) {
                             auto* asking = qobject_cast<QMessageBox*>(box);
                             ASSERT_NE(asking, nullptr);
                             question = asking->text();
                             detail = asking->informativeText();
                             for (const QAbstractButton* button : asking->buttons()) buttons << button->text();
                             buttons.sort();
                             defaultButton = asking->defaultButton()->text();
                             escapeButton = asking->escapeButton()->text();
                         },
                         [answer](QWidget* box) {
                             auto* asking = qobject_cast<QMessageBox*>(box);
                             for (QAbstractButton* button : asking->buttons()) {
                                 if ((answer == Answer::CancelButton && button->text() == QStringLiteral("Cancel")) ||
                                     (answer == Answer::ClearTable && button->text() == QStringLiteral("Clear Table")))
                                     button->click();
                             }
                             if (answer == Answer::Escape) QTest::keyClick(box, Qt::Key_Escape);
                             if (answer == Answer::Return) QTest::keyClick(box, Qt::Key_Return);
                         });
        ASSERT_TRUE(asked);
        EXPECT_EQ(question, QStringLiteral("Clear the table of the best ten games?"));
        EXPECT_EQ(detail, QStringLiteral("Every game in it is removed. The best score is kept."));
        EXPECT_EQ(buttons, (QStringList{QStringLiteral("Cancel"), QStringLiteral("Clear Table")}));
        EXPECT_EQ(defaultButton, QStringLiteral("Cancel"));
        EXPECT_EQ(escapeButton, QStringLiteral("Cancel"));
        const bool cleared = answer == Answer::ClearTable;
        EXPECT_EQ(scores.table()->rowCount(), cleared ? 0 : 1);
        EXPECT_EQ(readScoreTable(store).size(), cleared ? 0u : 1u);
    }
    EXPECT_FALSE(scores.clearButton()->isEnabled());
    EXPECT_EQ(readBestScore(store), 9000);
}

// The rank is a column with its heading. A stored row is shown as each language writes a date and a
// time, at the local time it was stored with (not this computer's), and [Scores] keeps the row's
// text as it was.
TEST_F(ScoresFlowTest, TheRankHasAHeadingAndTheMomentIsWrittenAsTheLanguageWritesIt)
{
    SettingsStore store;
    store.writeSetting("Best", "9000");
    ASSERT_EQ(recordScore({300, 30, 2, 65, "2026-12-18T23:10:05+05:30"}, store), WriteOutcome::Written);
    ASSERT_EQ(recordScore({120, 12, 1, 30, "2026-03-07T08:04:59-03:00"}, store), WriteOutcome::Written);
    const GroupEntries stored = store.readGroup(kScoresGroup);
    ASSERT_EQ(stored.size(), 2u);
    ScoresDialog scores(store, store, std::nullopt, &mainWindow());
    QTableWidget* table = scores.table();
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), QStringLiteral("Rank"));
    EXPECT_TRUE(table->verticalHeader()->isHidden()) << "the row numbers would show the rank twice";
    ASSERT_EQ(table->rowCount(), 2);
    const struct {
        QLocale locale;
        const char* first;
        const char* second;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "12/18/26 11:10 PM", "3/7/26 8:04 AM"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "18/12/2026 23:10", "07/03/2026 08:04"},
        {QLocale(QLocale::German, QLocale::Germany), "18.12.26 23:10", "07.03.26 08:04"},
        {QLocale(QLocale::French, QLocale::France), "18/12/2026 23:10", "07/03/2026 08:04"},
        {QLocale(QLocale::Spanish, QLocale::Spain), "18/12/26 23:10", "7/3/26 8:04"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        scores.setLocale(c.locale);
        EXPECT_EQ(rowTexts(table, 0), (QStringList{"1", "300", "30", "2", "01:05", QString::fromUtf8(c.first)}));
        EXPECT_EQ(rowTexts(table, 1), (QStringList{"2", "120", "12", "1", "00:30", QString::fromUtf8(c.second)}));
    }
    EXPECT_EQ(store.readGroup(kScoresGroup), stored);
}

}  // namespace
