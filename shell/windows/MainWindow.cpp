#include "shell/windows/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "catalogue/MenuCommands.h"
#include "logging/Logging.h"
#include "shell/input/SdlGamePad.h"
#include "shell/windows/ControlsDialog.h"
#include "shell/windows/GameOverDialog.h"
#include "shell/windows/GameView.h"
#include "shell/windows/HelpWindow.h"
#include "shell/windows/ScoresDialog.h"
#include "shell/windows/StatusLine.h"
#include "shell/windows/TableText.h"

namespace klotzfall::shell {

using namespace control;

namespace {

// The game-over box, or the table of the best ten that follows it: one hand-over for the rule.
bool isGameOverBox(const QWidget* window)
{
    if (qobject_cast<const GameOverDialog*>(window) != nullptr) return true;
    const auto* scores = qobject_cast<const ScoresDialog*>(window);
    return scores != nullptr && scores->followsGameOver();
}

// The fitted size's text ("75 %"), its mnemonic on the first character that no size of the
// table has for its own.
QString fittedZoomText(int percent, const std::vector<QAction*>& sizes)
{
    QString taken;
    for (const QAction* size : sizes) {
        const QString text = size->text();
        if (const qsizetype at = text.indexOf(u'&'); at >= 0 && at + 1 < text.size()) taken += text.at(at + 1);
    }
    QString text = QStringLiteral("%1 %").arg(percent);
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i) != u' ' && !taken.contains(text.at(i))) return text.insert(i, u'&');
    return text;
}

}  // namespace

MainWindow::MainWindow()
    : view_(new GameView(this)),
      activation_(&view_->flow()),
      handBackTimer_(new QTimer(this)),
      screenModeTimer_(new QTimer(this))
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QString::fromUtf8(kWindowTitle));
    setContextMenuPolicy(Qt::NoContextMenu);
    setCentralWidget(view_);
    createMenus();
    // A global menu elsewhere on the desktop would take the menu line out of the window.
    menuBar()->setNativeMenuBar(false);
    // The window takes exactly the size of the menu line and the view, and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(QGuiApplication::primaryScreen()->geometry().topLeft());
    connect(view_, &GameView::statusBarShownChanged, this, &MainWindow::showStatusLine);
    connect(view_, &GameView::statusChanged, this, [this](const StatusFacts& facts) {
        if (statusLine_ != nullptr) statusLine_->showFacts(facts);
    });
    // Before the first show, so that the window opens at its size with the bar.
    if (view_->state().statusBarShown != 0) showStatusLine(true);
    // The stored size where the screen has room for it; the frame is not known yet.
    view_->setZoom(zoomInForce(view_->state().zoom, viewRoom()));
    connect(view_, &GameView::zoomChanged, this, [this] { adjustSize(); });

    placeTimer_.setInterval(kPlaceIntervalMs);
    connect(&placeTimer_, &QTimer::timeout, this, &MainWindow::placeFrame);
    clock_.start();
    connect(view_, &GameView::firstFrameShown, this, &MainWindow::startGamePad);
    // Every top-level window of ours hears of its own activation changes. The main window alone
    // would miss a change between two others: the game-over box giving the activation up as it
    // closes, and the About box taking it.
    qApp->installEventFilter(this);
    handBackTimer_->setObjectName(QStringLiteral("handBackTimer"));
    handBackTimer_->setSingleShot(true);
    handBackTimer_->setInterval(ActivationRule::kHandBackGraceMs);
    connect(handBackTimer_, &QTimer::timeout, this, [this] { activation_.handBackDue(activeWindowNow()); });
    screenModeTimer_->setObjectName(QStringLiteral("screenModeTimer"));
    screenModeTimer_->setSingleShot(true);
    screenModeTimer_->setInterval(ActivationRule::kScreenModeGraceMs);
    connect(screenModeTimer_, &QTimer::timeout, this, [this] { activation_.screenModeSettled(activeWindowNow()); });
    connect(view_, &GameView::gameOverBoxOpening, this, [this] {
        handBackTimer_->stop();
        activation_.modalBoxOpened();
    });
    // Queued: the rule hears of the close once the new game has started, which would undo a pause.
    connect(view_, &GameView::gameOverBoxClosed, this, &MainWindow::onGameOverBoxClosed, Qt::QueuedConnection);
}

