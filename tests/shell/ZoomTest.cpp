// Options > Size and Full Screen on the offscreen platform: the sizes the window takes, the clicks
// at a size, which sizes a screen offers, and full screen and back.
#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTest>

#include <array>
#include <vector>

#include "ShellTestSupport.h"
#include "catalogue/MenuCommands.h"
#include "settings/SettingsStore.h"
#include "shell/platform/Application.h"

using namespace klotzfall::control;

namespace {

using ZoomTest = ShellTest;

TEST_F(ZoomTest, EachSizeFixesTheViewAtItsMultipleAndIsStored)
{
    const std::array<std::pair<int, int>, 4> sizes = {
        {{kZoom150Command, 150}, {kZoom300Command, 300}, {kZoom200Command, 200}, {kZoom100Command, 100}}};
    for (const auto& [command, zoom] : sizes) {
        SCOPED_TRACE(zoom);
        action(command)->trigger();
        const int side = 5 * zoom;
        EXPECT_EQ(view().size(), QSize(side, side));
        EXPECT_EQ(view().minimumSize(), view().maximumSize());
        EXPECT_TRUE(waitFor([&] { return mainWindow().size().width() == side; }));
        EXPECT_EQ(view().windowImage().size(), QSize(side, side) * view().devicePixelRatioF());
        EXPECT_EQ(storedSetting(QStringLiteral("Zoom")), QString::number(zoom));
        EXPECT_FALSE(state().paused);
    }
}

// At 150 % an edge at logical e lies at floor(1.5 e): the Pause button's inclusive region
// 326..474 x 61..109 covers widget pixels 489..711 x 91..164, and NEW's 6..54 covers 9..81.
TEST_F(ZoomTest, ClicksAt150PercentLandOnTheDrawnButtonsOnBothSidesOfEachEdge)
{
    action(kZoom150Command)->trigger();
    ASSERT_EQ(view().size(), QSize(750, 750));
    enum class Hit { Nothing, NewGame, Pause };
    struct Case {
        QPoint at;
        Hit hit;
    };
    const Case cases[] = {
        {{488, 120}, Hit::Nothing}, {{489, 120}, Hit::Pause},  {{711, 120}, Hit::Pause},  {{712, 120}, Hit::Nothing},
        {{600, 90}, Hit::Nothing},  {{600, 91}, Hit::Pause},   {{600, 164}, Hit::Pause},  {{600, 165}, Hit::Nothing},
        {{488, 40}, Hit::Nothing},  {{489, 40}, Hit::NewGame}, {{711, 40}, Hit::NewGame}, {{712, 40}, Hit::Nothing},
        {{600, 8}, Hit::Nothing},   {{600, 9}, Hit::NewGame},  {{600, 81}, Hit::NewGame}, {{600, 82}, Hit::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x() << ", " << c.at.y());
        // Paused first: Pause resumes, a new game starts unpaused, anything else leaves it paused.
        if (!state().paused) action(kPauseCommand)->trigger();
        ASSERT_TRUE(state().paused);
        QTest::mouseClick(&view(), Qt::LeftButton, Qt::NoModifier, c.at);
        EXPECT_EQ(state().paused, c.hit == Hit::Nothing);
        if (c.hit == Hit::NewGame) {
            EXPECT_EQ(state().lines, 0);
        }
    }
}

// A stored size that is none is told as the file holds it, control characters escaped: its number
// read leniently ("abc" as 0, "2147483648" cut to seven characters) is another text.
TEST_F(ZoomTest, AStoredSizeThatIsNoneIsToldAsTheFileHoldsIt)
{
    struct Case {
        const char* stored;
        const char* told;
    };
    const Case cases[] = {
        {"abc", "stored Zoom \"abc\" is no size"},
        {"2147483648", "stored Zoom \"2147483648\" is no size"},
        {"1\x1b[2J", "stored Zoom \"1\\x1b[2J\" is no size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        klotzfall::settings::SettingsStore().writeSetting("Zoom", c.stored);
        WarningCapture warnings;
        testApp().exitInstance();
        ASSERT_TRUE(testApp().initInstance());
        const QString log = warnings.messages().join(u'\n');
        EXPECT_TRUE(log.contains(QString::fromUtf8(c.told))) << log.toStdString();
        EXPECT_FALSE(log.contains(QChar(0x1b))) << "no escape reaches the log raw";
        EXPECT_EQ(state().zoom, 100);
    }
}

// Which sizes the screen CTest gives the test has room for: the default offscreen screen (800 x 800
// in Qt 6.4), and the
// small and large ones of tests/shell/screens.
TEST_F(ZoomTest, SizesWithoutRoomAreGreyedOutAndASmallScreenGetsAFittedSize)
{
    struct Screen {
        QSize size;
        std::array<bool, 4> offered;  // 100, 150, 200, 300 %
        int inForce;
        bool fittedShown;
        // With a mnemonic that no size of the table has: 1&50 % has the 5.
        const char* fittedText = "";
    };
    const Screen screens[] = {
        {{800, 800}, {true, true, false, false}, 100, false},
        {{640, 480}, {false, false, false, false}, 75, true, "&75 %"},
        {{2560, 2048}, {true, true, true, true}, 100, false},
    };
    const QSize here = QGuiApplication::primaryScreen()->geometry().size();
    const Screen* screen = nullptr;
    for (const Screen& s : screens)
        if (s.size == here) screen = &s;
    ASSERT_NE(screen, nullptr) << "no row for a screen of " << here.width() << " x " << here.height();

    EXPECT_EQ(state().zoom, screen->inForce);
    EXPECT_EQ(view().size(), QSize(5 * screen->inForce, 5 * screen->inForce));
    QMenu* options = topMenu(QStringLiteral("&Options"));
    ASSERT_NE(options, nullptr);
    emit options->aboutToShow();
    const std::array<int, 4> commands = {kZoom100Command, kZoom150Command, kZoom200Command, kZoom300Command};
    for (std::size_t i = 0; i < commands.size(); ++i) {
        SCOPED_TRACE(commands[i]);
        EXPECT_EQ(action(commands[i])->isEnabled(), screen->offered[i]);
    }
    QAction* fitted = action(kFittedZoomCommand);
    ASSERT_NE(fitted, nullptr);
    EXPECT_EQ(fitted->isVisible(), screen->fittedShown);
    if (screen->fittedShown) {
        EXPECT_EQ(fitted->text(), QString::fromLatin1(screen->fittedText));
        EXPECT_TRUE(fitted->isChecked());
        // In force at start, but not stored: the store keeps what the player chose.
        EXPECT_EQ(storedSetting(QStringLiteral("Zoom")), QString());
    }
}

TEST_F(ZoomTest, FullScreenFillsTheScreenCentredOnBlackKeepsRunningAndGivesTheWindowBack)
{
    action(kZoom150Command)->trigger();
    ASSERT_TRUE(waitFor([&] { return mainWindow().width() == 750; }));
    const QRect windowed = mainWindow().geometry();
    action(kFullScreenCommand)->trigger();
    ASSERT_TRUE(waitFor([&] { return mainWindow().isFullScreen() && view().width() > 750; }));
    const QSize area = view().size();
    const int side = std::min(area.width(), area.height());
    EXPECT_NEAR(view().drawingRatio(), view().devicePixelRatioF() * side / 500.0, 1e-9);
    const QRect game = view().widgetRect(QRect(0, 0, 500, 500));
    EXPECT_EQ(game.size(), QSize(side, side));
    EXPECT_EQ(game.left(), (area.width() - side) / 2);
    EXPECT_EQ(game.top(), (area.height() - side) / 2);
    // Black beside the game, the game's own pixels inside it.
    const QImage shown = view().grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(0, area.height() / 2)), QColor(Qt::black));
    EXPECT_EQ(QColor(shown.pixel(area.width() - 1, area.height() / 2)), QColor(Qt::black));
    EXPECT_NE(QColor(shown.pixel(game.center())), QColor(Qt::black));
    EXPECT_FALSE(state().paused);
    const int y = state().pieceY;
    EXPECT_TRUE(waitFor([&] { return state().pieceY != y; })) << "the piece stopped";
    // A click on Pause where it is drawn.
    QTest::mouseClick(&view(), Qt::LeftButton, Qt::NoModifier, view().widgetRect(QRect(400, 85, 1, 1)).center());
    EXPECT_TRUE(state().paused);
    action(kPauseCommand)->trigger();
    // The size is not stored, and Escape leaves full screen as F11 does.
    EXPECT_EQ(storedSetting(QStringLiteral("Zoom")), QStringLiteral("150"));
    QTest::keyClick(&view(), Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&] { return !mainWindow().isFullScreen() && view().size() == QSize(750, 750); }));
    EXPECT_TRUE(waitFor([&] { return mainWindow().geometry() == windowed; }));
    EXPECT_FALSE(state().paused);
    action(kFullScreenCommand)->trigger();
    ASSERT_TRUE(waitFor([&] { return mainWindow().isFullScreen(); }));
    action(kFullScreenCommand)->trigger();
    EXPECT_TRUE(waitFor([&] { return !mainWindow().isFullScreen() && mainWindow().geometry() == windowed; }));
}

}  // namespace
