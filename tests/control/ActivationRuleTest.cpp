#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/ActivationRule.h"
#include "control/GameFlow.h"
#include "tests/control/RecordingPlatform.h"

using namespace klotzfall::game;
using namespace klotzfall::control;

using ::testing::ElementsAre;

namespace {

// A running game and the rule that may pause it.
class ActivationRuleTest : public ::testing::Test {
protected:
    GameState state;
    RecordingPlatform platform;
    GameFlow flow{state, platform};
    ActivationRule activation{&flow};

    void startRunningGame()
    {
        flow.onPaintRequest();
        platform.log.clear();
    }
};

TEST_F(ActivationRuleTest, FirstChangeIsOnlyCountedAndEveryLaterOnePauses)
{
    startRunningGame();
    activation.onActiveWindowChanged(ActiveWindow::MainWindow);
    EXPECT_FALSE(state.paused);
    EXPECT_TRUE(platform.log.empty());

    const ActiveWindow later[] = {ActiveWindow::NotOurs, ActiveWindow::MainWindow, ActiveWindow::OtherOfOurs,
                                  ActiveWindow::MainWindow};
    for (const ActiveWindow active : later) {
        SCOPED_TRACE(int(active));
        if (state.paused) flow.togglePause();
        platform.log.clear();
        activation.onActiveWindowChanged(active);
        EXPECT_TRUE(state.paused);
        EXPECT_THAT(platform.log, ElementsAre("StopTimer", "drawBoard"));
    }
    // The window that holds the activation already: no change, nothing to pause.
    flow.togglePause();
    activation.onActiveWindowChanged(ActiveWindow::MainWindow);
    EXPECT_FALSE(state.paused);

    ActivationRule withoutView(nullptr);
    withoutView.onActiveWindowChanged(ActiveWindow::MainWindow);
    withoutView.onActiveWindowChanged(ActiveWindow::NotOurs);  // no view to pause: nothing happens
}

// The window manager's moment of taking the activation as the main window goes to or from full
// screen is no switch away; a real one during the grace still pauses, at once or when it is over.
TEST_F(ActivationRuleTest, EnteringAndLeavingFullScreenIsNoSwitchAway)
{
    struct Case {
        const char* name;
        std::vector<ActiveWindow> during;
        ActiveWindow settled;
        bool paused;
    };
    const std::vector<Case> cases = {
        {"taken and given back", {ActiveWindow::NotOurs, ActiveWindow::MainWindow}, ActiveWindow::MainWindow, 0},
        {"never taken", {}, ActiveWindow::MainWindow, 0},
        {"taken and kept", {ActiveWindow::NotOurs}, ActiveWindow::NotOurs, 1},
        {"another window of ours", {ActiveWindow::OtherOfOurs}, ActiveWindow::OtherOfOurs, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState fresh;
        RecordingPlatform recorder;
        GameFlow game{fresh, recorder};
        ActivationRule rule{&game};
        game.onPaintRequest();
        rule.onActiveWindowChanged(ActiveWindow::MainWindow);
        rule.screenModeChanging();
        for (const ActiveWindow active : c.during) rule.onActiveWindowChanged(active);
        rule.screenModeSettled(c.settled);
        EXPECT_EQ(fresh.paused, c.paused);
        // After the grace a switch away pauses as always.
        if (!fresh.paused) {
            rule.onActiveWindowChanged(ActiveWindow::NotOurs);
            EXPECT_TRUE(fresh.paused);
        }
    }
}

// One step around a game over, as the shell reports it.
struct Step {
    enum What { Change, BoxOpens, BoxCloses, HandBackDue } what;
    ActiveWindow active = ActiveWindow::NotOurs;
};

struct HandoverCase {
    const char* name;
    std::vector<Step> steps;
    bool pausedAfter;
    // What the last BoxCloses answered: whether the shell gives the activation back itself.
    bool handBackAsked = false;
};

class ActivationHandoverTest : public ActivationRuleTest, public ::testing::WithParamInterface<HandoverCase> {};

TEST_P(ActivationHandoverTest, OnlyThePlayersOwnChangesPause)
{
    activation.onActiveWindowChanged(ActiveWindow::MainWindow);
    startRunningGame();
    bool handBackAsked = false;
    for (const Step& step : GetParam().steps) {
        switch (step.what) {
        case Step::Change: activation.onActiveWindowChanged(step.active); break;
        case Step::BoxOpens: activation.modalBoxOpened(); break;
        case Step::BoxCloses:
            flow.newGame();  // what the game over does as soon as the box has closed
            handBackAsked = activation.modalBoxClosed(step.active);
            break;
        case Step::HandBackDue: activation.handBackDue(step.active); break;
        }
    }
    EXPECT_EQ(state.paused, GetParam().pausedAfter);
    EXPECT_EQ(platform.timerRunning, GetParam().pausedAfter == 0);
    EXPECT_EQ(handBackAsked, GetParam().handBackAsked);
}

constexpr Step kOpens{Step::BoxOpens};
constexpr Step kMain{Step::Change, ActiveWindow::MainWindow};
constexpr Step kBox{Step::Change, ActiveWindow::GameOverBox};
constexpr Step kOther{Step::Change, ActiveWindow::OtherOfOurs};
constexpr Step kNotOurs{Step::Change, ActiveWindow::NotOurs};
constexpr Step closes(ActiveWindow active) { return {Step::BoxCloses, active}; }
constexpr Step due(ActiveWindow active) { return {Step::HandBackDue, active}; }
constexpr ActiveWindow kMainWindow = ActiveWindow::MainWindow;
constexpr ActiveWindow kNobody = ActiveWindow::NotOurs;

// Cases without a handBackDue step show that the pause, or its absence, came at once.
INSTANTIATE_TEST_SUITE_P(
    GameOverBox, ActivationHandoverTest,
    ::testing::Values(
        // A window manager hands the activation back a little after the box closed.
        HandoverCase{"HandBackAfterTheClose", {kOpens, kBox, closes(kNobody), kMain, due(kMainWindow)}, 0, true},
        // A bare X server hands it to nobody: the shell gives it back itself.
        HandoverCase{"ShellGivesItBack", {kOpens, kBox, closes(kNobody), kMain}, 0, true},
        HandoverCase{"BackBeforeTheCloseWasReported", {kOpens, kBox, kMain, closes(kMainWindow)}, 0},
        // Between the box and the main window in any order and as often as a window manager likes,
        // the box's stale reports after the close included.
        HandoverCase{"ToAndFroWhileOpenAndAfter",
                     {kOpens, kBox, kMain, kBox, kNotOurs, kBox, kMain, kBox, closes(ActiveWindow::GameOverBox),
                      kNotOurs, kBox, kNotOurs, kMain, due(kMainWindow)},
                     0,
                     true},
        // A late hand-back within the grace: nothing of ours active for a while, then the main window.
        HandoverCase{"LateHandBackWithinTheGrace",
                     {kOpens, kBox, closes(kNobody), kNotOurs, kBox, kNotOurs, kMain, due(kMainWindow)},
                     0,
                     true},
        HandoverCase{"GraceSeesTheMainWindowActive", {kOpens, kBox, closes(kNobody), due(kMainWindow)}, 0, true},
        // The next game over's box while the last hand-back is still awaited.
        HandoverCase{"NextBoxBeforeTheHandBack",
                     {kOpens, kBox, closes(kNobody), kOpens, kBox, due(kNobody), closes(kNobody), kMain},
                     0,
                     true},
        // No hand-back ever: paused once the grace is over, and a hand-back after it pauses too.
        HandoverCase{"NoHandBackPausesAfterTheGrace", {kOpens, kBox, closes(kNobody), due(kNobody)}, 1, true},
        HandoverCase{"HandBackAfterTheGrace", {kOpens, kBox, closes(kNobody), due(kNobody), kMain}, 1, true},
        // Another window of ours after the box closed pauses at once: About or help, before or
        // after the hand-back, or already active as the close is reported.
        HandoverCase{"AboutAfterTheHandBack", {kOpens, kBox, closes(kNobody), kMain, kOther}, 1, true},
        HandoverCase{"AboutBeforeTheHandBack", {kOpens, kBox, closes(kNobody), kOther}, 1, true},
        HandoverCase{"OtherOfOursAtTheClose", {kOpens, kBox, closes(ActiveWindow::OtherOfOurs)}, 1},
        HandoverCase{"AboutThenBack", {kOpens, kBox, closes(kNobody), kMain, kOther, kMain, due(kMainWindow)}, 1, true},
        // After the hand-back, the player's own switches pause as before.
        HandoverCase{"AwayAfterTheHandBack", {kOpens, kBox, closes(kNobody), kMain, kNotOurs}, 1, true},
        HandoverCase{"AwayAndBackAfterTheHandBack",
                     {kOpens, kBox, closes(kNobody), kMain, kNotOurs, kMain, due(kMainWindow)},
                     1,
                     true},
        // The player left the box for another program, and the box was closed from outside: the
        // activation is not the box's to give back, and the grace pauses.
        HandoverCase{"LeftWhileTheBoxWasOpen", {kOpens, kBox, kNotOurs, closes(kNobody), due(kNobody)}, 1},
        HandoverCase{"BackToTheBoxBeforeClosingIt",
                     {kOpens, kBox, kNotOurs, kBox, closes(kNobody), kMain, due(kMainWindow)},
                     0,
                     true},
        // No box: every change pauses.
        HandoverCase{"NoBox", {kNotOurs, kMain}, 1}, HandoverCase{"GraceWithoutABoxDoesNothing", {due(kNobody)}, 0}),
    [](const ::testing::TestParamInfo<HandoverCase>& info) { return std::string(info.param.name); });

}  // namespace
