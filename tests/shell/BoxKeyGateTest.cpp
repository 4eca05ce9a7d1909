// The boxes that follow a game's end, the real game-over box and the real table after it, take no
// key that was held or pressed in their first half second, and close as before after it.
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "ShellTestSupport.h"
#include "control/BoxKeys.h"
#include "settings/SettingsStore.h"
#include "shell/windows/BoxKeyGate.h"
#include "shell/windows/GameOverDialog.h"
#include "shell/windows/ScoresDialog.h"

using klotzfall::control::BestScore;
using klotzfall::control::BoxKeys;

namespace {

// A clock that moves only when the test moves it.
class BoxKeyGateTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        BoxKeyGate::setClock([this] { return nowMs; });
    }
    void TearDown() override
    {
        useSteppingBoxClock();
        ShellTest::TearDown();
    }

    // A key as the window system sends it, an auto-repeat when repeat is true.
    static void send(QWidget* box, QEvent::Type type, Qt::Key key, bool repeat)
    {
        QWidget* to = box->focusWidget() != nullptr ? box->focusWidget() : box;
        const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
        QKeyEvent event(type, key, Qt::NoModifier, text, repeat);
        QApplication::sendEvent(to, &event);
    }

    std::uint32_t nowMs = 100000;
};

enum class Box { GameOver, TableAfterIt };

TEST_F(BoxKeyGateTest, KeysHeldOrPressedEarlyLeaveTheBoxOpenAKeyAfterHalfASecondClosesIt)
{
    klotzfall::settings::SettingsStore store;
    GameOverDialog gameOver(12, BestScore::NotBest, &mainWindow());
    ScoresDialog scores(store, store, std::nullopt, &mainWindow());
    scores.setFollowsGameOver(true);
    struct Case {
        Box box;
        Qt::Key closingKey;
    };
    for (const Case c : {Case{Box::GameOver, Qt::Key_Space}, Case{Box::GameOver, Qt::Key_Return},
                         Case{Box::GameOver, Qt::Key_Escape}, Case{Box::TableAfterIt, Qt::Key_Space},
                         Case{Box::TableAfterIt, Qt::Key_Return}, Case{Box::TableAfterIt, Qt::Key_Escape}}) {
        SCOPED_TRACE(int(c.box) * 100 + int(c.closingKey));
        QDialog* box = c.box == Box::GameOver ? static_cast<QDialog*>(&gameOver) : &scores;
        // The main window takes the activation back in between, as it does after each game over.
        mainWindow().activateWindow();
        ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &mainWindow(); }));
        bool openAfterEarlyKeys = false;
        bool openedAgain = false;
        const bool opened =
            withModalBox([&] { box->exec(); },
                         [&](QWidget* shown) {
                             EXPECT_EQ(shown, box);
                             EXPECT_TRUE(waitFor([&] { return QApplication::activeWindow() == box; }));
                             // Space held through the end of the game: its repeats come to the box, then its release.
                             for (int i = 0; i < 3; ++i) {
                                 nowMs += 30;
                                 send(box, QEvent::KeyRelease, Qt::Key_Space, true);
                                 send(box, QEvent::KeyPress, Qt::Key_Space, true);
                             }
                             send(box, QEvent::KeyRelease, Qt::Key_Space, false);
                             // Every key pressed anew in the first half second.
                             for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
                                 nowMs += 10;
                                 QTest::keyClick(QApplication::focusWidget(), key);
                             }
                             nowMs += 300;
                             QTest::keyPress(QApplication::focusWidget(), Qt::Key_Return);
                             nowMs += 400;
                             // Still down well after the half second: a repeat of an early press is early too.
                             send(box, QEvent::KeyPress, Qt::Key_Return, true);
                             QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Return);
                             QCoreApplication::processEvents();
                             openAfterEarlyKeys = box->isVisible();
                         },
                         [&](QWidget*) {
                             nowMs += BoxKeys::kQuietMs;
                             QTest::keyClick(QApplication::focusWidget(), c.closingKey);
                             if (!waitFor([&] { return !box->isVisible(); }, 5000)) {
                                 openedAgain = true;
                                 box->close();
                             }
                         });
        ASSERT_TRUE(opened);
        EXPECT_TRUE(openAfterEarlyKeys);
        EXPECT_FALSE(openedAgain) << "a key after the half second did not close the box";
    }
}

// What was never the fault stays as it was: a click on the button closes the box at once, and the
// table opened from File > Scores closes with a key at once.
TEST_F(BoxKeyGateTest, AClickAndTheTableFromTheMenuCloseAtOnce)
{
    klotzfall::settings::SettingsStore store;
    GameOverDialog gameOver(12, BestScore::NotBest, &mainWindow());
    ScoresDialog scores(store, store, std::nullopt, &mainWindow());
    for (QDialog* box : {static_cast<QDialog*>(&gameOver), static_cast<QDialog*>(&scores)}) {
        SCOPED_TRACE(box->windowTitle().toStdString());
        mainWindow().activateWindow();
        ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &mainWindow(); }));
        const bool opened =
            withModalBox([&] { box->exec(); },
                         [&](QWidget*) { EXPECT_TRUE(waitFor([&] { return QApplication::activeWindow() == box; })); },
                         [&](QWidget*) {
                             nowMs += 10;
                             if (box == &gameOver)
                                 QTest::mouseClick(gameOver.okButton(), Qt::LeftButton);
                             else
                                 QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                             if (!waitFor([&] { return !box->isVisible(); }, 5000)) {
                                 ADD_FAILURE() << "the box stayed open";
                                 box->close();
                             }
                         });
        EXPECT_TRUE(opened);
    }
}

}  // namespace
