// The view's parts as assistive technology reads them: Qt's accessibility tree of the real view,
// its texts following the game, and its presses acting as clicks do.
#include <QAccessible>
#include <QDesktopServices>
#include <QSettings>
#include <QTest>
#include <QUrl>

#include "ShellTestSupport.h"
#include "catalogue/MenuCommands.h"
#include "game/Scoring.h"
#include "shell/windows/ViewAccessibility.h"

using namespace klotzfall::game;
using namespace klotzfall::control;
using namespace klotzfall::shell;

namespace {

using ViewAccessibilityTest = ShellTest;

int settledCells(const GameState& state)
{
    int cells = 0;
    for (int c = 1; c < kColumns - 1; ++c)
        for (int r = 0; r < kFloorRow; ++r) cells += state.board[playfieldIndex(c, r)] > 0 ? 1 : 0;
    return cells;
}

QAccessibleInterface* viewInterface(GameView& view) { return QAccessible::queryAccessibleInterface(&view); }

QAccessibleInterface* part(GameView& view, ViewPart which)
{
    return viewInterface(view)->child(static_cast<int>(which));
}

void pressPart(GameView& view, ViewPart which)
{
    QAccessibleActionInterface* action = part(view, which)->actionInterface();
    ASSERT_NE(action, nullptr);
    action->doAction(QAccessibleActionInterface::pressAction());
}

QString wellText(GameView& view) { return part(view, ViewPart::Well)->text(QAccessible::Description); }

// Records the pages the program hands to the desktop, so that no browser starts.
class PageRecorder : public QObject {
    Q_OBJECT
public:
    PageRecorder()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
    }
    ~PageRecorder() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }
    int opened = 0;
public slots:
    void open(const QUrl&) { ++opened; }
};

