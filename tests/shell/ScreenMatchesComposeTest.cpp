// The screen after every step of a seeded game, in every tile set, background, theme and grid and
// preview setting, must show what composing the whole view from scratch shows: whatever the view
// leaves out of a frame to save work must be exactly what did not change. The steps are seeded;
// the piece kinds follow the clock, as in play. Run under QT_SCALE_FACTOR, or with
// KLOTZFALL_TEST_ZOOM naming a size in per cent, it compares in device pixels at that ratio.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstring>
#include <random>
#include <vector>

#include "ShellTestSupport.h"
#include "catalogue/Choices.h"
#include "catalogue/MenuCommands.h"
#include "render/BoardRenderer.h"
#include "render/SidePanelRenderer.h"
#include "settings/GameSettings.h"
#include "settings/SettingsStore.h"
#include "shell/platform/Language.h"

using namespace klotzfall::game;
using namespace klotzfall::control;
using namespace klotzfall::render;
using namespace klotzfall::settings;
using namespace klotzfall::shell;

namespace {

using ScreenMatchesComposeTest = ShellTest;

// The option commands in the order the test walks through them: every choice and both switches.
std::vector<int> optionWalk()
{
    std::vector<int> walk;
    for (const MenuItem& item : kTilesetItems) walk.push_back(item.commandId);
    for (const MenuItem& item : kBackgroundItems) walk.push_back(item.commandId);
    for (const MenuItem& item : kThemeItems) walk.push_back(item.commandId);
    for (const int command : {kShowGridCommand, kShowNextCommand, kShowGridCommand, kShowNextCommand})
        walk.push_back(command);
    return walk;
}

// What the platform shows of the view: the offscreen platform keeps each window's flushed pixels; on
// X this reads the window's pixels back from the server. Scaled, the offscreen platform grabs no
// more than the window's logical size, so on a dense screen the test takes what the view will
// show, its window image; the end-to-end scale tests read that screen under X.
QImage screen(const GameView& view)
{
    if (view.drawingRatio() != 1.0) {
        QImage shown = view.windowImage();
        shown.setDevicePixelRatio(1.0);
        return shown;
    }
    const QPoint at = view.mapTo(view.window(), QPoint(0, 0));
    QScreen* screen = view.window()->windowHandle()->screen();
    return screen->grabWindow(view.window()->winId(), at.x(), at.y(), kViewWidth, kViewHeight)
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage wholeCompose(const GameState& state, std::uint32_t best, ArtCache& art, qreal ratio)
{
    OffscreenBuffer offscreen(ratio);
    QImage window = makeWindowImage(Qt::black, ratio);
    drawBoard(state, offscreen, window, art);
    drawSidePanel(state, best, offscreen, window, art);
    return window;
}

// CTest runs the test at a table of sizes as well.
void useTestZoom(GameView& view)
{
    if (const QByteArray zoom = qgetenv("KLOTZFALL_TEST_ZOOM"); !zoom.isEmpty()) {
        const int side = kViewWidth * zoom.toInt() / 100;
        view.setZoom(zoom.toInt());
        ASSERT_TRUE(waitFor([&] { return view.size() == QSize(side, side) && view.window()->isVisible(); }));
    }
}

// The first row where the two differ, or -1; -2 when their sizes differ.
int firstDifferingRow(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) return -2;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), static_cast<std::size_t>(a.width()) * 4) != 0) return y;
    return -1;
}

// True when a settled block stands in the upper part of the well, where a game over comes near.
bool stackIsHigh(const GameState& state)
{
    for (int c = kLeftWallColumn + 1; c < kRightWallColumn; ++c)
        for (int r = 0; r < 8; ++r)
            if (state.board[playfieldIndex(c, r)] >= 0) return true;
    return false;
}

