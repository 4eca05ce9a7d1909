// Options > Show Status Bar on the offscreen platform: the bar and the window's size with it and
// without it, its texts as the game goes on, and no drawing on a tick that changes nothing.
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>

#include "ShellTestSupport.h"
#include "catalogue/MenuCommands.h"
#include "shell/platform/Application.h"
#include "shell/windows/StatusLine.h"

using namespace klotzfall::control;

namespace {

using StatusLineTest = ShellTest;

// Counts the paints a widget gets.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* watched) { watched->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Whatever the window has asked to draw, drawn.
void flushPaints()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

TEST_F(StatusLineTest, TheBarGrowsTheWindowByItsHeightAtEverySizeAndTheViewKeepsItsOwn)
{
    for (const auto& [command, side] : {std::pair{kZoom100Command, 500}, {kZoom200Command, 1000}}) {
        SCOPED_TRACE(side);
        action(command)->trigger();
        ASSERT_TRUE(waitFor([&, side = side] { return mainWindow().width() == side; }));
        const QSize without = mainWindow().size();
        const int menu = mainWindow().menuBar()->height();
        ASSERT_EQ(without, QSize(side, menu + side));

        action(kStatusBarCommand)->trigger();
        StatusLine* bar = mainWindow().statusLine();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(storedSetting(QStringLiteral("StatusBar")), QStringLiteral("1"));
        EXPECT_TRUE(waitFor([&] { return mainWindow().height() == without.height() + bar->height(); }))
            << mainWindow().height() << " with a bar of " << bar->height();
        EXPECT_GT(bar->height(), 0);
        EXPECT_EQ(mainWindow().width(), side);
        EXPECT_EQ(view().size(), QSize(side, side));
        EXPECT_EQ(bar->geometry().top(), view().geometry().bottom() + 1) << "right under the view";
        EXPECT_EQ(bar->width(), side);
        EXPECT_EQ(mainWindow().minimumSize(), mainWindow().maximumSize()) << "still of fixed size";

        action(kStatusBarCommand)->trigger();
        EXPECT_EQ(mainWindow().statusLine(), nullptr);
        EXPECT_EQ(storedSetting(QStringLiteral("StatusBar")), QStringLiteral("0"));
        EXPECT_TRUE(waitFor([&] { return mainWindow().size() == without; })) << "today's window again";
        EXPECT_EQ(view().size(), QSize(side, side));
    }
}

TEST_F(StatusLineTest, TheBarSaysLevelRowsTimeAndPauseAndIsReadAsASentence)
{
    action(kPauseCommand)->trigger();
    action(kStatusBarCommand)->trigger();
    StatusLine* bar = mainWindow().statusLine();
    ASSERT_NE(bar, nullptr);
    auto& planted = const_cast<GameState&>(state());
    // Four rows short of the third hundred, 2:05 played; the next tick goes on to 2:06.
    planted.lines = 196;
    planted.playTicks = 20 * 126 - 1;
    view().flow().tick();
    EXPECT_EQ(bar->text(), QStringLiteral("Level 2    Rows 196    Time 02:06    Paused"));
    EXPECT_EQ(bar->label()->accessibleName(), QStringLiteral("Level 2, Rows 196, Time 02:06, Paused"));
    EXPECT_FALSE(bar->accessibleName().isEmpty());

    action(kPauseCommand)->trigger();
    EXPECT_EQ(bar->text(), QStringLiteral("Level 2    Rows 196    Time 02:06"));
}

TEST_F(StatusLineTest, ATickThatChangesNothingLeavesTheBarUndrawn)
{
    action(kPauseCommand)->trigger();  // the test's ticks alone move the game
    action(kStatusBarCommand)->trigger();
    StatusLine* bar = mainWindow().statusLine();
    ASSERT_NE(bar, nullptr);
    auto& planted = const_cast<GameState&>(state());
    planted.playTicks = 20 * 7;  // 7 s; eighteen ticks later still 7 s, the nineteenth makes it 8 s
    view().flow().tick();
    flushPaints();
    const QString before = bar->text();
    PaintCounter counter(bar->label());
    int told = 0;
    const QMetaObject::Connection telling =
        QObject::connect(&view(), &GameView::statusChanged, [&told](const StatusFacts&) { ++told; });

    for (int i = 0; i < 18; ++i) view().flow().tick();
    flushPaints();
    EXPECT_EQ(bar->text(), before);
    EXPECT_EQ(told, 0) << "ticks that change none of the facts were sent to the bar";
    EXPECT_EQ(counter.paints, 0) << "ticks that change none of the facts drew the bar";

    view().flow().tick();
    flushPaints();
    EXPECT_EQ(bar->text(), QStringLiteral("Level 1    Rows 0    Time 00:08    Paused"));
    EXPECT_EQ(told, 1);
    EXPECT_GT(counter.paints, 0) << "the change itself must reach the screen";
    QObject::disconnect(telling);
}

TEST_F(StatusLineTest, TheBarSaysGameOverWhileTheBoxIsOpenThenTheNewGame)
{
    action(kStatusBarCommand)->trigger();
    StatusLine* bar = mainWindow().statusLine();
    ASSERT_NE(bar, nullptr);
    QString whileOpen;
    const bool opened = withModalBox(
        [&] {
            for (int drop = 0; drop < 40 && whileOpen.isEmpty(); ++drop) QTest::keyClick(&view(), Qt::Key_Space);
        },
        [&](QWidget*) { whileOpen = bar->text(); }, [](QWidget* box) { qobject_cast<QDialog*>(box)->accept(); });
    ASSERT_TRUE(opened);
    EXPECT_TRUE(whileOpen.startsWith(QStringLiteral("Level 1    Rows 0    Time "))) << whileOpen.toStdString();
    EXPECT_TRUE(whileOpen.endsWith(QStringLiteral("    Game over"))) << whileOpen.toStdString();
    EXPECT_EQ(bar->text(), QStringLiteral("Level 1    Rows 0    Time 00:00"));
}

// The player asked to see the bar, so full screen keeps it: at the foot of the screen, under the
// view that fills the rest; leaving gives back the window with the bar.
TEST_F(StatusLineTest, FullScreenKeepsTheBarAtTheFootAndGivesBackTheWindowWithIt)
{
    action(kStatusBarCommand)->trigger();
    StatusLine* bar = mainWindow().statusLine();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(
        waitFor([&] { return mainWindow().height() == mainWindow().menuBar()->height() + 500 + bar->height(); }));
    const QRect windowed = mainWindow().geometry();
    action(kFullScreenCommand)->trigger();
    ASSERT_TRUE(waitFor([&] { return mainWindow().isFullScreen() && view().width() > 500; }));
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->geometry().bottom(), mainWindow().height() - 1);
    EXPECT_EQ(bar->width(), mainWindow().width());
    EXPECT_EQ(view().geometry().bottom() + 1, bar->geometry().top());
    action(kFullScreenCommand)->trigger();
    EXPECT_TRUE(waitFor([&] { return !mainWindow().isFullScreen() && mainWindow().geometry() == windowed; }));
    EXPECT_EQ(view().size(), QSize(500, 500));
}

// Shown at the start, the bar is there before the first show, so the window opens at its size.
TEST_F(StatusLineTest, AStoredStatusBarIsThereFromTheStart)
{
    action(kStatusBarCommand)->trigger();
    const QSize withBar = mainWindow().size();
    testApp().exitInstance();
    ASSERT_EQ(storedSetting(QStringLiteral("StatusBar")), QStringLiteral("1"));
    ASSERT_TRUE(testApp().initInstance());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
    ASSERT_NE(mainWindow().statusLine(), nullptr);
    EXPECT_EQ(mainWindow().size(), withBar);
    EXPECT_TRUE(waitFor([&] { return mainWindow().statusLine()->text().startsWith(QStringLiteral("Level 1")); }));
}

}  // namespace
