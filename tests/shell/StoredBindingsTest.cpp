// The group [Controls]: what a hand-written or damaged group loads, what a change writes back, and
// stored keys reaching the real window.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTest>

#include "ShellTestSupport.h"
#include "catalogue/MenuCommands.h"
#include "control/Bindings.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"
#include "shell/input/StoredBindings.h"
#include "shell/platform/Application.h"

using namespace klotzfall::control;
using namespace klotzfall::settings;

namespace {

// Follows stored key and pad button texts in three steps: from a map into a KeyBindings, from a
// KeyBindings into the settings file, and from that file into a running game. The small helpers
// here look up a binding by its store key and turn its keys or buttons into one comma-separated
// text, the form in which expectations are written. The plain tests need no window; the ShellTest
// ones end the application, write the file and start it again. That order matters, because the
// stored rows under test must be in the file before initInstance runs.
const Binding& row(std::string_view storeKey)
{
    for (const Binding& b : kBindings)
        if (b.storeKey == storeKey) return b;
    // A misspelt key in a test fails that test by name, yet the caller still gets a valid
    // reference to go on with.
    ADD_FAILURE() << "no binding " << storeKey;
    return kBindings.front();
}

QString keysOf(const KeyBindings& keys, std::string_view storeKey) { return keysText(keys.keys(row(storeKey))); }

// An action without a button gives an empty text, which is what the table below writes as "".
QString buttonsOf(const KeyBindings& keys, std::string_view storeKey)
{
    return keys.padButtons(row(storeKey)).join(QStringLiteral(", "));
}

// Every default key of every row but one, as one stored text.
std::string everyDefaultKeyBut(std::string_view storeKey)
{
    std::string text;
    for (const Binding& binding : kBindings)
        if (binding.storeKey != storeKey) text += (text.empty() ? "" : ", ") + std::string(binding.defaultKeys);
    return text;
}

// Replaces the whole file. The assertion leaves only this helper, so a caller runs on after a
// failed open. The text is flushed and the file closed when `file` goes out of scope, before the
// caller reads it.
void writeSettingsFile(const QByteArray& text)
{
    const QString path = settingsFilePath();
    // QFile creates a missing file but not a missing folder.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// A file that cannot be opened reads as empty, so a comparison with the expected text fails by
// itself.
QByteArray settingsFileText()
{
    QFile file(settingsFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each case is checked against every row of kBindings, not just the rows it names, so a stored
// text that disturbs some other action is noticed too.
TEST(StoredBindingsTest, AGroupLoadsWhatIsSoundAndKeepsTheDefaultForTheRest)
{
    struct Case {
        const char* what;
        std::map<std::string, std::string> texts;
        // Rows whose keys or buttons differ from the defaults, as "Row=keys" or "PadRow=buttons".
        std::map<std::string, QString> changed;
        // The exact number. One refused key beside a sound one counts 1; a row whose only key is
        // refused counts 2, but just 1 for TurnBack, which has no default to fall back on.
        int warnings;
    };
    // Rows a case does not list are expected to equal these, so the table names only differences.
    const KeyBindings defaults;
    // A button no binding has by default, and the drop's own, which the turn can take from it.
    const std::string free = freePadButtons().value(0).toStdString();
    const std::string dropButton = buttonsOf(defaults, "Drop").toStdString();
    const std::string newGameKeys = keysOf(defaults, "NewGame").toStdString();
    // An empty text would stand for "no button" and turn the button cases into different ones
    // without notice.
    ASSERT_FALSE(free.empty());
    ASSERT_FALSE(dropButton.empty());
    // Two outcomes to keep apart: Drop=N takes N from NewGame, which still has Ctrl+N, so both
    // rows change. Turn=Left takes the only key of MoveLeft, so all keys return to the defaults
    // and `changed` is empty, even for a sound Pause=F5 beside it.
    const Case cases[] = {
        {"no group", {}, {}, 0},
        {"a key", {{"MoveLeft", "A"}, {"Drop", "Return"}}, {{"MoveLeft", "A"}, {"Drop", "Return"}}, 0},
        {"two keys", {{"Pause", "Ctrl+P, F5"}}, {{"Pause", "Ctrl+P, F5"}}, 0},
        {"the defaults written out", {{"NewGame", newGameKeys}, {"PadDrop", dropButton}}, {}, 0},
        {"an unknown action", {{"Jump", "J"}, {"PadJump", "a"}}, {}, 2},
        {"an unreadable key", {{"Drop", "Nonsense"}}, {}, 2},
        {"a key with Alt", {{"Drop", "Alt+D"}}, {}, 2},
        {"Escape", {{"Drop", "Esc"}}, {}, 2},
        {"one sound key of two", {{"Drop", "Nonsense, Return"}}, {{"Drop", "Return"}}, 1},
        {"one key for two actions", {{"MoveLeft", "A"}, {"MoveRight", "A"}}, {{"MoveLeft", "A"}}, 2},
        {"a modifier alone", {{"Turn", "Alt"}}, {}, 2},
        {"Shift alone for a menu command", {{"NewGame", "Shift"}}, {}, 2},
        {"Shift alone for a piece action", {{"MoveLeft", "Shift"}}, {}, 2},
        {"Ctrl with Shift alone", {{"Pause", "Ctrl+Shift"}}, {}, 2},
        {"a stored key takes one default key of two", {{"Drop", "N"}}, {{"Drop", "N"}, {"NewGame", "Ctrl+N"}}, 1},
        // An action left without a key: every stored key gives way to the defaults.
        {"a stored key takes another action's only key", {{"Turn", "Left"}}, {}, 1},
        {"the same with the taker's own default free", {{"Turn", "Space"}}, {}, 1},
        {"one key list takes every other action's keys", {{"Drop", everyDefaultKeyBut("Drop")}}, {}, 1},
        {"sound stored rows give way too", {{"Turn", "Left"}, {"Pause", "F5"}}, {}, 1},
        {"buttons stay when the keys give way",
         {{"Turn", "Left"}, {"PadDrop", free}},
         {{"PadDrop", QString::fromStdString(free)}},
         1},
        // Turn back has no key by default: one stored is its own, none stored is no fault.
        {"a key for the turn back", {{"TurnBack", "X"}}, {{"TurnBack", "X"}}, 0},
        {"the turn back stored without a key", {{"TurnBack", ""}}, {}, 0},
        {"the turn back stored with a refused key", {{"TurnBack", "Alt+X"}}, {}, 1},
        {"the turn back takes the turn's only key", {{"TurnBack", "Up"}}, {}, 1},
        {"a button", {{"PadDrop", free}}, {{"PadDrop", QString::fromStdString(free)}}, 0},
        {"no button, on purpose", {{"PadTurn", ""}}, {{"PadTurn", ""}}, 0},
        {"an unknown button", {{"PadDrop", "zz"}}, {}, 2},
        {"a stored button takes it from a default",
         {{"PadTurn", dropButton}},
         {{"PadTurn", QString::fromStdString(dropButton)}, {"PadDrop", ""}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case and before the load, so the count below belongs to this case
        // alone.
        const WarningCapture warnings;
        const KeyBindings loaded = bindingsFromTexts(c.texts);
        for (const Binding& binding : kBindings) {
            const std::string key(binding.storeKey), padKey = "Pad" + key;
            // Presence decides, not content: an entry with an empty text expects no button, while
            // a missing entry expects the default.
            const QString expectedKeys =
                c.changed.contains(key) ? c.changed.at(key) : keysOf(defaults, binding.storeKey);
            const QString expectedButtons =
                c.changed.contains(padKey) ? c.changed.at(padKey) : buttonsOf(defaults, binding.storeKey);
            EXPECT_EQ(keysOf(loaded, binding.storeKey), expectedKeys) << key;
            EXPECT_EQ(buttonsOf(loaded, binding.storeKey), expectedButtons) << padKey;
            // Whatever the group holds, each action with a default key keeps a key that the dialog
            // would take.
            if (!defaults.keys(binding).isEmpty()) {
                EXPECT_FALSE(loaded.keys(binding).isEmpty()) << key;
            }
            for (const QKeySequence& sequence : loaded.keys(binding)) EXPECT_EQ(keyRefusal(sequence), QString()) << key;
        }
        EXPECT_EQ(warnings.messages().size(), c.warnings) << warnings.messages().join(u'\n').toStdString();
    }
}

TEST(StoredBindingsTest, AChangeWritesItsOwnRowsAndLeavesEveryOtherLine)
{
    clearSettings();
    const QStringList free = freePadButtons();
    // One button goes into the file by hand and the other is set by the change; sharing one would
    // make them collide.
    ASSERT_GE(free.size(), 2) << "two buttons without a binding are needed";
    const std::string dropButton = free[0].toStdString();
    const std::string turnButton = free[1].toStdString();
    // A hand-written list without quotes, as the INI reader splits it, beside [General] and a comment.
    writeSettingsFile(
        QByteArray::fromStdString("[General]\nBest=42\nSoundOn=0\n\n[Controls]\n; mine\nNewGame=N, Ctrl+N\n"
                                  "PadDrop=" +
                                  dropButton + "\n"));
    SettingsStore store;
    const KeyBindings before = loadBindings(store);
    // Both keys must survive the unquoted comma, or the later comparison would start from a wrong
    // state.
    EXPECT_EQ(keysOf(before, "NewGame"), QStringLiteral("N, Ctrl+N"));
    EXPECT_EQ(buttonsOf(before, "Drop"), free[0]);

    // A copy, since `before` is still needed to tell which rows changed.
    KeyBindings after = before;
    after.setKeys(row("Drop"), QList<QKeySequence>{QKeySequence(Qt::Key_Return)});
    after.setKeys(row("Pause"), QList<QKeySequence>{QKeySequence(Qt::Key_P), QKeySequence(Qt::CTRL | Qt::Key_P)});
    after.setPadButtons(row("Turn"), {free[1]});
    // Three rows differ: the keys of Drop and Pause and the button of Turn. NewGame and PadDrop
    // are equal on both sides and must not be rewritten.
    storeChangedBindings(before, after, store);

    // Compared as a whole, so a lost comment, a moved line or quotes added to NewGame would show.
    // The new rows follow the old ones, and Pause is quoted because its text holds a comma.
    EXPECT_EQ(settingsFileText().toStdString(),
              "[General]\nBest=42\nSoundOn=0\n\n[Controls]\n; mine\nNewGame=N, Ctrl+N\n"
              "PadDrop=" +
                  dropButton + "\nPadTurn=" + turnButton + "\nDrop=Return\nPause=\"P, Ctrl+P\"\n");
    // The quoted list must read back as the same two keys.
    EXPECT_EQ(loadBindings(store), after);
    EXPECT_EQ(store.readSetting("Best"), 42);
    clearSettings();
}

using StoredKeysInWindowTest = ShellTest;

TEST_F(StoredKeysInWindowTest, StoredKeysMoveAndDropAndTheOldKeyNoLongerMoves)
{
    // The fixture's application is already running with its own bindings, so it has to end before
    // the file is written and a new start can load it.
    testApp().exitInstance();
    writeSettingsFile("[Controls]\nMoveLeft=A\nDrop=Return\nFallFaster=Ctrl+S\nPause=F5\n");
    ASSERT_TRUE(testApp().initInstance());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
    // Without a falling piece there is no position to compare and nothing to move.
    ASSERT_TRUE(waitFor([this] { return state().currentKind != kNoPiece; }));

    const int startX = state().pieceX;
    // A stored key replaces the default instead of joining it, so Left must now do nothing.
    QTest::keyClick(&view(), Qt::Key_Left);
    EXPECT_EQ(state().pieceX, startX);
    QTest::keyClick(&view(), Qt::Key_A);
    // One step moves the piece by a whole cell, and pieceX changes by kCellSize for it.
    EXPECT_EQ(state().pieceX, startX - kCellSize);

    // Fall faster holds on Ctrl+S, and the release of S ends it even after Ctrl was let go.
    QTest::keyPress(&view(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(state().fallStep, kFastFallStep);
    QTest::keyRelease(&view(), Qt::Key_S, Qt::NoModifier);
    EXPECT_EQ(state().fallStep, kNormalFallStep);

    EXPECT_EQ(action(kPauseCommand)->text(), QStringLiteral("&Pause\tF5"));
    // A copy taken before the drop; a reference would change along with the game and never differ.
    const GameState before = state();
    QTest::keyClick(&view(), Qt::Key_Return);
    EXPECT_NE(state().board, before.board) << "Return did not drop the piece";
}

TEST_F(StoredKeysInWindowTest, TabAndShiftTabWrittenByHandReachTheirActions)
{
    testApp().exitInstance();
    // Shift with Tab comes from the keyboard as Backtab, which the Controls dialog stores.
    writeSettingsFile("[Controls]\nMoveLeft=Tab\nMoveRight=Shift+Tab\n");
    ASSERT_TRUE(testApp().initInstance());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
    ASSERT_TRUE(waitFor([this] { return state().currentKind != kNoPiece; }));
    const int startX = state().pieceX;
    QTest::keyClick(&view(), Qt::Key_Tab);
    EXPECT_EQ(state().pieceX, startX - kCellSize) << "Tab";
    QTest::keyClick(&view(), Qt::Key_Backtab, Qt::ShiftModifier);
    // Back at the start only if the second key undid the first one's step of one cell.
    EXPECT_EQ(state().pieceX, startX) << "Shift+Tab";
}

// The same rule as in the table above, seen from the player's side: the menu shows the default key
// and Left moves the piece again.
TEST_F(StoredKeysInWindowTest, AHandEditedGroupThatWouldLeaveAnActionWithoutAKeyGivesWayToTheDefaults)
{
    testApp().exitInstance();
    // Left for Turn would leave Move left with no key; Shift alone would never start a new game.
    writeSettingsFile("[Controls]\nTurn=Left\nNewGame=Shift\n");
    ASSERT_TRUE(testApp().initInstance());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
    ASSERT_TRUE(waitFor([this] { return state().currentKind != kNoPiece; }));

    // NewGame=Shift was refused, so its default is back; the menu shows Ctrl+N after the tab.
    EXPECT_TRUE(action(kNewGameCommand)->text().endsWith(QStringLiteral("\tCtrl+N")))
        << action(kNewGameCommand)->text().toStdString();
    const int startX = state().pieceX;
    QTest::keyClick(&view(), Qt::Key_Left);
    EXPECT_EQ(state().pieceX, startX - kCellSize) << "Left does not move left";
    // The file is left as the player wrote it.
    EXPECT_EQ(settingsFileText().toStdString(), "[Controls]\nTurn=Left\nNewGame=Shift\n");
}

}  // namespace
