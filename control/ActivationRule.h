// The activation rule: which changes of the active window pause the game. The shell tells it which
// of the game's windows holds the activation after each change; the rule knows nothing of Qt.
#pragma once

#include "control/GameFlow.h"

namespace klotzfall::control {

// The window that holds the activation after a change, as the shell sees it. NotOurs is another
// program's window, or none at all.
enum class ActiveWindow { MainWindow, GameOverBox, OtherOfOurs, NotOurs };

// The first change is only counted; every later one pauses the game, except the game's own
// hand-over to the game-over box and back. While the box is open nothing pauses: the game stands
// still behind it, and a new game starts once it closes. After it closed, the activation going to
// the main window is the hand-back and ends the hand-over; going to another window of ours pauses
// at once. Nothing of ours active (the window manager has not handed back yet, or never will, or
// the player went to another program, which we cannot tell apart) waits for the hand-back:
// kHandBackGraceMs after the close the shell calls handBackDue, and unless the main window is active
// by then, that pauses. The grace thus delays a pause and never loses one.
class ActivationRule {
public:
    // A window manager has been seen to hand the activation back a tenth of a second after the box
    // closed; the grace leaves a busy machine room for ten times that.
    static constexpr int kHandBackGraceMs = 1000;

    explicit ActivationRule(GameFlow* flow) : flow_(flow) {}
    // The activation has changed, and active holds it now. A report of the window that held it
    // already changes nothing.
    void onActiveWindowChanged(ActiveWindow active);
    // The game-over box is about to open.
    void modalBoxOpened();
    // The box has closed and the new game has started (which would undo an earlier pause); active
    // holds the activation now. The box giving the activation up as it closed is this call, not a
    // change reported before it. Answers whether the shell should give the activation back to the
    // main window itself: the box held it until it closed, and nothing of ours holds it now (a bare
    // X server hands it to nobody). The shell calls handBackDue kHandBackGraceMs later.
    bool modalBoxClosed(ActiveWindow active);
    // The grace after the box closed is over; active holds the activation now.
    void handBackDue(ActiveWindow active);

    // Some window managers take the activation from the main window for a moment as it enters or
    // leaves full screen; the grace gives them as long as they have been seen to need for a hand-back.
    static constexpr int kScreenModeGraceMs = 1000;
    // The main window starts to enter or leave full screen: until screenModeSettled, nothing of ours
    // holding the activation counts as the main window keeping it.
    void screenModeChanging();
    // The grace after the change is over; active holds the activation now, and is a change as usual.
    void screenModeSettled(ActiveWindow active);

private:
    enum class Handover { None, BoxOpen, AwaitingHandBack };

    void pause();

    GameFlow* flow_;
    ActiveWindow active_ = ActiveWindow::NotOurs;
    bool counted_ = false;
    Handover handover_ = Handover::None;
    bool screenModeChanging_ = false;
};

}  // namespace klotzfall::control