MainWindow::~MainWindow() = default;

QAction* MainWindow::commandAction(int commandId) const
{
    for (QAction* action : findChildren<QAction*>())
        if (action->data().toInt() == commandId) return action;
    return nullptr;
}

void MainWindow::createMenus()
{
    const KeyBindings& keys = view_->bindings();
    const auto addBoundCommand = [this, &keys](QMenu* menu, const MenuItem& item) {
        QAction* action = addCommand(menu, keys.menuText(item), item.commandId);
        keys.bindAction(*action, item.commandId);
        boundActions_.emplace_back(action, item);
        return action;
    };
    QMenu* file = menuBar()->addMenu(menuText(kFileMenuTitle));
    for (const MenuItem& item : kFileItems) addBoundCommand(file, item);

    QMenu* options = menuBar()->addMenu(menuText(kOptionsMenuTitle));
    for (const ChoiceMenu& menu : kChoiceMenus) {
        QMenu* sub = addChoiceMenu(options, menuText(menu.title), menu.items);
        if (menu.group->storeKey != game::kZoomGroup.storeKey) continue;
        zoomActions_.assign(optionActions_.end() - qsizetype(menu.items.size()), optionActions_.end());
        // Shown only where it is offered: on a screen too small for 100 %, or while in force.
        fittedZoom_ = new QAction(sub);
        fittedZoom_->setData(kFittedZoomCommand);
        fittedZoom_->setVisible(false);
        sub->insertAction(sub->actions().front(), fittedZoom_);
        connect(fittedZoom_, &QAction::triggered, this, [this] { onCommand(kFittedZoomCommand); });
    }
    fullScreenItem_ = addBoundCommand(options, kFullScreenItem);
    for (const MenuItem& item : kSwitchItems)
        optionActions_.push_back(addCommand(options, menuText(item.menuText), item.commandId));
    addCommand(options, menuText(kControlsItem.menuText), kControlsItem.commandId);
    optionActions_.push_back(addBoundCommand(options, kPauseItem));

    QMenu* help = menuBar()->addMenu(menuText(kHelpMenuTitle));
    for (const MenuItem& item : kHelpItems) addBoundCommand(help, item);

    // F10 opens the first menu, as on the desktops; the window's own action, so that it works
    // wherever the focus is in the window.
    auto* menuBarKey = new QAction(this);
    menuBarKey->setObjectName(QStringLiteral("menuBarKey"));
    menuBarKey->setShortcut(QKeySequence(kMenuBarKey));
    menuBarKey->setAutoRepeat(false);
    addAction(menuBarKey);
    connect(menuBarKey, &QAction::triggered, this, &MainWindow::openMenuBar);

    for (QMenu* menu : findChildren<QMenu*>()) {
        connect(menu, &QMenu::aboutToShow, this, &MainWindow::refreshChecks);
        // Queued: Qt puts the menu bar in keyboard mode after the menu has hidden.
        connect(menu, &QMenu::aboutToHide, this, &MainWindow::leaveMenuBarKeys, Qt::QueuedConnection);
    }
}

void MainWindow::openMenuBar()
{
    QMenuBar* bar = menuBar();
    if (bar->actions().isEmpty() || QApplication::activePopupWidget() != nullptr) return;
    QAction* first = bar->actions().front();
    bar->setActiveAction(first);
    // Its first item highlighted, as a menu opened from the keyboard has it.
    if (QMenu* menu = first->menu(); menu != nullptr && !menu->actions().isEmpty())
        menu->setActiveAction(menu->actions().front());
}

