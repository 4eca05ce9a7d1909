#include "shell/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

#include "control/MenuCommands.h"
#include "shell/GameOverDialog.h"
#include "shell/GameView.h"
#include "shell/HelpWindow.h"
#include "shell/ScoresDialog.h"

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

}  // namespace

MainWindow::MainWindow() : view_(new GameView(this)), activation_(&view_->flow()), handBackTimer_(new QTimer(this))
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

    placeTimer_.setInterval(kPlaceIntervalMs);
    connect(&placeTimer_, &QTimer::timeout, this, &MainWindow::placeFrame);
    clock_.start();
    // Every top-level window of ours hears of its own activation changes. The main window alone
    // would miss a change between two others: the game-over box giving the activation up as it
    // closes, and the About box taking it.
    qApp->installEventFilter(this);
    handBackTimer_->setObjectName(QStringLiteral("handBackTimer"));
    handBackTimer_->setSingleShot(true);
    handBackTimer_->setInterval(ActivationRule::kHandBackGraceMs);
    connect(handBackTimer_, &QTimer::timeout, this, [this] { activation_.handBackDue(activeWindowNow()); });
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
        return action;
    };
    QMenu* file = menuBar()->addMenu(QString::fromUtf8(kFileMenuTitle));
    for (const MenuItem& item : kFileItems) addBoundCommand(file, item);

    QMenu* options = menuBar()->addMenu(QString::fromUtf8(kOptionsMenuTitle));
    for (const ChoiceMenu& menu : kChoiceMenus) addChoiceMenu(options, QString::fromUtf8(menu.title), menu.items);
    for (const MenuItem& item : kSwitchItems)
        optionActions_.push_back(addCommand(options, QString::fromUtf8(item.menuText), item.commandId));
    optionActions_.push_back(addBoundCommand(options, kPauseItem));

    QMenu* help = menuBar()->addMenu(QString::fromUtf8(kHelpMenuTitle));
    for (const MenuItem& item : kHelpItems) addBoundCommand(help, item);

    for (QMenu* menu : findChildren<QMenu*>()) connect(menu, &QMenu::aboutToShow, this, &MainWindow::refreshChecks);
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
        optionActions_.push_back(addCommand(menu, QString::fromUtf8(item.menuText), item.commandId));
    return menu;
}

void MainWindow::onCommand(int commandId)
{
    // The view takes its commands first, then the frame, then the application.
    switch (commandId) {
    case kNewGameCommand: view_->flow().newGame(); break;
    case kHelpCommand: onHelpContents(); break;
    case kScoresCommand: view_->showScores(); break;
    case kAboutCommand:
    case kExitCommand: emit applicationCommand(commandId); break;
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
        placeTimer_.start();
    }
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
    // every 50 ms for a while after the first show and is done once: after that the player may move the
    // window. Without a window manager the client area is already there; Wayland compositors
    // place windows themselves.
    const QMargins margins = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    if (margins.isNull()) {
        if (nowMs() - placeStartedMs_ >= kPlaceWithinMs) placeTimer_.stop();
        return;
    }
    placeTimer_.stop();
    placed_ = true;
    const QPoint corner = QGuiApplication::primaryScreen()->geometry().topLeft();
    // The client area's place, so that nothing depends on whether Qt knows the frame yet.
    const QPoint client = corner + QPoint(margins.left(), margins.top());
    if (geometry().topLeft() != client) setGeometry(QRect(client, size()));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A game holds nothing to save, so there is nothing to ask: the window closes at once.
    if (help_) help_->close();
    event->accept();
    emit closed();
}

}  // namespace klotzfall::shell
