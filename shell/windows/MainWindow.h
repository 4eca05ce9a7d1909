// The main window: a view of fixed size (500 x 500 times the size in force) below a one-line menu
// bar, at the screen's top-left corner, or the whole screen in full screen. It builds the menus,
// routes their commands and applies the activation rule.
#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "catalogue/MenuCommands.h"
#include "control/ActivationRule.h"
#include "control/GameFlow.h"
#include "control/ZoomFit.h"
#include "shell/windows/HelpWindow.h"

class QAction;
class QMenu;

namespace klotzfall::shell {

class GameView;
class SdlGamePad;
class StatusLine;

class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    GameView* view() const { return view_; }
    // The help window once it has been opened, else null.
    HelpWindow* help() const { return help_; }
    // The menu action of a command id, or null.
    QAction* commandAction(int commandId) const;

    void onHelpContents();
    // Options > Controls...: the keys in a modal dialog, in force and stored once it is accepted.
    void onControls();
    // Shows the bindings in force in the menus' texts and shortcuts and on the help page.
    void applyBindings();
    // The game controllers, from the first frame on; null before.
    SdlGamePad* gamePad() const { return pad_.get(); }
    // Enters or leaves full screen; not stored, so every start is windowed.
    void setFullScreen(bool fullScreen);
    bool fullScreen() const { return fullScreen_; }
    // The status bar while it is shown, else null.
    StatusLine* statusLine() const;
    // The room the screen leaves for the view, its frame, the menu line and the status bar taken off.
    control::ViewRoom viewRoom() const;
    // What the player is told when a close they asked for cannot keep the game in progress.
    static QString gameNotKeptText();

signals:
    // Commands that the application handles: About and Exit.
    void applicationCommand(int commandId);
    // The window has accepted a close request (File > Exit or the close box).
    void closed();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // With Keep Game on, a game in progress that cannot be kept is told of before the window
    // closes when the player closed it (File > Exit, the close box), else only in the log.
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createMenus();
    QAction* addCommand(QMenu* menu, const QString& text, int commandId);
    QMenu* addChoiceMenu(QMenu* options, const QString& title, std::span<const control::MenuItem> items);
    void onCommand(int commandId);
    void startGamePad();
    // A bound button or key that is no menu shortcut: what a key of the row does, through the same
    // flow calls and menu actions.
    void onBindingPressed(const control::Binding& binding);
    void onBindingReleased(const control::Binding& binding);
    void refreshChecks();
    // Shows or hides the status bar, made at its first showing; the view keeps its size.
    void showStatusLine(bool shown);
    // F10: the first menu opens, its first item highlighted; Escape then gives the keys back.
    void openMenuBar();
    // A menu has closed: the keys go back to the game unless another menu is open.
    void leaveMenuBarKeys();
    void refreshSizes();
    void placeFrame();
    control::ActiveWindow activeWindowNow() const;
    void onGameOverBoxClosed();
    std::uint32_t nowMs() const { return static_cast<std::uint32_t>(clock_.elapsed()); }

    GameView* view_;
    control::ActivationRule activation_;
    // The grace for the window manager's hand-back after the game-over box closed; named, so that
    // a test can wait until it is over.
    QTimer* handBackTimer_;
    // The monotonic clock that times the frame placement.
    QElapsedTimer clock_;
    // Looks for the window manager's frame after the first show and at each move of the window, for
    // up to ten seconds: first after 50 ms, then twice as long after each look, at most a second
    // apart, so that a desktop without a window manager is not woken 20 times a second meanwhile.
    static constexpr int kPlaceIntervalMs = 50;
    static constexpr int kPlaceLongestIntervalMs = 1000;
    // A window manager slowed by a busy machine has been seen to frame the window after 2 s.
    static constexpr std::uint32_t kPlaceWithinMs = 10000;
    QTimer placeTimer_;
    std::uint32_t placeStartedMs_ = 0;
    bool placed_ = false;
    std::vector<QAction*> optionActions_;
    // The items that show a binding's keys, with the texts they show them after.
    std::vector<std::pair<QAction*, control::MenuItem>> boundActions_;
    // The Size submenu's items of the table, and the fitted size a small screen gets before them.
    std::vector<QAction*> zoomActions_;
    QAction* fittedZoom_ = nullptr;
    QAction* fullScreenItem_ = nullptr;
    // Ours rather than the window state: with no window manager to grant it, X reports none.
    bool fullScreen_ = false;
    // The grace for the window manager's activation changes around entering and leaving full screen.
    QTimer* screenModeTimer_;
    // The window's place before full screen, given back when it ends.
    QRect windowedGeometry_;
    QPointer<HelpWindow> help_;
    // None until the player first turns it on: the window is then today's, widget for widget.
    StatusLine* statusLine_ = nullptr;
    std::unique_ptr<SdlGamePad> pad_;
    // File > Exit asked for the close that follows: the player is there to be told what it loses.
    bool exitAsked_ = false;
};

}  // namespace klotzfall::shell