void MainWindow::leaveMenuBarKeys()
{
    // A menu closed with Escape leaves Qt's menu bar holding the keys, the title highlighted, so that
    // the arrows move between the titles until a second Escape. Once no menu is open, the keys go
    // back to the game at once, as after a click; a menu that opens another keeps them.
    QMenuBar* bar = menuBar();
    if (QApplication::activePopupWidget() != nullptr || !bar->hasFocus()) return;
    // The menu bar's own way out of its keyboard mode, which gives the focus back to the view.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &escape);
    if (!view_->hasFocus()) view_->setFocus(Qt::MenuBarFocusReason);
}

QAction* MainWindow::addCommand(QMenu* menu, const QString& text, int commandId)
{
    QAction* action = menu->addAction(text);
    action->setData(commandId);
    connect(action, &QAction::triggered, this, [this, commandId] { onCommand(commandId); });
    return action;
}

QMenu* MainWindow::addChoiceMenu(QMenu* options, const QString& title, std::span<const MenuItem> items)
{
    QMenu* menu = options->addMenu(title);
    for (const MenuItem& item : items)
        optionActions_.push_back(addCommand(menu, menuText(item.menuText), item.commandId));
    return menu;
}

void MainWindow::onCommand(int commandId)
{
    // The view takes its commands first, then the frame, then the application.
    switch (commandId) {
    case kNewGameCommand: view_->flow().newGame(); break;
    case kHelpCommand: onHelpContents(); break;
    case kControlsCommand: onControls(); break;
    case kFullScreenCommand: setFullScreen(!fullScreen_); break;
    // Not stored: the game falls back to it on such a screen by itself.
    case kFittedZoomCommand: view_->setZoom(fittedZoom(viewRoom())); break;
    case kScoresCommand: view_->showScores(); break;
    case kExitCommand:
        exitAsked_ = true;
        emit applicationCommand(commandId);
        exitAsked_ = false;
        break;
    case kAboutCommand: emit applicationCommand(commandId); break;
    default: view_->flow().onOptionCommand(commandId); break;
    }
}

void MainWindow::refreshChecks()
{
    // Only a checked item is checkable, so an unchecked one shows no empty box, just its text.
    for (QAction* action : optionActions_) {
        const bool checked = view_->flow().isOptionChecked(action->data().toInt());
        action->setCheckable(checked);
        action->setChecked(checked);
    }
    refreshSizes();
}

void MainWindow::refreshSizes()
{
    const ViewRoom room = viewRoom();
    const int inForce = view_->state().zoom;
    // A size that does not fit is offered greyed out.
    for (std::size_t i = 0; i < zoomActions_.size(); ++i)
        zoomActions_[i]->setEnabled(zoomFits(game::kZoomChoices[i].value, room));
    const bool fittedInForce = std::none_of(game::kZoomChoices.begin(), game::kZoomChoices.end(),
                                            [inForce](const game::Choice& c) { return c.value == inForce; });
    const int fitted = fittedInForce ? inForce : fittedZoom(room);
    fittedZoom_->setText(fittedZoomText(fitted, zoomActions_));
    fittedZoom_->setVisible(fittedInForce || needsFittedZoom(room));
    fittedZoom_->setCheckable(fittedInForce);
    fittedZoom_->setChecked(fittedInForce);
    fullScreenItem_->setCheckable(fullScreen_);
    fullScreenItem_->setChecked(fullScreen_);
}

ViewRoom MainWindow::viewRoom() const
{
    const QScreen* on = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    const QRect free = on->availableGeometry();
    const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    const int bar = statusLine() != nullptr ? statusLine_->sizeHint().height() : 0;
    return {free.width() - frame.left() - frame.right(),
            free.height() - frame.top() - frame.bottom() - menuBar()->sizeHint().height() - bar};
}

StatusLine* MainWindow::statusLine() const
{
    return statusLine_ != nullptr && !statusLine_->isHidden() ? statusLine_ : nullptr;
}

