/*
 * Sets the program up around one main frame and takes it down again. InitInstance connects the
 * frame's command signal to OnCommand before showing it, so About and Exit arrive here from the
 * first menu use. ExitInstance destroys the frame while the application object still exists, as Qt
 * requires of widgets.
 */
#include "shell/CStakkoApp.h"

#include <QIcon>

#include "control/MenuCommands.h"
#include "settings/SettingsStore.h"
#include "shell/BuildSettings.h"
#include "shell/CAboutDlg.h"
#include "shell/CMainFrame.h"

namespace klotzfall::shell {

using namespace control;
using namespace settings;

namespace {

constexpr int kIconSizes[] = {KLOTZFALL_ICON_SIZES};

QIcon programIcon()
{
    QIcon icon;
    for (const int size : kIconSizes) icon.addFile(QStringLiteral(":/icons/128-%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace

CStakkoApp::CStakkoApp(int& argc, char** argv) : QApplication(argc, argv) {}

CStakkoApp::~CStakkoApp() = default;

bool CStakkoApp::InitInstance()
{
    // The names are set before the frame exists, because its view loads the settings while it is
    // being constructed.
    setOrganizationName(QString::fromLatin1(kOrganizationName));
    setApplicationName(QString::fromLatin1(kApplicationName));
    setApplicationVersion(QString::fromLatin1(kVersionText));
    setDesktopFileName(QStringLiteral("com.orvane.Klotzfall"));
    setWindowIcon(programIcon());

    mainFrame_ = std::make_unique<CMainFrame>();
    connect(mainFrame_.get(), &CMainFrame::applicationCommand, this, &CStakkoApp::OnCommand);
    mainFrame_->show();
    return true;
}

// Leaves the pointer null, which OnCommand tests before it closes the frame.
void CStakkoApp::ExitInstance() { mainFrame_.reset(); }

void CStakkoApp::OnAbout()
{
    CAboutDlg box(mainFrame_.get());
    box.exec();
}

void CStakkoApp::OnCommand(int commandId)
{
    if (commandId == kAboutCommand) OnAbout();
    if (commandId == kExitCommand && mainFrame_) mainFrame_->close();
}

}  // namespace klotzfall::shell