TEST_F(ScreenMatchesComposeTest, EveryStepOfASeededGameShowsAWholeCompose)
{
    // CTest runs this under QT_SCALE_FACTOR for a table of ratios; a scale that did not take would
    // only test ratio 1 again.
    if (const QByteArray scale = qgetenv("QT_SCALE_FACTOR"); !scale.isEmpty()) {
        ASSERT_NEAR(view().devicePixelRatioF(), scale.toDouble(), 1e-3);
    }
    useTestZoom(view());
    ArtCache art(klotzfall::shell::gameLanguage());  // the pictures the view shows, in its language
    SettingsStore store;
    std::mt19937 rng(13);
    const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const std::vector<int> walk = optionWalk();
    constexpr int kStepsPerOption = 30;
    bool downHeld = false;
    // The piece kinds follow the clock, so a game over can come; its box opens inside the tick and
    // is answered as a player would.
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (box != nullptr && box->isVisible()) box->accept();
    });
    closer.start();

    for (int step = 0; step < int(walk.size()) * kStepsPerOption; ++step) {
        if (step % kStepsPerOption == 0) action(walk[step / kStepsPerOption])->trigger();
        // Keys change the state and leave the drawing to the next tick, as designed, so every step
        // ends with a tick unless the game is paused (its timer is stopped then).
        const int what = pick(100);
        if (stackIsHigh(state())) {
            QTest::keyClick(&view(), Qt::Key_N);
        } else if (what < 15) {
            QTest::keyClick(&view(), Qt::Key_Left);
        } else if (what < 30) {
            QTest::keyClick(&view(), Qt::Key_Right);
        } else if (what < 42) {
            QTest::keyClick(&view(), Qt::Key_Up);
        } else if (what < 52) {
            downHeld = !downHeld;
            if (downHeld)
                QTest::keyPress(&view(), Qt::Key_Down);
            else
                QTest::keyRelease(&view(), Qt::Key_Down);
        } else if (what < 56) {
            QTest::keyClick(&view(), Qt::Key_Space);
        } else if (what < 59) {
            QTest::keyClick(&view(), Qt::Key_P);
        }
        if (!state().paused) view().flow().tick();
        // Whatever the step asked to be shown reaches the screen; nothing else runs after that.
        QApplication::processEvents();
        QApplication::sendPostedEvents();

        const QImage shown = screen(view());
        const QImage expected =
            wholeCompose(state(), static_cast<std::uint32_t>(readBestScore(store)), art, view().drawingRatio());
        ASSERT_EQ(firstDifferingRow(shown, expected), -1)
            << "step " << step << " option " << walk[step / kStepsPerOption] << " piece at " << state().pieceX << ", "
            << state().pieceY << " paused " << state().paused;
    }
}

}  // namespace

// An expose shows what the window's backing store holds, without asking the view to paint: every
// frame the view showed must be in it, however the view sent it to the screen.
TEST_F(ScreenMatchesComposeTest, AnExposeAfterFallingStepsShowsAWholeCompose)
{
    useTestZoom(view());
    ArtCache art(klotzfall::shell::gameLanguage());  // the pictures the view shows, in its language
    SettingsStore store;
    for (int step = 0; step < 40; ++step) {
        view().flow().tick();
        QApplication::processEvents();
    }
    QWidget cover(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    cover.setGeometry(QRect(view().mapToGlobal(QPoint(0, 0)), view().size()));
    cover.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
    QApplication::processEvents();
    cover.hide();
    // The expose of the uncovered view reaches it and is answered: poll until the screen settles.
    const auto expectedNow = [&] {
        return wholeCompose(state(), static_cast<std::uint32_t>(readBestScore(store)), art, view().drawingRatio());
    };
    QElapsedTimer waited;
    waited.start();
    QImage shown = screen(view());
    QImage expected = expectedNow();
    while (firstDifferingRow(shown, expected) != -1 && waited.elapsed() < 5000) {
        QTest::qWait(20);
        shown = screen(view());
        expected = expectedNow();
    }
    ASSERT_EQ(firstDifferingRow(shown, expected), -1) << "piece at " << state().pieceX << ", " << state().pieceY;
}