void MainWindow::showStatusLine(bool shown)
{
    if (statusLine_ == nullptr) {
        if (!shown) return;
        statusLine_ = new StatusLine(this);
        setStatusBar(statusLine_);
    }
    statusLine_->setVisible(shown);
    // In full screen the bar keeps its line at the bottom and the view fills the rest; in a window
    // the fixed-size layout grows or shrinks the window by the bar's height.
    if (!fullScreen_) adjustSize();
}

void MainWindow::setFullScreen(bool fullScreen)
{
    if (fullScreen == fullScreen_) return;
    fullScreen_ = fullScreen;
    // The window manager may take the activation away for a moment: that is no switch away.
    activation_.screenModeChanging();
    screenModeTimer_->start();
    if (fullScreen) {
        windowedGeometry_ = geometry();
        // A fixed size would keep the window from taking the screen.
        layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        view_->setFilling(true);
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        const bool framed = windowHandle() != nullptr && !windowHandle()->frameMargins().isNull();
        showFullScreen();
        // With no window manager to grant the state (a bare X server) the window takes the screen itself.
        if (!framed) setGeometry(screen()->geometry());
    } else {
        showNormal();
        view_->setFilling(false);
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        layout()->activate();
        setGeometry(QRect(windowedGeometry_.topLeft(), sizeHint()));
    }
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape leaves full screen too, as players expect of it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && fullScreen_) {
        setFullScreen(false);
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::startGamePad()
{
    if (pad_) return;
    pad_ = std::make_unique<SdlGamePad>(
        [this](const QString& button) { return view_->bindings().bindingOfPadButton(button); });
    connect(pad_.get(), &SdlGamePad::pressed, this, &MainWindow::onBindingPressed);
    connect(pad_.get(), &SdlGamePad::released, this, &MainWindow::onBindingReleased);
    // Pulling the controller out mid-game pauses, as a switch to another window does.
    connect(pad_.get(), &SdlGamePad::removed, this, [this] {
        if (!view_->state().paused && view_->isTicking()) view_->flow().pauseForDeactivation();
    });
    connect(view_, &GameView::ticked, pad_.get(), &SdlGamePad::onTick);
    connect(view_, &GameView::tickTimerChanged, pad_.get(), &SdlGamePad::setTickPolls);
    pad_->setTickPolls(view_->isTicking());
}

void MainWindow::onBindingPressed(const Binding& binding)
{
    // While a box is open the game takes no key; the game-over box's OK is New game's to press.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* box = qobject_cast<GameOverDialog*>(modal); box != nullptr && binding.commandId == kNewGameCommand)
            box->accept();
        return;
    }
    if (binding.gameKey != GameKey::Other) {
        view_->flow().onKeyDown(binding.gameKey);
    } else if (QAction* action = commandAction(binding.commandId)) {
        action->trigger();
    }
}

void MainWindow::onBindingReleased(const Binding& binding)
{
    if (binding.gameKey != GameKey::Other) view_->flow().onKeyUp(binding.gameKey);
}

void MainWindow::onControls()
{
    ControlsDialog dialog(view_->bindings(), this);
    // A button pressed while the dialog is open is the dialog's, for a controller field waiting.
    if (pad_) connect(pad_.get(), &SdlGamePad::buttonDown, &dialog, &ControlsDialog::takePadButton);
    if (dialog.exec() != QDialog::Accepted) return;
    view_->setBindings(dialog.bindings());
    applyBindings();
}

void MainWindow::applyBindings()
{
    const KeyBindings& keys = view_->bindings();
    for (const auto& [action, item] : boundActions_) {
        action->setText(keys.menuText(item));
        keys.bindAction(*action, item.commandId);
    }
    if (help_) help_->showKeys(keys);
}

