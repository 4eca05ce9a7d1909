#include "shell/CStakkoApp.h"

#include <QIcon>
#include <QThread>
#include <QWidget>

#include "control/MenuCommands.h"
#include "settings/SettingsStore.h"
#include "shell/BuildSettings.h"
#include "shell/CAboutDlg.h"
#include "shell/CMainFrame.h"
#include "shell/CStakkoView.h"
#include "shell/ProgramIcon.h"

namespace klotzfall::shell {

using namespace control;
using namespace settings;

namespace {

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease: return true;
    default: return false;
    }
}

}  // namespace

CStakkoApp::CStakkoApp(int& argc, char** argv) : QApplication(argc, argv) {}

CStakkoApp::~CStakkoApp() = default;

bool CStakkoApp::InitInstance()
{
    setOrganizationName(QString::fromLatin1(kOrganizationName));
    setApplicationName(QString::fromLatin1(kApplicationName));
    setApplicationVersion(QString::fromLatin1(kVersionText));
    setDesktopFileName(QStringLiteral("com.orvane.Klotzfall"));
    setWindowIcon(programIcon());

    closing_ = false;
    mainFrame_ = std::make_unique<CMainFrame>();
    connect(mainFrame_.get(), &CMainFrame::applicationCommand, this, &CStakkoApp::OnCommand);
    connect(mainFrame_.get(), &CMainFrame::closed, this, &CStakkoApp::onMainFrameClosed);
    mainFrame_->show();
    return true;
}

void CStakkoApp::ExitInstance() { mainFrame_.reset(); }

void CStakkoApp::OnAbout()
{
    CAboutDlg box(mainFrame_.get());
    box.exec();
}

bool CStakkoApp::notify(QObject* receiver, QEvent* event)
{
    if (closing_ && (isInput(event->type()) || (event->type() == QEvent::Timer && mainFrame_ &&
                                                receiver == static_cast<QObject*>(mainFrame_->view())))) {
        return true;
    }
    return QApplication::notify(receiver, event);
}

void CStakkoApp::onMainFrameClosed()
{
    closing_ = true;
    // A menu left open would keep the program alive as a window of its own.
    while (QWidget* popup = activePopupWidget()) {
        if (!popup->close()) break;
    }
    // Ends every event loop, a modal box's included. Without a running loop (a test driving the
    // window) there is nothing to end, and exit would make every later loop return at once.
    if (QThread::currentThread()->loopLevel() > 0) exit(0);
}

void CStakkoApp::OnCommand(int commandId)
{
    if (commandId == kAboutCommand) OnAbout();
    if (commandId == kExitCommand && mainFrame_) mainFrame_->close();
}

}  // namespace klotzfall::shell
