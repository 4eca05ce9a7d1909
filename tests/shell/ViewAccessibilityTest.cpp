// The view's parts as assistive technology reads them: Qt's accessibility tree of the real view,
// its texts following the game, and its presses acting as clicks do.
#include <QAccessible>
#include <QDesktopServices>
#include <QSettings>
#include <QTest>
#include <QUrl>

#include "ShellTestSupport.h"
#include "catalogue/MenuCommands.h"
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
    ASSERT_EQ(viewIface->childCount(), kViewPartCount);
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
    EXPECT_EQ(viewIface->child(kViewPartCount), nullptr);
    EXPECT_EQ(viewIface->child(-1), nullptr);
}

TEST(WellDescriptionTest, SaysTheNumbersAsThePanelShowsThemAndWhetherTheGameRuns)
{
    struct Case {
        WellFacts facts;
        const char* text;
    };
    const Case cases[] = {
        {{0, 0, false}, "Score 0, best 0, running"},
        {{120, 4500, true}, "Score 120, best 4500, paused"},
        // The panel has seven digits: a stored -1 shows as 4967295, and so it is read.
        {{10, 4294967295u, false}, "Score 10, best 4967295, running"},
        {{12345678, 9999999, false}, "Score 2345678, best 9999999, running"},
    };
    for (const Case& c : cases) EXPECT_EQ(wellDescription(c.facts), QString::fromLatin1(c.text));
}

// What the well says is read from the game as it is; its announcements need an active bridge,
// which the offscreen platform lacks, so e2e_accessibility hears those through AT-SPI.
TEST_F(ViewAccessibilityTest, TheWellsDescriptionFollowsScoreBestAndPause)
{
    EXPECT_EQ(wellText(view()), QStringLiteral("Score 0, best 0, running"));
    action(kPauseCommand)->trigger();
    EXPECT_EQ(wellText(view()), QStringLiteral("Score 0, best 0, paused"));
    action(kPauseCommand)->trigger();
    EXPECT_EQ(wellText(view()), QStringLiteral("Score 0, best 0, running"));

    // A full row waiting under the piece, as if settled there: the drop removes it and scores.
    auto& planted = const_cast<GameState&>(state());
    for (int c = 1; c < kColumns - 1; ++c) planted.board[playfieldIndex(c, kFloorRow - 1)] = 1;
    QTest::keyClick(&view(), Qt::Key_Space);
    ASSERT_EQ(state().score, 10);
    EXPECT_EQ(wellText(view()), QStringLiteral("Score 10, best 0, running"));

    // The best score is what the panel shows: a stored one arrives with the panel's next compose.
    {
        QSettings store(QStringLiteral("Orvane"), QStringLiteral("Klotzfall"));
        store.setValue(QStringLiteral("Best"), QStringLiteral("4500"));
    }
    EXPECT_EQ(wellText(view()), QStringLiteral("Score 10, best 0, running"));
    view().update();
    EXPECT_TRUE(waitFor([&] { return wellText(view()) == QStringLiteral("Score 10, best 4500, running"); }));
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
