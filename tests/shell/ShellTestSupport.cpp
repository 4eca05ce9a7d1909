#include "ShellTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include "shell/CStakkoApp.h"

using namespace klotzfall::game;
using namespace klotzfall::shell;

void ClearSettings()
{
    QSettings store(QStringLiteral("Orvane"), QStringLiteral("Klotzfall"));
    store.clear();
    store.sync();
}

QString StoredSetting(const QString& key)
{
    QSettings store(QStringLiteral("Orvane"), QStringLiteral("Klotzfall"));
    return store.value(key).toString();
}

void ShellTest::SetUp()
{
    ClearSettings();
    ASSERT_TRUE(TestApp().InitInstance());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
    // The first paint starts the first game.
    ASSERT_TRUE(WaitFor([this] { return state().currentKind != kNoPiece; }));
}

void ShellTest::TearDown()
{
    TestApp().ExitInstance();
    ClearSettings();
}

CMainFrame& ShellTest::Frame() const { return *TestApp().mainFrame(); }

CStakkoView& ShellTest::view() const { return *Frame().view(); }

QAction* ShellTest::Action(int commandId) const { return Frame().commandAction(commandId); }

QMenu* ShellTest::TopMenu(const QString& title) const
{
    for (QAction* action : Frame().menuBar()->actions())
        if (action->text() == title) return action->menu();
    return nullptr;
}

bool WaitFor(const std::function<bool()>& done, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired()) return done();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qWait(5);
    }
    return true;
}

bool WithModalBox(const std::function<void()>& open, const std::function<void(QWidget*)>& inspect,
                  const std::function<void(QWidget*)>& close)
{
    bool seen = false;
    QTimer watcher;
    watcher.setInterval(0);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (box == nullptr || !box->isVisible()) return;
        watcher.stop();
        seen = true;
        inspect(box);
        close(box);
    });
    watcher.start();
    open();
    watcher.stop();
    return seen;
}