TEST_F(ViewAccessibilityTest, TheViewListsItsFourPartsByRoleAndNameWhereTheyAreDrawn)
{
    QAccessibleInterface* viewIface = viewInterface(view());
    ASSERT_NE(viewIface, nullptr);
    ASSERT_EQ(viewIface->childCount(), kViewChildCount);
    struct Case {
        ViewPart part;
        QAccessible::Role role;
        const char* name;
        // A point of the part's picture, in view pixels.
        QPoint inside;
        bool presses;
    };
    const Case cases[] = {
        {ViewPart::Well, QAccessible::Canvas, "Well", QPoint(150, 250), false},
        {ViewPart::NewGame, QAccessible::Button, "New Game", QPoint(400, 30), true},
        {ViewPart::Pause, QAccessible::Button, "Pause", QPoint(400, 85), true},
        {ViewPart::Banner, QAccessible::Link, "Get more games!", QPoint(400, 400), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int index = static_cast<int>(c.part);
        QAccessibleInterface* child = viewIface->child(index);
        ASSERT_NE(child, nullptr);
        EXPECT_TRUE(child->isValid());
        EXPECT_EQ(viewIface->child(index), child);
        EXPECT_EQ(child->role(), c.role);
        EXPECT_EQ(child->text(QAccessible::Name), QString::fromLatin1(c.name));
        EXPECT_EQ(child->parent(), viewIface);
        EXPECT_EQ(viewIface->indexOfChild(child), index);
        const QPoint onScreen = view().mapToGlobal(c.inside);
        EXPECT_TRUE(child->rect().contains(onScreen));
        EXPECT_EQ(viewIface->childAt(onScreen.x(), onScreen.y()), child);
        EXPECT_FALSE(child->state().invisible);
        EXPECT_EQ(child->actionInterface() != nullptr, c.presses);
        if (c.presses) {
            EXPECT_EQ(child->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        }
    }
    // Between the parts (the score and the preview) there is nothing to press.
    const QPoint score = view().mapToGlobal(QPoint(400, 200));
    EXPECT_EQ(viewIface->childAt(score.x(), score.y()), nullptr);
    EXPECT_EQ(viewIface->child(kViewChildCount), nullptr);
    EXPECT_EQ(viewIface->child(-1), nullptr);

    // After the parts, the notice: a notification with nothing to say yet, hidden, and no press.
    QAccessibleInterface* notice = viewIface->child(kNoticeIndex);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->role(), QAccessible::Notification);
    EXPECT_EQ(notice->parent(), viewIface);
    EXPECT_EQ(viewIface->indexOfChild(notice), kNoticeIndex);
    EXPECT_TRUE(notice->text(QAccessible::Name).isEmpty());
    EXPECT_TRUE(notice->state().invisible);
    EXPECT_EQ(notice->actionInterface(), nullptr);
}

TEST(WellDescriptionTest, SaysTheNumbersAsThePanelShowsThemTheLevelAndWhereTheGameStands)
{
    struct Case {
        WellFacts facts;
        const char* text;
    };
    const Case cases[] = {
        {{0, 0, 1, WellState::Running, 1}, "Score 0, best 0, level 1, running"},
        {{120, 4500, 3, WellState::Paused, 1}, "Score 120, best 4500, level 3, paused"},
        {{860, 4500, 2, WellState::Over, 4}, "Score 860, best 4500, level 2, game over"},
        // The panel has seven digits: a stored -1 shows as 4967295, and so it is read.
        {{10, 4294967295u, 1, WellState::Running, 1}, "Score 10, best 4967295, level 1, running"},
        {{12345678, 9999999, 12, WellState::Running, 1}, "Score 2345678, best 9999999, level 12, running"},
    };
    for (const Case& c : cases) EXPECT_EQ(wellDescription(c.facts), QString::fromLatin1(c.text));
}

TEST(AnnouncementTest, TellsEachChangeOfTheGamesStateAndNothingElse)
{
    const WellFacts running{250, 900, 1, WellState::Running, 3};
    const auto with = [&](auto change) {
        WellFacts facts = running;
        change(facts);
        return facts;
    };
    const WellFacts paused = with([](WellFacts& f) { f.state = WellState::Paused; });
    const WellFacts over = with([](WellFacts& f) { f.state = WellState::Over; });
    const WellFacts nextGame = with([](WellFacts& f) { f = {0, 900, 1, WellState::Running, 4}; });
    struct Case {
        const char* what;
        WellFacts before;
        WellFacts now;
        const char* said;
    };
    const Case cases[] = {
        {"nothing changed", running, running, ""},
        {"a landing scored", running, with([](WellFacts& f) { f.score = 260; }), ""},
        {"a new best shown", over, with([](WellFacts& f) {
             f = {250, 250, 1, WellState::Over, 3};
         }),
         ""},
        {"the pause", running, paused, "Paused"},
        {"the pause's end", paused, running, "Running again"},
        {"a new level", running, with([](WellFacts& f) { f.level = 2; }), "Level 2 reached"},
        {"the game's end", running, over, "Game over, score 250"},
        {"the game's end from a pause", paused, over, "Game over, score 250"},
        // The score as the panel shows it: its last seven digits.
        {"the end of a game of many points", running, with([](WellFacts& f) {
             f = {12345678, 900, 1, WellState::Over, 3};
         }),
         "Game over, score 2345678"},
        // The box closing is followed by the next game, which is the news, not a resumed one.
        {"the box closed", over, running, ""},
        {"the next game after the box", over, nextGame, "New game"},
        {"New Game on a paused game", paused, nextGame, "New game"},
        {"New Game on a running game", running, nextGame, "New game"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(announcement(c.before, c.now), QString::fromLatin1(c.said));
    }
}

// What the well says is read from the game as it is; e2e_accessibility hears its changes through
// AT-SPI.
TEST_F(ViewAccessibilityTest, TheWellsDescriptionFollowsScoreBestAndPause)
{
    EXPECT_EQ(wellText(view()), QStringLiteral("Score 0, best 0, level 1, running"));
    // The view, which has the focus, answers as the well does.
    EXPECT_EQ(viewInterface(view())->text(QAccessible::Description), wellText(view()));
    action(kPauseCommand)->trigger();
    EXPECT_EQ(wellText(view()), QStringLiteral("Score 0, best 0, level 1, paused"));
    EXPECT_EQ(viewInterface(view())->text(QAccessible::Description), wellText(view()));
    action(kPauseCommand)->trigger();
    EXPECT_EQ(wellText(view()), QStringLiteral("Score 0, best 0, level 1, running"));

    // A full row waiting under the piece, as if settled there: the drop removes it and scores.
    auto& planted = const_cast<GameState&>(state());
    for (int c = 1; c < kColumns - 1; ++c) planted.board[playfieldIndex(c, kFloorRow - 1)] = 1;
    QTest::keyClick(&view(), Qt::Key_Space);
    ASSERT_EQ(state().score, 10);
    EXPECT_EQ(wellText(view()), QStringLiteral("Score 10, best 0, level 1, running"));

    // The best score is what the panel shows: a stored one arrives with the panel's next compose.
    {
        QSettings store(QStringLiteral("Orvane"), QStringLiteral("Klotzfall"));
        store.setValue(QStringLiteral("Best"), QStringLiteral("4500"));
    }
    EXPECT_EQ(wellText(view()), QStringLiteral("Score 10, best 0, level 1, running"));
    view().update();
    EXPECT_TRUE(waitFor([&] { return wellText(view()) == QStringLiteral("Score 10, best 4500, level 1, running"); }));
}

// The offscreen platform has no bridge, so Qt counts no assistive technology as listening and
// neither sends events nor has the view look for news: the test asks the view for its news where
// each draw would, and e2e_orca hears them from the real bridge.
QStringList heard;
void drawn(GameView& view)
{
    auto* iface = dynamic_cast<ViewAccessible*>(viewInterface(view));
    ASSERT_NE(iface, nullptr);
    const QString news = iface->announceChanges();
    if (!news.isEmpty()) heard << news;
}

TEST_F(ViewAccessibilityTest, EachChangeOfTheGamesStateIsAnnouncedAsItHappens)
{
    heard.clear();
    // The game as a listener finds it is where it joined: no news.
    drawn(view());
    drawn(view());
    EXPECT_EQ(heard, QStringList());

    action(kPauseCommand)->trigger();
    drawn(view());
    QAccessibleInterface* pauseNotice = viewInterface(view())->child(kNoticeIndex);
    action(kPauseCommand)->trigger();
    drawn(view());
    // A reader slower than the game still finds each notice's own words.
    EXPECT_EQ(pauseNotice->text(QAccessible::Name), QStringLiteral("Paused"));
    EXPECT_EQ(viewInterface(view())->child(kNoticeIndex)->text(QAccessible::Name), QStringLiteral("Running again"));
    EXPECT_EQ(heard, (QStringList{QStringLiteral("Paused"), QStringLiteral("Running again")}));

    // A row to remove under the piece, one row short of the next level: the drop reaches it.
    heard.clear();
    auto& planted = const_cast<GameState&>(state());
    planted.lines = kRowsPerLevel - 1;
    for (int c = 1; c < kColumns - 1; ++c) planted.board[playfieldIndex(c, kFloorRow - 1)] = 1;
    QTest::keyClick(&view(), Qt::Key_Space);
    ASSERT_EQ(state().lines, kRowsPerLevel);
    drawn(view());
    EXPECT_EQ(heard, QStringList{QStringLiteral("Level 2 reached")});

    heard.clear();
    action(kNewGameCommand)->trigger();
    drawn(view());
    EXPECT_EQ(heard, QStringList{QStringLiteral("New game")});

    // Drops until the box: its end is told while the box is open, the next game once it is closed.
    heard.clear();
    QStringList heardWhileOpen;
    int endedWith = -1;
    const bool opened = withModalBox(
        [&] {
            for (int drop = 0; drop < 60 && heardWhileOpen.isEmpty(); ++drop) QTest::keyClick(&view(), Qt::Key_Space);
        },
        [&](QWidget*) {
            drawn(view());
            heardWhileOpen = heard;
            endedWith = state().score;
        },
        [](QWidget* box) { box->close(); });
    ASSERT_TRUE(opened);
    drawn(view());
    EXPECT_EQ(heardWhileOpen, QStringList{QStringLiteral("Game over, score %1").arg(endedWith)});
    EXPECT_EQ(heard.mid(heardWhileOpen.size()), QStringList{QStringLiteral("New game")});
    EXPECT_EQ(viewInterface(view())->child(kNoticeIndex)->text(QAccessible::Name), QStringLiteral("New game"));
    EXPECT_FALSE(viewInterface(view())->child(kNoticeIndex)->state().invisible);
}

TEST_F(ViewAccessibilityTest, PressesActAsClicksOnThePicturesDo)
{
    pressPart(view(), ViewPart::Pause);
    EXPECT_TRUE(state().paused);
    pressPart(view(), ViewPart::Pause);
    EXPECT_FALSE(state().paused);

    // New Game on a paused game: a fresh board, running.
    QTest::keyClick(&view(), Qt::Key_Space);
    ASSERT_GT(settledCells(state()), 0);
    action(kPauseCommand)->trigger();
    pressPart(view(), ViewPart::NewGame);
    EXPECT_FALSE(state().paused);
    EXPECT_EQ(settledCells(state()), 0);
    const int y = state().pieceY;
    EXPECT_TRUE(waitFor([&] { return state().pieceY > y; }));

    // The banner pauses the game and opens the maker's page; a second press at once opens none.
    PageRecorder pages;
    pressPart(view(), ViewPart::Banner);
    EXPECT_TRUE(state().paused);
    EXPECT_EQ(pages.opened, 1);
    pressPart(view(), ViewPart::Banner);
    EXPECT_EQ(pages.opened, 1);
    EXPECT_TRUE(state().paused);
    // Names other than the press do nothing.
    part(view(), ViewPart::Pause)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(state().paused);
}

TEST_F(ViewAccessibilityTest, AModalBoxKeepsPressesOffTheViewAsItKeepsClicks)
{
    QTest::keyClick(&view(), Qt::Key_Space);
    ASSERT_GT(settledCells(state()), 0);
    bool disabledWhileOpen = false;
    int cellsAfterPress = 0;
    int pausedBefore = -1;
    int pausedAfterPress = -1;
    const bool opened = withModalBox([&] { action(kAboutCommand)->trigger(); },
                                     [&](QWidget*) {
                                         disabledWhileOpen = part(view(), ViewPart::Pause)->state().disabled;
                                         pausedBefore = state().paused;
                                         pressPart(view(), ViewPart::Pause);
                                         pressPart(view(), ViewPart::NewGame);
                                         pausedAfterPress = state().paused;
                                         cellsAfterPress = settledCells(state());
                                     },
                                     [](QWidget* box) { box->close(); });
    ASSERT_TRUE(opened);
    EXPECT_TRUE(disabledWhileOpen);
    EXPECT_EQ(pausedAfterPress, pausedBefore);
    EXPECT_GT(cellsAfterPress, 0);
    EXPECT_FALSE(part(view(), ViewPart::Pause)->state().disabled);
    const bool paused = state().paused;
    pressPart(view(), ViewPart::Pause);
    EXPECT_NE(state().paused, paused);
}

}  // namespace

#include "ViewAccessibilityTest.moc"
