// The window while another copy of the game holds the settings file's lock: the player's choices
// and keys act at once, and the choices reach the file once the other copy lets go.
#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMetaObject>
#include <algorithm>
#include <iostream>
#include <vector>

#include "ShellTestSupport.h"
#include "catalogue/Looks.h"
#include "tests/settings/LockHolder.h"

using namespace klotzfall::game;

namespace {

using BusySettingsFileTest = ShellTest;

// The old store waited two seconds for the lock inside the menu command; the median stays far from
// that and from a busy machine's stalls, and no round may come near it.
constexpr double kKeyWaitMs = 50;
constexpr double kSlowestRoundMs = 1000;

// As the player does it: the Options choice and then an arrow key wait in the event queue one
// behind the other; each round lasts until the piece has moved and the window shows a new board.
TEST_F(BusySettingsFileTest, AKeyAfterAnOptionsChoiceNeverWaitsForTheSettingsWrite)
{
    constexpr const TileSet* kChoices[] = {&tileSetNamed("Flowers"), &tileSetNamed("Snow")};
    constexpr int kRounds = 6;
    std::vector<double> roundsMs;
    {
        LockHolder holder(qEnvironmentVariable("XDG_CONFIG_HOME"));
        ASSERT_TRUE(holder.isHolding());
        for (int round = 0; round < kRounds; ++round) {
            SCOPED_TRACE(round);
            const TileSet& choice = *kChoices[round % 2];
            const bool left = round % 2 == 0;
            const int movedX = state().pieceX + (left ? -kCellSize : kCellSize);
            const QImage before = view().windowImage();
            QElapsedTimer clock;
            clock.start();
            QMetaObject::invokeMethod(action(choice.commandId), &QAction::trigger, Qt::QueuedConnection);
            QCoreApplication::postEvent(
                &view(), new QKeyEvent(QEvent::KeyPress, left ? Qt::Key_Left : Qt::Key_Right, Qt::NoModifier));
            while (!(state().pieceX == movedX && view().windowImage() != before) && clock.elapsed() < 10000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            ASSERT_EQ(state().pieceX, movedX);
            roundsMs.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
            EXPECT_EQ(state().tilesetId, choice.bitmapId);
        }
        EXPECT_EQ(storedSetting(QStringLiteral("Tileset")), QString()) << "written while the other copy held the file";
    }
    const QString last = QString::number(kChoices[(kRounds - 1) % 2]->storeValue);
    EXPECT_TRUE(waitFor([&] { return storedSetting(QStringLiteral("Tileset")) == last; }));

    std::vector<double> sorted = roundsMs;
    std::sort(sorted.begin(), sorted.end());
    std::cout << "[          ] choice and key to board, ms:";
    for (const double ms : roundsMs) std::cout << " " << ms;
    std::cout << "\n";
    EXPECT_LT(sorted[sorted.size() / 2], kKeyWaitMs);
    EXPECT_LT(sorted.back(), kSlowestRoundMs);
}

}  // namespace
