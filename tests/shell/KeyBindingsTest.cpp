/*
 * Checks that one set of key bindings gives matching answers to its three users: the lookup that
 * turns a key press into a piece move, the menu texts and shortcuts, and the help page. The tests
 * first pin the defaults, then replace keys through setKeys and look at the same outputs again.
 * Each test builds its own KeyBindings, so a changed key does not reach the next test. Bindings
 * are found by their stored key, and expected shortcuts are written as portable text.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QLoggingCategory>
#include <QStringList>
#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "control/Bindings.h"
#include "shell/input/KeyBindings.h"
#include "shell/platform/Language.h"
#include "shell/windows/HelpWindow.h"

using namespace klotzfall::control;
using namespace klotzfall::shell;

namespace {

// An unknown stored key fails the running test but does not stop it: the first binding is returned
// so that the reference stays valid. Later failures in that test may then be about the wrong
// binding, so read the first one.
const Binding& binding(std::string_view storeKey)
{
    for (const Binding& b : kBindings)
        if (b.storeKey == storeKey) return b;
    ADD_FAILURE() << "no binding " << storeKey;
    return kBindings.front();
}

// Parses with PortableText, so the expected names do not depend on the language of the desktop.
// The order is kept, and comparing the resulting lists checks it too.
QList<QKeySequence> sequences(const QStringList& keys)
{
    QList<QKeySequence> list;
    for (const QString& key : keys) list << QKeySequence::fromString(key, QKeySequence::PortableText);
    return list;
}

TEST(KeyBindingsTest, EachDefaultPieceKeyMovesThePieceWithAnyModifierButAlt)
{
    const KeyBindings keys;
    struct Case {
        Qt::Key key;
        GameKey expected;
    };
    // N, P and F1 have default bindings, but they drive menu items, so the piece lookup must
    // answer Other for them just as for A, which moves nothing by default.
    const Case cases[] = {
        {Qt::Key_Left, GameKey::MoveLeft},   {Qt::Key_Right, GameKey::MoveRight}, {Qt::Key_Up, GameKey::Turn},
        {Qt::Key_Down, GameKey::FallFaster}, {Qt::Key_Space, GameKey::Drop},      {Qt::Key_N, GameKey::Other},
        {Qt::Key_P, GameKey::Other},         {Qt::Key_F1, GameKey::Other},        {Qt::Key_A, GameKey::Other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        // Qt adds KeypadModifier to keys from the number pad, so an arrow pressed there must still
        // move the piece. The defaults name no modifier, which is why Shift and Ctrl do not get in
        // their way.
        for (const Qt::KeyboardModifiers modifiers :
             {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
              Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::KeypadModifier)})
            EXPECT_EQ(keys.gameKeyFor(c.key, modifiers), c.expected) << modifiers.toInt();
        // With Alt the key belongs to the menu bar.
        EXPECT_EQ(keys.gameKeyFor(c.key, Qt::AltModifier), GameKey::Other);
        // Alt wins over whatever else is held: Shift+Left moves the piece, Alt+Shift+Left does
        // not.
        EXPECT_EQ(keys.gameKeyFor(c.key, Qt::AltModifier | Qt::ShiftModifier), GameKey::Other);
    }
}

TEST(KeyBindingsTest, MenuItemsShowTodaysTextsAndTakeTheirKeysAndRepeat)
{
    const KeyBindings keys;
    struct Case {
        const MenuItem& item;
        const char* text;
        QStringList shortcuts;
        bool autoRepeat;
    };
    // The text shows one key while the action takes the whole list: New shows Ctrl+N but also
    // answers to N. The items that start, pause, exit or show scores must not repeat while their
    // key is held; Help and the items without keys keep QAction's default of repeating.
    const Case cases[] = {
        {kFileItems[0], "&New\tCtrl+N", {"N", "Ctrl+N"}, false},
        {kFileItems[1], "&Scores...\tCtrl+H", {"Ctrl+H"}, false},
        {kFileItems[2], "E&xit\tCtrl+Q", {"Ctrl+Q"}, false},
        {kPauseItem, "&Pause\tP", {"P", "Pause"}, false},
        {kHelpItems[0], "&About Klotzfall...", {}, true},
        {kHelpItems[1], "&Help\tF1", {"F1"}, true},
        {kSwitchItems[0], "Show &Grid", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(keys.menuText(c.item), QString::fromUtf8(c.text));
        QAction action;
        keys.bindAction(action, c.item.commandId);
        EXPECT_EQ(action.shortcuts(), sequences(c.shortcuts));
        EXPECT_EQ(action.autoRepeat(), c.autoRepeat);
    }
}

TEST(KeyBindingsTest, ChangedKeysReachThePieceTheMenusAndTheHelpPage)
{
    // setKeys replaces a binding's whole list. Left stays with MoveLeft only because it is listed
    // again beside A, and Space no longer drops once Drop has Ctrl+Left.
    KeyBindings keys;
    keys.setKeys(binding("MoveLeft"), "A, Left");
    keys.setKeys(binding("Drop"), "Ctrl+Left");
    keys.setKeys(binding("Pause"), "Pause, Ctrl+P");
    keys.setKeys(binding("NewGame"), "F2");
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        GameKey expected;
    };
    const Case cases[] = {
        {Qt::Key_A, Qt::NoModifier, GameKey::MoveLeft},
        {Qt::Key_Left, Qt::NoModifier, GameKey::MoveLeft},
        {Qt::Key_Left, Qt::ShiftModifier, GameKey::MoveLeft},
        // The key naming the modifier held wins over the one naming none.
        {Qt::Key_Left, Qt::ControlModifier, GameKey::Drop},
        {Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier, GameKey::Drop},
        {Qt::Key_Space, Qt::NoModifier, GameKey::Other},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keys.gameKeyFor(c.key, c.modifiers), c.expected)
            << QKeySequence(c.key | c.modifiers).toString().toStdString();

    // The menu shows Ctrl+P although Pause comes first in the list, so the text is not simply the
    // first key.
    EXPECT_EQ(keys.menuText(kPauseItem), QStringLiteral("&Pause\tCtrl+P"));
    EXPECT_EQ(keys.menuText(kFileItems[0]), QStringLiteral("&New\tF2"));
    const QString page = helpPage(keys);
    // Unlike the menu, the page names all keys of a binding in their stored order, in the table
    // and in the running text. The Right arrow in the first row is still the default, as only
    // MoveLeft was changed.
    for (const char* part : {"<tr><td>A or Left arrow, Right arrow</td>", "<tr><td>Ctrl+Left arrow</td>",
                             "<tr><td>F2, or the NEW button</td>", "<tr><td>Pause or Ctrl+P, or the PAUSE button</td>",
                             "Press Pause or Ctrl+P to carry on.", "the same as the Pause or Ctrl+P key."})
        EXPECT_TRUE(page.contains(QString::fromUtf8(part))) << part;
}

TEST(KeyBindingsTest, UnreadableKeysAreLeftOutAndAnEmptyListKeepsTheDefault)
{
    struct Case {
        const char* text;
        QStringList expected;
        int warnings;
    };
    // Each unreadable entry costs one warning, and a list that ends up empty costs one more as the
    // default comes back. So "Nonsense, Q" gives one and "Nonsense" gives two. Blank entries are
    // not counted themselves: ", , " gives only the warning for the empty list. "Ctrl+, Q" splits
    // at the comma, leaving a modifier without a key.
    const Case cases[] = {
        {"Q, Pause", {"Q", "Pause"}, 0}, {"Nonsense, Q", {"Q"}, 1}, {"Ctrl+, Q", {"Q"}, 1},
        {"Nonsense", {"P", "Pause"}, 2}, {"", {"P", "Pause"}, 1},   {", , ", {"P", "Pause"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh object for each case, so that the expected fallback is the default and not the
        // keys of the case before.
        KeyBindings keys;
        const WarningCapture warnings;
        keys.setKeys(binding("Pause"), c.text);
        EXPECT_EQ(keys.keys(binding("Pause")), sequences(c.expected));
        EXPECT_EQ(warnings.messages().size(), c.warnings) << warnings.messages().join(u'\n').toStdString();
    }
}

TEST(KeyBindingsTest, TheHelpPageListsTodaysKeysInItsOwnWords)
{
    const QString page = helpPage(KeyBindings());
    // Matched as one unbroken block, so a row inserted, moved or reworded among these fails the
    // test. The turn the other way has no default key and must say so instead of leaving an empty
    // cell.
    const QString rows = QStringLiteral(
        "<tr><th>Key or button</th><th>What it does</th></tr>\n"
        "<tr><td>Left arrow, Right arrow</td><td>Move the piece one column sideways</td></tr>\n"
        "<tr><td>Up arrow</td><td>Turn the piece</td></tr>\n"
        "<tr><td>No key yet (Options &gt; Controls)</td><td>Turn the piece the other way</td></tr>\n"
        "<tr><td>Down arrow (hold)</td><td>Let the piece fall fast while the key is held</td></tr>\n"
        "<tr><td>Space</td><td>Drop the piece straight down</td></tr>\n"
        "<tr><td>N or Ctrl+N, or the NEW button</td><td>Start a new game</td></tr>\n"
        "<tr><td>P or Pause, or the PAUSE button</td><td>Pause the game, or carry on</td></tr>\n"
        "<tr><td>F1</td><td>Open the help window</td></tr>\n"
        "<tr><td>F11</td><td>Full screen, or back to the window</td></tr>\n"
        "<tr><td>Ctrl+H</td><td>Show the best ten games</td></tr>\n");
    EXPECT_TRUE(page.contains(rows)) << page.toStdString();
    // A row added after today's ends the list: the pin holds today's rows, the table any new one.
    const QString last =
        QString::fromUtf8(kBindings.back().helpText.data(), qsizetype(kBindings.back().helpText.size()));
    // The text is escaped as the page escapes it, or a binding whose words hold & or < would not
    // be found.
    EXPECT_TRUE(page.contains(QStringLiteral("<td>%1</td></tr>\n</table>").arg(last.toHtmlEscaped())))
        << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Press P or Pause to carry on.")));
    EXPECT_TRUE(page.contains(QStringLiteral("<b>Pause</b>: the same as the P or Pause key.")));
    // A switch's help words name keys through the same placeholders.
    EXPECT_TRUE(
        page.contains(QStringLiteral("<li><b>Keep Game</b>: when it is checked, the game you are playing is "
                                     "kept when you close the window and waits for you, paused, the next "
                                     "time you start; press P or Pause to play on.</li>")));
    EXPECT_FALSE(page.contains(QStringLiteral("<!--"))) << "a placeholder is left";
}

// Each language shows its own page with the keys filled in; a language the build has no page for
// gets the English one, with a warning.
TEST(KeyBindingsTest, TheHelpPageIsTheLanguagesOwnOrElseTheEnglishOne)
{
    const KeyBindings keys;
    const QString english = helpPage(keys, QStringLiteral("en"));
    // The English page is the yardstick for the loop and for the fallback below, so the test stops
    // here if it is wrong.
    ASSERT_TRUE(english.contains(QStringLiteral("<html lang=\"en\">")));
    ASSERT_TRUE(english.contains(QStringLiteral("<h3 id=\"keys\">Controls</h3>")));
    for (const QString& language : translatedLanguages()) {
        SCOPED_TRACE(language.toStdString());
        const WarningCapture warnings;
        const QString page = helpPage(keys, language);
        EXPECT_TRUE(page.contains(QStringLiteral("<html lang=\"%1\">").arg(language)));
        EXPECT_TRUE(page.contains(QStringLiteral("<h3 id=\"keys\">"))) << "the list of keys has no heading";
        // A language whose page is missing would get the English one, which this catches along
        // with the check for no warnings.
        EXPECT_NE(page, english);
        EXPECT_TRUE(page.contains(QStringLiteral("<tr><td>Ctrl+H</td>"))) << "the keys are not filled in";
        EXPECT_FALSE(page.contains(QStringLiteral("<!--"))) << "a placeholder is left";
        EXPECT_TRUE(warnings.messages().isEmpty()) << warnings.messages().join(u'\n').toStdString();
    }
    // Starts after the loop's captures have ended, so the one message counted below comes from the
    // unknown language alone.
    const WarningCapture warnings;
    EXPECT_EQ(helpPage(keys, QStringLiteral("xx")), english);
    ASSERT_EQ(warnings.messages().size(), 1);
    EXPECT_TRUE(warnings.messages().first().contains(QStringLiteral(":/help/help_xx.html")))
        << warnings.messages().first().toStdString();
}

}  // namespace
