#include <QSettings>
#include <QTest>

#include "ShellTestSupport.h"
#include "catalogue/MenuCommands.h"
#include "render/SidePanelRenderer.h"

using namespace klotzfall::game;
using namespace klotzfall::control;
using namespace klotzfall::render;
using namespace klotzfall::shell;

namespace {

using ViewDrawingTest = ShellTest;

QImage bestDigits(const GameView& view)
{
    return view.windowImage().copy(kPanelX + kBestScoreAt.x(), kBestScoreAt.y(), 7 * kDigitSize, kDigitSize);
}

// The panel shows the stored best score as of its last composition, so a best score written
// behind the game's back tells whether the panel was composed again.
TEST_F(ViewDrawingTest, TicksDrawTheBoardOnlyAndAPaintFromOutsideComposesThePanel)
{
    const QImage before = bestDigits(view());
    {
        QSettings store(QStringLiteral("Orvane"), QStringLiteral("Klotzfall"));
        store.setValue(QStringLiteral("Best"), QStringLiteral("1234"));
    }
    const int startY = state().pieceY;
    ASSERT_TRUE(waitFor([&] { return state().pieceY >= startY + 10; }));
    EXPECT_EQ(bestDigits(view()), before);

    // What an expose does: a paint request the program did not draw for.
    view().update();
    EXPECT_TRUE(waitFor([&] { return bestDigits(view()) != before; }));
}

TEST_F(ViewDrawingTest, WhatTheViewShowsIsTheWindowImage)
{
    action(kPauseCommand)->trigger();
    QApplication::processEvents();
    EXPECT_EQ(view().grab().toImage().convertToFormat(QImage::Format_RGB32),
              view().windowImage().convertToFormat(QImage::Format_RGB32));
}

}  // namespace