void MainWindow::onHelpContents()
{
    if (!help_) {
        help_ = new HelpWindow(view_->bindings(), this);
        // Beside the game rather than over it, when the screen has room.
        const QRect screen = this->screen()->availableGeometry();
        const QPoint beside = frameGeometry().topRight() + QPoint(1, 0);
        if (screen.contains(QRect(beside, help_->frameGeometry().size()))) help_->move(beside);
    }
    help_->show();
    help_->raise();
    help_->activateWindow();
}

bool MainWindow::event(QEvent* event)
{
    if (event->type() == QEvent::Show && !placed_ && !placeTimer_.isActive()) {
        placeStartedMs_ = nowMs();
        placeTimer_.start(kPlaceIntervalMs);
    }
    // Framing moves the client area; the frame's size may be known by then.
    if (event->type() == QEvent::Move && placeTimer_.isActive()) placeFrame();
    return QMainWindow::event(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Deliberate: see docs/architecture.md, "Quirks".
    if ((event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) &&
        watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
        // The game-over box giving the activation up as it hides is part of its closing, which
        // onGameOverBoxClosed reports.
        const auto* window = static_cast<QWidget*>(watched);
        if (!(isGameOverBox(window) && window->isHidden())) activation_.onActiveWindowChanged(activeWindowNow());
    }
    return QMainWindow::eventFilter(watched, event);
}

ActiveWindow MainWindow::activeWindowNow() const
{
    // Qt's active window of the widgets: a popup menu never takes it, so opening a menu is no change.
    const QWidget* active = QApplication::activeWindow();
    if (active == nullptr) return ActiveWindow::NotOurs;
    if (active == this) return ActiveWindow::MainWindow;
    if (isGameOverBox(active)) return ActiveWindow::GameOverBox;
    return ActiveWindow::OtherOfOurs;
}

void MainWindow::onGameOverBoxClosed()
{
    // The box gives back what it took: a window manager hands the activation back by itself, a
    // bare X server hands it to nobody, and the main window's shortcuts would be dead until a click.
    if (activation_.modalBoxClosed(activeWindowNow())) activateWindow();
    handBackTimer_->start();
}

void MainWindow::placeFrame()
{
    // The frame, caption included, goes to the top-left corner. Its size is known only once a
    // window manager has framed the window, which no event of ours tells reliably, so this looks
    // for a while after the first show, ever less often, and is done once: after that the player may move the
    // window. Without a window manager the client area is already there; Wayland compositors
    // place windows themselves.
    const QMargins margins = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    if (margins.isNull()) {
        if (nowMs() - placeStartedMs_ >= kPlaceWithinMs)
            placeTimer_.stop();
        else if (placeTimer_.interval() < kPlaceLongestIntervalMs)
            placeTimer_.setInterval(std::min(placeTimer_.interval() * 2, kPlaceLongestIntervalMs));
        return;
    }
    placeTimer_.stop();
    placed_ = true;
    const QPoint corner = QGuiApplication::primaryScreen()->geometry().topLeft();
    // The client area's place, so that nothing depends on whether Qt knows the frame yet.
    const QPoint client = corner + QPoint(margins.left(), margins.top());
    if (geometry().topLeft() != client) setGeometry(QRect(client, size()));
}

QString MainWindow::gameNotKeptText()
{
    return QCoreApplication::translate("MainWindow",
                                       "The game in progress could not be kept for the next start. It ends when the "
                                       "window closes.");
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Nothing to ask: the window closes at once, and with Keep Game on the game waits for the next start.
    if (help_) help_->close();
    // The close box and the compositor's close come from the window system; a signal or the
    // session's end comes through Application::onExit, with no one at the window to tell.
    const bool fromPlayer = event->spontaneous() || exitAsked_;
    if (!view_->keepGameAtExit()) {
        if (fromPlayer) {
            QMessageBox::warning(this, windowTitle(), gameNotKeptText());
        } else {
            qCWarning(logging::lcKlotzfall) << "kept game: the window closes without the player, who is not told"
                                               " that the game in progress is not kept";
        }
    }
    event->accept();
    emit closed();
}

}  // namespace klotzfall::shell
