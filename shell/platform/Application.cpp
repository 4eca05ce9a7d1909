#include "shell/platform/Application.h"

#include <QIcon>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include "catalogue/MenuCommands.h"
#include "settings/KeptGameStore.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"
#include "settings/StaleTemporaries.h"
#include "shell/platform/BuildSettings.h"
#include "shell/windows/AboutDialog.h"
#include "shell/windows/GameView.h"
#include "shell/windows/MainWindow.h"
#include "shell/windows/ProgramIcon.h"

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

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

Application::~Application() = default;

bool Application::initInstance()
{
    setOrganizationName(QString::fromLatin1(kOrganizationName));
    setApplicationName(QString::fromLatin1(kApplicationName));
    setApplicationVersion(QString::fromLatin1(kVersionText));
    setDesktopFileName(QStringLiteral("com.orvane.Klotzfall"));
    setWindowIcon(programIcon());

    closing_ = false;
    mainWindow_ = std::make_unique<MainWindow>();
    connect(mainWindow_.get(), &MainWindow::applicationCommand, this, &Application::onCommand);
    connect(mainWindow_.get(), &MainWindow::closed, this, &Application::onMainFrameClosed);
    mainWindow_->show();
    // Well after the first frame: a look into one folder, but nothing the first paint should wait for.
    QTimer::singleShot(kStaleCleanupDelayMs, this, [] {
        removeStaleTemporaries(settingsFilePath());
        // The kept game and the pending file are written the same way, beside it.
        if (const std::string kept = keptGameFileName(); !kept.empty())
            removeStaleTemporaries(fromFileSystemName(kept));
        if (const std::string pending = pendingFileBeside(settingsFileName()); !pending.empty())
            removeStaleTemporaries(fromFileSystemName(pending));
    });
    return true;
}

void Application::exitInstance() { mainWindow_.reset(); }

void Application::onAbout()
{
    AboutDialog box(mainWindow_.get());
    box.exec();
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    if (closing_ && (isInput(event->type()) || (event->type() == QEvent::Timer && mainWindow_ &&
                                                receiver == static_cast<QObject*>(mainWindow_->view())))) {
        return true;
    }
    return QApplication::notify(receiver, event);
}

void Application::onMainFrameClosed()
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

void Application::onCommand(int commandId)
{
    if (commandId == kAboutCommand) onAbout();
    if (commandId == kExitCommand) onExit();
}

void Application::onExit()
{
    if (mainWindow_ && !closing_) mainWindow_->close();
}

}  // namespace klotzfall::shell
