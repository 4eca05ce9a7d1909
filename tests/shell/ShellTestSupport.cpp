/*
 * Runs the real application around each widget test and drives its event loop from inside the
 * test. Settings are emptied before the application starts and again after it stops, so one test's
 * choices do not reach the next. waitFor is the shared way to let events run until a condition
 * holds; withModalBox leans on it while a box blocks the caller.
 */
#include "ShellTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include "control/Bindings.h"
#include "shell/input/KeyBindings.h"
#include "shell/platform/Application.h"
#include "shell/platform/Language.h"
#include "shell/windows/BoxKeyGate.h"
#include "shell/windows/ScoresDialog.h"

using namespace klotzfall::game;
using namespace klotzfall::shell;

void clearSettings()
{
    QSettings store(QStringLiteral("Orvane"), QStringLiteral("Klotzfall"));
    store.clear();
    store.sync();
}

QString storedSetting(const QString& key)
{
    QSettings store(QStringLiteral("Orvane"), QStringLiteral("Klotzfall"));
    return store.value(key).toString();
}

void ShellTest::SetUp()
{
    clearSettings();
    ASSERT_TRUE(testApp().initInstance());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
    // The first paint starts the first game.
    ASSERT_TRUE(waitFor([this] { return state().currentKind != kNoPiece; }));
}

void ShellTest::TearDown()
{
    // The application stops first, so that anything it stores on its way out is emptied too.
    testApp().exitInstance();
    clearSettings();
}

MainWindow& ShellTest::mainWindow() const { return *testApp().mainWindow(); }

GameView& ShellTest::view() const { return *mainWindow().view(); }

QAction* ShellTest::action(int commandId) const { return mainWindow().commandAction(commandId); }

QMenu* ShellTest::topMenu(const QString& title) const
{
    // Titles are compared exactly as set, so a mnemonic's ampersand counts.
    for (QAction* action : mainWindow().menuBar()->actions())
        if (action->text() == title) return action->menu();
    return nullptr;
}

void useSteppingBoxClock()
{
    // The lambda keeps its own count: the first look answers kQuietMs, the second twice that.
    BoxKeyGate::setClock([ms = std::uint32_t{0}]() mutable { return ms += klotzfall::control::BoxKeys::kQuietMs; });
}

bool waitFor(const std::function<bool()>& done, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        // Asked once more, as the condition may have come true since the loop's check; done must
        // therefore bear repeated calls.
        if (deadline.hasExpired()) return done();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qWait(5);
    }
    return true;
}

int& followingTables()
{
    // One count for the whole process, not set back between tests: compare it before and after.
    static int closed = 0;
    return closed;
}

bool withModalBox(const std::function<void()>& open, const std::function<void(QWidget*)>& inspect,
                  const std::function<void(QWidget*)>& close)
{
    bool seen = false;
    QPointer<QWidget> handled;
    QTimer watcher;
    watcher.setInterval(0);
    // open blocks in the box's own event loop, and this timer fires there.
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        // A box still up after its turn is not handled twice. The QPointer clears when that box is
        // destroyed, so a new box at the same address still counts as new.
        if (box == nullptr || !box->isVisible() || box == handled) return;
        if (seen) {
            // The table of the best ten that follows a game-over box, closed as a player would, once
            // it has the activation.
            if (auto* scores = qobject_cast<ScoresDialog*>(box)) {
                handled = box;
                ++followingTables();
                waitFor([scores] { return QApplication::activeWindow() == scores; }, 5000);
                scores->closeButton()->click();
            }
            return;
        }
        seen = true;
        handled = box;
        inspect(box);
        close(box);
    });
    watcher.start();
    open();
    watcher.stop();
    return seen;
}

QStringList everyLanguage() { return QStringList{QStringLiteral("en")} + translatedLanguages(); }

QStringList freePadButtons()
{
    const KeyBindings defaults;
    QStringList taken;
    for (const klotzfall::control::Binding& binding : klotzfall::control::kBindings)
        taken += defaults.padButtons(binding);
    QStringList free;
    for (const std::string_view name : klotzfall::control::kPadButtonNames) {
        // A string_view need not end in a null, so its length is passed along.
        const QString button = QString::fromLatin1(name.data(), qsizetype(name.size()));
        if (!taken.contains(button)) free.append(button);
    }
    return free;
}
