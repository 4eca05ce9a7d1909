#include "shell/CMainFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>

#include "game/Choices.h"
#include "shell/CStakkoView.h"
#include "shell/HelpWindow.h"

namespace {

QString MenuText(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace

CMainFrame::CMainFrame() : view_(new CStakkoView(this)), activation_(&view_->Flow())
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(MenuText(kWindowTitle));
    setContextMenuPolicy(Qt::NoContextMenu);
    document_.OnNewDocument();
    setCentralWidget(view_);
    CreateMenus();
    // A global menu elsewhere on the desktop would take the menu line out of the window.
    menuBar()->setNativeMenuBar(false);
    // The window takes exactly the size of the menu line and the view, and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The top-left corner of the main screen, which is (0, 0) of the desktop.
    move(QGuiApplication::primaryScreen()->geometry().topLeft());
}

CMainFrame::~CMainFrame() = default;

QAction* CMainFrame::CommandAction(int commandId) const
{
    for (QAction* action : findChildren<QAction*>())
        if (action->data().toInt() == commandId) return action;
    return nullptr;
}

void CMainFrame::CreateMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    // The item shows Ctrl+N, and the plain N starts a new game as well.
    QAction* newGame = AddCommand(file, QStringLiteral("&New\tCtrl+N"), kNewGameCommand);
    newGame->setShortcuts({QKeySequence(Qt::Key_N), QKeySequence(Qt::CTRL | Qt::Key_N)});
    // A held key acts once: each new game sleeps 100 ms, longer than the key repeats take.
    newGame->setAutoRepeat(false);
    AddCommand(file, QStringLiteral("E&xit"), kExitCommand);

    QMenu* options = menuBar()->addMenu(QStringLiteral("Options"));
    AddChoiceMenu(options, QStringLiteral("Select Tiles"), kTilesetChoices);
    AddChoiceMenu(options, QStringLiteral("BackGround"), kBackgroundChoices);
    AddChoiceMenu(options, QStringLiteral("Front Color"), kThemeChoices);
    for (const SwitchSetting& sw : {kGridSwitch, kNextSwitch, kSoundSwitch})
        optionActions_.push_back(AddCommand(options, MenuText(sw.menuText), sw.commandId));
    QAction* pause = AddCommand(options, QStringLiteral("Pause\tP"), kPauseCommand);
    pause->setShortcut(QKeySequence(Qt::Key_P));
    pause->setAutoRepeat(false);
    optionActions_.push_back(pause);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    AddCommand(help, QStringLiteral("&About Klotzfall..."), kAboutCommand);
    AddCommand(help, QStringLiteral("Help\tF1"), kHelpCommand)->setShortcut(QKeySequence(Qt::Key_F1));

    for (QMenu* menu : findChildren<QMenu*>()) connect(menu, &QMenu::aboutToShow, this, &CMainFrame::RefreshChecks);
}

QAction* CMainFrame::AddCommand(QMenu* menu, const QString& text, int commandId)
{
    QAction* action = menu->addAction(text);
    action->setData(commandId);
    connect(action, &QAction::triggered, this, [this, commandId] { OnCommand(commandId); });
    return action;
}

QMenu* CMainFrame::AddChoiceMenu(QMenu* options, const QString& title, std::span<const Choice> choices)
{
    QMenu* menu = options->addMenu(title);
    for (const Choice& choice : choices)
        optionActions_.push_back(AddCommand(menu, MenuText(choice.menuText), choice.commandId));
    return menu;
}

void CMainFrame::OnCommand(int commandId)
{
    // The view takes its commands first, then the frame, then the application.
    switch (commandId) {
    case kNewGameCommand: view_->Flow().NewGame(); break;
    case kHelpCommand: OnHelpContents(); break;
    case kAboutCommand:
    case kExitCommand: emit applicationCommand(commandId); break;
    default: view_->Flow().OnOptionCommand(commandId); break;
    }
}

void CMainFrame::RefreshChecks()
{
    // Only a checked item is checkable, so an unchecked one shows no empty box, just its text.
    for (QAction* action : optionActions_) {
        const bool checked = view_->Flow().IsOptionChecked(action->data().toInt());
        action->setCheckable(checked);
        action->setChecked(checked);
    }
}

void CMainFrame::OnHelpContents()
{
    if (!help_) {
        help_ = new HelpWindow(this);
        // Beside the game rather than over it, when the screen has room.
        const QRect screen = this->screen()->availableGeometry();
        const QPoint beside = frameGeometry().topRight() + QPoint(1, 0);
        if (screen.contains(QRect(beside, help_->frameGeometry().size()))) help_->move(beside);
    }
    help_->show();
    help_->raise();
    help_->activateWindow();
}

bool CMainFrame::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        activation_.OnActivate();
    return QMainWindow::event(event);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // The document is never modified, so there is nothing to ask: the window closes at once.
    if (help_) help_->close();
    event->accept();
    emit closed();
}
