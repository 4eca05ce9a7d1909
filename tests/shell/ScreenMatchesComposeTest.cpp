// The screen after every step of a seeded game, in every tile set, background, theme and grid and
// preview setting, must show what composing the whole view from scratch shows: whatever the view
// leaves out of a frame to save work must be exactly what did not change. The steps are seeded;
// the piece kinds follow the clock, as in play.
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <cstring>
#include <random>
#include <vector>

#include "ShellTestSupport.h"
#include "control/MenuCommands.h"
#include "game/Choices.h"
#include "render/BoardRenderer.h"
#include "render/SidePanelRenderer.h"
#include "settings/LoadSettings.h"
#include "settings/SettingsStore.h"

using namespace klotzfall::game;
using namespace klotzfall::control;
using namespace klotzfall::render;
using namespace klotzfall::settings;
using namespace klotzfall::shell;

namespace {

using ScreenMatchesComposeTest = ShellTest;

// The option commands in the order the test walks through them: every choice and both switches.
std::vector<int> OptionWalk()
{
    std::vector<int> walk;
    for (const MenuItem& item : kTilesetItems) walk.push_back(item.commandId);
    for (const MenuItem& item : kBackgroundItems) walk.push_back(item.commandId);
    for (const MenuItem& item : kThemeItems) walk.push_back(item.commandId);
    for (const int command : {kShowGridCommand, kShowNextCommand, kShowGridCommand, kShowNextCommand})
        walk.push_back(command);
    return walk;
}

// What the platform shows of the view: the offscreen platform keeps each window's flushed pixels.
QImage Screen(const CStakkoView& view)
{
    const QPoint at = view.mapTo(view.window(), QPoint(0, 0));
    QScreen* screen = view.window()->windowHandle()->screen();
    return screen->grabWindow(view.window()->winId(), at.x(), at.y(), kViewWidth, kViewHeight)
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage WholeCompose(const GameState& state, std::uint32_t best, ArtCache& art)
{
    OffscreenBuffer offscreen;
    QImage window = makeWindowImage(Qt::black);
    DrawBoard(state, offscreen, window, art);
    DrawSidePanel(state, best, offscreen, window, art);
    return window;
}

// The first row where the two differ, or -1.
int FirstDifferingRow(const QImage& a, const QImage& b)
{
    for (int y = 0; y < kViewHeight; ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), kViewWidth * 4) != 0) return y;
    return -1;
}

// True when a settled block stands in the upper part of the well, where a game over comes near.
bool StackIsHigh(const GameState& state)
{
    for (int c = kLeftWallColumn + 1; c < kRightWallColumn; ++c)
        for (int r = 0; r < 8; ++r)
            if (state.board[playfieldIndex(c, r)] >= 0) return true;
    return false;
}

TEST_F(ScreenMatchesComposeTest, EveryStepOfASeededGameShowsAWholeCompose)
{
    ArtCache art;
    SettingsStore store;
    std::mt19937 rng(13);
    const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const std::vector<int> walk = OptionWalk();
    constexpr int kStepsPerOption = 30;
    bool downHeld = false;

    for (int step = 0; step < int(walk.size()) * kStepsPerOption; ++step) {
        if (step % kStepsPerOption == 0) Action(walk[step / kStepsPerOption])->trigger();
        // Keys change the state and leave the drawing to the next tick, as designed, so every step
        // ends with a tick unless the game is paused (its timer is stopped then).
        const int what = pick(100);
        if (StackIsHigh(state())) {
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
        if (state().paused == 0) view().flow().Tick();
        // Whatever the step asked to be shown reaches the screen; nothing else runs after that.
        QApplication::processEvents();
        QApplication::sendPostedEvents();

        const QImage shown = Screen(view());
        const QImage expected = WholeCompose(state(), static_cast<std::uint32_t>(ReadBestScore(store)), art);
        ASSERT_EQ(FirstDifferingRow(shown, expected), -1)
            << "step " << step << " option " << walk[step / kStepsPerOption] << " piece at " << state().pieceX << ", "
            << state().pieceY << " paused " << state().paused;
    }
}

}  // namespace
