// What the shell's widget tests share: the real main window for each test, a settings store in a
// temporary folder, and closing modal boxes from inside the test.
#pragma once

#include <gtest/gtest.h>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <functional>

#include "shell/windows/GameView.h"
#include "shell/windows/MainWindow.h"
#include "tests/shell/KeyBindingsPrint.h"
#include "tests/support/GameStatePrint.h"

using namespace klotzfall::game;
using namespace klotzfall::shell;

class QAction;
class QMenu;

namespace klotzfall::shell {
class Application;
}

// The test program's application object.
Application& testApp();

// Empties the settings store of the test run.
void clearSettings();
// The text the settings store holds for key, or an empty string.
QString storedSetting(const QString& key);

// Each test gets the program's own main window, shown and painted, on a fresh settings store.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    MainWindow& mainWindow() const;
    GameView& view() const;
    const GameState& state() const { return view().state(); }
    QAction* action(int commandId) const;
    // The top-level menu with this title, or null.
    QMenu* topMenu(const QString& title) const;
};

// Runs open (which opens a modal box) while a timer waits for the box, hands it to inspect and then
// closes it with close; answers whether a box came up. A table of the best ten that follows the
// box, as one follows a game that entered it, is closed with its Close button and counted in
// followingTables().
bool withModalBox(const std::function<void()>& open, const std::function<void(QWidget*)>& inspect,
                  const std::function<void(QWidget*)>& close);

int& followingTables();

// English and every language the build translates the game into, in the build's order: what a
// test goes through, so that a language added to the build is tested as the others are.
QStringList everyLanguage();

// The controller buttons, by SDL's names in the table's order, that no binding has by default: a
// test that gives a binding a button takes one of these rather than assume which are free.
QStringList freePadButtons();

// Gives the boxes that follow a game's end (shell/BoxKeyGate.h) a clock on which every look is
// half a second after the last: a test that closes one with a key at once meets it as a player who
// waited would. What main sets before every test; a test that sets another clock sets this back.
void useSteppingBoxClock();

// Pumps events until done answers true or timeoutMs passes; answers done's last answer.
bool waitFor(const std::function<bool()>& done, int timeoutMs = 10000);

// The klotzfall category's warnings while it lives, which are otherwise off.
class WarningCapture {
public:
    WarningCapture()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("klotzfall.warning=true"));
        captured().clear();
        previous() = qInstallMessageHandler(&WarningCapture::handle);
    }
    ~WarningCapture()
    {
        qInstallMessageHandler(previous());
        QLoggingCategory::setFilterRules(QString());
    }
    const QStringList& messages() const { return captured(); }

private:
    static QStringList& captured()
    {
        static QStringList messages;
        return messages;
    }
    static QtMessageHandler& previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtWarningMsg && qstrcmp(context.category, "klotzfall") == 0) captured() << message;
    }
};
