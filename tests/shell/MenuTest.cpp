#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "ShellTestSupport.h"
#include "catalogue/MenuCommands.h"
#include "render/ArtCatalogue.h"
#include "tests/settings/CapturedWarnings.h"

using namespace klotzfall::control;

namespace {

class MenuTest : public ShellTest {
protected:
    // A menu has just been closed with Escape: once it and the events after it are gone, the window
    // active again (offscreen a popup takes the activation, which pauses, and leaves it to nobody as
    // it closes; a desktop's popup takes neither, and the e2e tests play it there) and the game
    // running, Right moves the piece and no menu title stays highlighted.
    void expectTheArrowsReachTheGame()
    {
        ASSERT_TRUE(waitFor(
            [this] {
                QCoreApplication::processEvents();
                return QApplication::activePopupWidget() == nullptr && !mainWindow().menuBar()->hasFocus();
            },
            2000));
        mainWindow().activateWindow();
        ASSERT_TRUE(waitFor([this] { return QApplication::activeWindow() == &mainWindow(); }));
        if (state().paused) view().flow().togglePause();
        ASSERT_FALSE(state().paused);
        const int x = state().pieceX;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        EXPECT_TRUE(waitFor([&] { return state().pieceX == x + 20; }, 2000)) << "the arrow did not reach the game";
        EXPECT_EQ(mainWindow().menuBar()->activeAction(), nullptr) << "a menu title is still highlighted";
    }
};

struct MenuItem {
    std::string text;
    int commandId;  // 0 for a submenu
};

// The texts keep their & marks and the key after the tab, so a comparison covers the mnemonics and
// the shown shortcuts as well.
QStringList texts(const QList<QAction*>& actions)
{
    QStringList texts;
    for (const QAction* action : actions) texts << action->text();
    return texts;
}

TEST_F(MenuTest, MenuBarHoldsFileOptionsHelpInThatOrder)
{
    EXPECT_EQ(texts(mainWindow().menuBar()->actions()),
              (QStringList{QStringLiteral("&File"), QStringLiteral("&Options"), QStringLiteral("&Help")}));
}

TEST_F(MenuTest, EveryMenuHasItsItemsTextsAndCommandsInOrder)
{
    struct Case {
        std::vector<QString> path;
        std::vector<MenuItem> items;
    };
    std::vector<Case> cases = {
        {{"&File"},
         {{"&New\tCtrl+N", kNewGameCommand}, {"&Scores...\tCtrl+H", kScoresCommand}, {"E&xit\tCtrl+Q", kExitCommand}}},
        {{"&Options"},
         {{"Select &Tiles", 0},
          {"&BackGround", 0},
          {"&Front Color", 0},
          {"&Size", 0},
          {"F&ull Screen\tF11", kFullScreenCommand},
          {"&Controls...", kControlsCommand},
          {"&Pause\tP", kPauseCommand}}},
        {{"&Help"}, {{"&About Klotzfall...", kAboutCommand}, {"&Help\tF1", kHelpCommand}}},
    };
    // The switches sit after Full Screen in the order of kSwitches.
    std::vector<MenuItem>& options = cases[1].items;
    auto at = options.begin() + 5;
    for (const auto& row : klotzfall::game::kSwitches)
        at = options.insert(at, {std::string(row.menuText), row.commandId}) + 1;
    // Each look submenu shows the rows of its table, in order; tests/catalogue/LooksTest.cpp pins the rows.
    const auto submenu = [](const char* title, const auto& rows) {
        Case c{{"&Options", title}, {}};
        for (const auto& row : rows) c.items.push_back({std::string(row.menuText), row.commandId});
        return c;
    };
    cases.push_back(submenu("Select &Tiles", klotzfall::game::kTileSets));
    cases.push_back(submenu("&BackGround", klotzfall::game::kBackgrounds));
    cases.push_back(submenu("&Front Color", klotzfall::game::kThemes));
    // Before the sizes, the fitted size, which this screen has no need of: it stays hidden.
    cases.push_back({{"&Options", "&Size"},
                     {{"", kFittedZoomCommand},
                      {"&100 %", kZoom100Command},
                      {"1&50 %", kZoom150Command},
                      {"&200 %", kZoom200Command},
                      {"&300 %", kZoom300Command}}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.back().toStdString());
        QMenu* menu = topMenu(c.path.front());
        for (std::size_t i = 1; menu != nullptr && i < c.path.size(); ++i) {
            QMenu* sub = nullptr;
            for (QAction* action : menu->actions())
                if (action->text() == c.path[i]) sub = action->menu();
            menu = sub;
        }
        ASSERT_NE(menu, nullptr);
        const QList<QAction*> actions = menu->actions();
        ASSERT_EQ(actions.size(), qsizetype(c.items.size()));
        for (std::size_t i = 0; i < c.items.size(); ++i) {
            QAction* action = actions[qsizetype(i)];
            EXPECT_EQ(action->text(), QString::fromStdString(c.items[i].text));
            EXPECT_FALSE(action->isSeparator());
            // A hidden item counts as disabled.
            EXPECT_EQ(action->isEnabled(), c.items[i].commandId != kFittedZoomCommand);
            if (c.items[i].commandId == 0) {
                EXPECT_NE(action->menu(), nullptr);
            } else {
                EXPECT_EQ(action->data().toInt(), c.items[i].commandId);
            }
        }
    }
}

// The check marks as the menus show them: refreshed whenever a menu opens.
std::vector<int> checkedAfterOpening(QMenu* options)
{
    // Submenu marks come first, in menu order, then those of Options itself. The expected lists
    // below have to keep that order, since vectors are compared item by item.
    std::vector<int> checked;
    for (QAction* action : options->actions()) {
        QMenu* sub = action->menu();
        if (sub == nullptr) continue;
        // Sent by hand, this runs the refresh without putting a menu on the screen.
        emit sub->aboutToShow();
        for (QAction* item : sub->actions())
            if (item->isChecked()) checked.push_back(item->data().toInt());
    }
    emit options->aboutToShow();
    for (QAction* action : options->actions())
        if (action->menu() == nullptr && action->isChecked()) checked.push_back(action->data().toInt());
    return checked;
}

TEST_F(MenuTest, CheckMarksFollowTheStateAfterEachCommand)
{
    QMenu* options = topMenu(QStringLiteral("&Options"));
    ASSERT_NE(options, nullptr);
    const int classic = 32772, grey = 32789, flowersBg = 32785, lizard = 32784, blue = 32788, green = 32791;
    struct Step {
        int command;  // 0: no command, just open the menu
        std::vector<int> checked;
    };
    const int size = kZoom100Command;
    const std::vector<Step> steps = {
        {0, {classic, flowersBg, blue, size, kShowGridCommand, kShowNextCommand, kSoundCommand}},
        {grey, {grey, flowersBg, blue, size, kShowGridCommand, kShowNextCommand, kSoundCommand}},
        {lizard, {grey, lizard, blue, size, kShowGridCommand, kShowNextCommand, kSoundCommand}},
        {green, {grey, lizard, green, size, kShowGridCommand, kShowNextCommand, kSoundCommand}},
        {kShowGridCommand, {grey, lizard, green, size, kShowNextCommand, kSoundCommand}},
        {kShowNextCommand, {grey, lizard, green, size, kSoundCommand}},
        {kSoundCommand, {grey, lizard, green, size}},
        {kPauseCommand, {grey, lizard, green, size, kPauseCommand}},
        {kShowGridCommand, {grey, lizard, green, size, kShowGridCommand, kPauseCommand}},
        {kPauseCommand, {grey, lizard, green, size, kShowGridCommand}},
        {classic, {classic, lizard, green, size, kShowGridCommand}},
        {kKeepGameCommand, {classic, lizard, green, size, kShowGridCommand, kKeepGameCommand}},
        {kKeepGameCommand, {classic, lizard, green, size, kShowGridCommand}},
    };
    // Only the marks of the items named here: a row added to a table brings its own mark.
    std::set<int> named = {classic, grey, flowersBg, lizard, blue, green, size, kPauseCommand};
    for (const Step& step : steps) named.insert(step.checked.begin(), step.checked.end());
    for (const Step& step : steps) {
        SCOPED_TRACE(step.command);
        if (step.command != 0) action(step.command)->trigger();
        std::vector<int> checked;
        for (const int command : checkedAfterOpening(options))
            if (named.contains(command)) checked.push_back(command);
        EXPECT_EQ(checked, step.checked);
    }
}

TEST_F(MenuTest, ChoicesAndTheSoundSwitchAreStoredTheDisplaySwitchesAreNot)
{
    struct Case {
        int command;
        const char* key;
        const char* stored;
    };
    const Case cases[] = {
        {32790, "Tileset", "8"},
        {32772, "Tileset", "0"},
        {32784, "MAINFON", "1"},
        {32783, "MAINFON", "0"},
        {32787, "FontColor", "1"},
        {32791, "FontColor", "2"},
        {32788, "FontColor", "0"},
        {kSoundCommand, "SoundOn", "1"},
        {kSoundCommand, "SoundOn", "0"},
        {kZoom150Command, "Zoom", "150"},
        {kZoom100Command, "Zoom", "100"},
        {kKeepGameCommand, "KeepGame", "1"},
        {kKeepGameCommand, "KeepGame", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        action(c.command)->trigger();
        EXPECT_EQ(storedSetting(QString::fromLatin1(c.key)), QString::fromLatin1(c.stored));
    }
    action(kShowGridCommand)->trigger();
    action(kShowNextCommand)->trigger();
    EXPECT_EQ(storedSetting(QStringLiteral("isPaintResh")), QString());
    EXPECT_EQ(storedSetting(QStringLiteral("isShowNext")), QString());
}

TEST_F(MenuTest, ThemeChoiceRepaintsThePanelAndKeepsTheGameRunning)
{
    // The panel is the 200 pixels right of the board. Its picture is kept from before the command,
    // with the blue colour the game starts in.
    const QImage blue = view().windowImage().copy(300, 0, 200, 500);
    action(32787)->trigger();
    // First the drawn image has to change, then what the widget itself shows, which takes a
    // repaint.
    EXPECT_TRUE(waitFor([&] { return view().windowImage().copy(300, 0, 200, 500) != blue; }));
    EXPECT_TRUE(waitFor([&] { return view().grab().toImage().copy(300, 0, 200, 500) != blue; }));
    EXPECT_FALSE(state().paused);
}

// The view's cache lets an old choice's pictures go: chosen again, they are decoded again.
TEST_F(MenuTest, AChoiceLeftBehindHasItsPicturesDecodedAgainWhenChosenAgain)
{
    struct Case {
        const char* what;
        int other;
        int first;
        int (*shown)(const GameState&);  // a picture of the choice in force
    };
    for (const Case c : {Case{"tile set", 32789, 32772, [](const GameState& s) { return s.tilesetId; }},
                         Case{"theme", 32791, 32788, [](const GameState& s) {
                                  return klotzfall::render::themeArt(s.themeId,
                                                                     klotzfall::render::ArtRole::PanelBackground);
                              }}}) {
        SCOPED_TRACE(c.what);
        const auto decoded = [](int bitmapId) { return QStringLiteral("decoded picture %1 at 1x").arg(bitmapId); };
        const int first = c.shown(state());
        const CapturedWarnings log(QStringLiteral("klotzfall.debug=true"));
        action(c.other)->trigger();
        const int other = c.shown(state());
        ASSERT_NE(other, first);
        EXPECT_TRUE(waitFor([&] { return log.any(decoded(other)); })) << log.text();
        EXPECT_FALSE(log.any(decoded(first))) << log.text();
        action(c.first)->trigger();
        EXPECT_TRUE(waitFor([&] { return log.any(decoded(first)); })) << log.text();
    }
}

TEST_F(MenuTest, ShowGridRedrawsTheBoardAtOnce)
{
    action(kPauseCommand)->trigger();  // a still board, so only the grid differs
    const QImage withGrid = view().windowImage().copy(0, 0, 300, 500);
    action(kShowGridCommand)->trigger();
    // No waitFor here: the redraw must be finished when trigger() returns. Toggling back must then
    // restore the very same pixels, which a moving piece would spoil.
    EXPECT_NE(view().windowImage().copy(0, 0, 300, 500), withGrid);
    action(kShowGridCommand)->trigger();
    EXPECT_EQ(view().windowImage().copy(0, 0, 300, 500), withGrid);
}

TEST_F(MenuTest, NewGameKeysAndPauseKeyWorkWhileTheViewHasFocus)
{
    ASSERT_TRUE(waitFor([this] { return view().hasFocus(); }));
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        // What one press should do to a paused game. With both false the key must have no effect,
        // as for Shift+P.
        bool togglesPause;
        bool startsNewGame;
    };
    const Case cases[] = {
        {Qt::Key_P, Qt::NoModifier, true, false},      {Qt::Key_P, Qt::ShiftModifier, false, false},
        {Qt::Key_P, Qt::AltModifier, false, false},    {Qt::Key_N, Qt::NoModifier, false, true},
        {Qt::Key_N, Qt::ControlModifier, false, true}, {Qt::Key_N, Qt::ShiftModifier, false, false},
        {Qt::Key_N, Qt::AltModifier, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
        // A paused game with a held Down: a new game clears both.
        action(kPauseCommand)->trigger();
        ASSERT_TRUE(state().paused);
        action(kPauseCommand)->trigger();
        // Pressed while the game runs and held until the end of the case. It raises the fall step
        // from 2 to 10, which later tells a new game from a mere resume.
        QTest::keyPress(&view(), Qt::Key_Down);
        ASSERT_EQ(state().fallStep, 10);
        action(kPauseCommand)->trigger();
        ASSERT_TRUE(state().paused);

        QTest::keyClick(&view(), c.key, c.modifiers);
        if (c.startsNewGame) {
            EXPECT_FALSE(state().paused);
            // Back to the normal step although Down is still held, so the reset comes from the new
            // game and not from a release.
            EXPECT_EQ(state().fallStep, 2);
        } else {
            // The game was paused, so a toggle gives 0 and an ignored key leaves 1. Either way the
            // fast fall step stays, since neither starts a new game.
            EXPECT_EQ(state().paused, c.togglesPause ? 0 : 1);
            EXPECT_EQ(state().fallStep, 10);
        }
        // Every case has to end with a running game, because the next one begins by triggering
        // Pause and asserting that this paused it.
        if (state().paused) action(kPauseCommand)->trigger();
        QTest::keyRelease(&view(), Qt::Key_Down);
    }
    // A held key acts once per press: its auto-repeats neither start a new game (which would
    // resume the paused one) nor toggle the pause.
    action(kPauseCommand)->trigger();
    ASSERT_TRUE(state().paused);
    for (const auto& [key, modifiers, text] :
         {std::tuple{Qt::Key_N, Qt::NoModifier, "n"}, std::tuple{Qt::Key_N, Qt::ControlModifier, ""},
          std::tuple{Qt::Key_P, Qt::NoModifier, "p"}}) {
        SCOPED_TRACE(QKeySequence(key | modifiers).toString().toStdString());
        // The last argument marks the event as an auto-repeat. Without it, N and P would act as
        // fresh presses and end the pause.
        QTest::simulateEvent(&view(), true, key, modifiers, QString::fromLatin1(text), true);
        QTest::simulateEvent(&view(), false, key, modifiers, QString::fromLatin1(text), true);
        EXPECT_TRUE(state().paused);
    }
    // Ends the pause set before the loop, so the test leaves the game running.
    action(kPauseCommand)->trigger();
}

// A menu opened with its Alt key and closed with Escape gives the keys back to the game at once,
// as a click closing it does: the next arrow moves the piece, not the menu bar's highlight.
TEST_F(MenuTest, OneEscapeClosesAMenuAndTheArrowsMoveThePieceAgain)
{
    mainWindow().activateWindow();
    ASSERT_TRUE(waitFor([this] { return QApplication::activeWindow() == &mainWindow(); }));
    view().setFocus();
    for (QAction* title : mainWindow().menuBar()->actions()) {
        const QString text = title->text();
        SCOPED_TRACE(text.toStdString());
        // Only a title with a mnemonic opens with Alt and a letter.
        const qsizetype amp = text.indexOf(u'&');
        if (amp < 0) continue;
        const char letter = text.at(amp + 1).toUpper().toLatin1();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(letter), Qt::AltModifier);
        ASSERT_TRUE(waitFor([title] { return QApplication::activePopupWidget() == title->menu(); }));
        QTest::keyClick(title->menu(), Qt::Key_Escape);
        ASSERT_NO_FATAL_FAILURE(expectTheArrowsReachTheGame());
        const int moved = state().pieceX;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        EXPECT_EQ(state().pieceX, moved - 20);
    }
}

// F10 opens the first menu with its first item highlighted, as the desktops do, and one Escape
// gives the keys back to the game as after Alt and a letter.
TEST_F(MenuTest, F10OpensTheFirstMenuAndOneEscapeGivesTheKeysBack)
{
    mainWindow().activateWindow();
    ASSERT_TRUE(waitFor([this] { return QApplication::activeWindow() == &mainWindow(); }));
    view().setFocus();
    QMenu* file = topMenu(QStringLiteral("&File"));
    ASSERT_NE(file, nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    ASSERT_TRUE(waitFor([file] { return QApplication::activePopupWidget() == file; }));
    EXPECT_EQ(file->activeAction(), file->actions().front());
    QTest::keyClick(file, Qt::Key_Escape);
    expectTheArrowsReachTheGame();
}

// The desktop's keys of the menu items: each item shows its key after the tab and has it.
TEST_F(MenuTest, ExitHelpAndNewShowTheDesktopsKeys)
{
    const struct {
        int command;
        const char* key;
    } cases[] = {{kExitCommand, "Ctrl+Q"}, {kHelpCommand, "F1"}, {kNewGameCommand, "Ctrl+N"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        QAction* item = action(c.command);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->text().endsWith(u'\t' + QString::fromLatin1(c.key))) << item->text().toStdString();
        EXPECT_TRUE(item->shortcuts().contains(QKeySequence(QString::fromLatin1(c.key))));
    }
}

}  // namespace
