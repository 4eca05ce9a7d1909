// A board drawn again and again through one buffer, where most draws compose only the cells the
// piece left and entered, must show what a whole compose from scratch shows, with the real art
// (flat stand-ins would hide a tile drawn a few pixels off).
#include <QImage>

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <random>
#include <string>

#include "catalogue/Choices.h"
#include "game/Pieces.h"
#include "game/Playfield.h"
#include "render/BoardRenderer.h"
#include "render/DeviceScale.h"
#include "render/SidePanelRenderer.h"

using namespace klotzfall::game;
using namespace klotzfall::render;

namespace {

// A whole compose from scratch: a new buffer, with no backdrop kept and nothing shown.
QImage wholeCompose(const GameState& state, ArtCache& art, qreal ratio)
{
    OffscreenBuffer buffer(ratio);
    QImage window = makeWindowImage(Qt::black, ratio);
    drawBoard(state, buffer, window, art);
    return window;
}

// Rows of the board area where the two differ; both are RGB32, so the rows compare as bytes.
int differingRows(const QImage& a, const QImage& b)
{
    const QRect board = toDevice(QRect(0, 0, kBoardWidth, kBoardHeight), a.devicePixelRatio());
    int n = 0;
    for (int y = 0; y < board.height(); ++y)
        n += std::memcmp(a.constScanLine(y), b.constScanLine(y), board.width() * 4) != 0;
    return n;
}

// The smallest device rectangle holding every pixel of the board area where the two differ.
QRect differingPixels(const QImage& a, const QImage& b)
{
    const QRect board = toDevice(QRect(0, 0, kBoardWidth, kBoardHeight), a.devicePixelRatio());
    QRect found;
    for (int y = 0; y < board.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < board.width(); ++x)
            if (rowA[x] != rowB[x]) found |= QRect(x, y, 1, 1);
    }
    return found;
}

// A background too short for the board: the board is then composed over whatever the buffer held
// before, so no compose from scratch shows the same, and the draw after it must recover.
constexpr int kShortBackgroundId = 9001;

// One step of a seeded walk through what happens between draws: mostly the piece falling (by less
// and by more than a cell) or rising, moving
// and turning (also across the walls and the top edge), sometimes a settled cell, a choice or the
// pause changing.
void takeStep(GameState& state, std::mt19937& rng)
{
    const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const int what = pick(100);
    if (what < 50) {
        // Mostly a few pixels, sometimes more than a cell, as a dropped piece falls, and now and then
        // a few pixels up, which the drawing takes as the same kind of move.
        state.pieceY += what < 5 ? -1 - pick(10) : 1 + pick(what < 40 ? 10 : 50);
        if (state.pieceY > kBoardHeight) state.pieceY = -2 * kCellSize;
    } else if (what < 65) {
        state.pieceX += pick(2) == 0 ? -kCellSize : kCellSize;
        if (state.pieceX < -2 * kCellSize || state.pieceX > kBoardWidth) state.pieceX = 5 * kCellSize;
    } else if (what < 75) {
        const int kind = pick(kPieceKinds);
        state.current.fill(kEmptyCell);
        writeOrientation(state.current, kSpawnOrientations[kind], kind);
    } else if (what < 85) {
        state.board[playfieldIndex(1 + pick(kColumns - 2), pick(kRows - 1))] = pick(2) == 0 ? kEmptyCell : pick(9);
    } else if (what < 89) {
        state.tilesetId = kTilesetChoices[pick(int(kTilesetChoices.size()))].value;
    } else if (what < 92) {
        state.backgroundId = kBackgroundChoices[pick(int(kBackgroundChoices.size()))].value;
    } else if (what < 95) {
        state.themeId = kThemeChoices[pick(int(kThemeChoices.size()))].value;
    } else if (what < 98) {
        state.gridHidden = state.gridHidden > 0 ? 0 : 1;
    } else {
        state.paused = state.paused ? 0 : 1;
    }
}

struct WalkCase {
    const char* name;
    qreal ratio;
    std::uint32_t firstSeed;
    int walks;
    // The landing shadow on, and now and then switched: its cells move with every move and turn of
    // the piece, away from the piece's own.
    bool shadow = false;
};

// Dense screens map the parts to device pixels; a fractional ratio puts logical edges between
// device pixels, where a part mapped differently from the whole would leave seams. One walk per
// dense ratio keeps the run short; each walks its own seed. Below 1 (the fitted sizes of small
// screens) a grid line is thinner than a device pixel, and a part must lay it where the whole does.
constexpr WalkCase kWalks[] = {
    {"Ratio1", 1.0, 1, 3},         {"Ratio1_25", 1.25, 6, 1},     {"Ratio1_5", 1.5, 5, 1},
    {"Ratio1_75", 1.75, 7, 1},     {"Ratio2", 2.0, 4, 1},         {"Ratio0_75", 0.75, 8, 1},
    {"Ratio0_4", 0.4, 9, 1},       {"Shadow1", 1.0, 11, 2, true}, {"Shadow0_75", 0.75, 12, 1, true},
    {"Shadow2", 2.0, 13, 1, true},
};

void PrintTo(const WalkCase& c, std::ostream* out) { *out << c.name; }

class BoardInParts : public testing::TestWithParam<WalkCase> {};

// Walks seeded games through one buffer at the device pixel ratio and compares every draw with a
// whole compose from scratch at that ratio. The side panel, composed through the same buffer now
// and then as a paint from the system does, must not show through, nor a draw over a background
// too short for the board; and the rectangle each draw
// answers, the only part the window shows again, must hold every pixel that changed.
TEST_P(BoardInParts, EveryDrawShowsWhatAWholeComposeShows)
{
    const WalkCase& c = GetParam();
    ArtCache art;
    QImage shortBackground(kBoardWidth, kBoardHeight / 2, QImage::Format_RGB32);
    shortBackground.fill(Qt::darkMagenta);
    art.insert(kShortBackgroundId, shortBackground);
    for (std::uint32_t seed = c.firstSeed; seed < c.firstSeed + std::uint32_t(c.walks); ++seed) {
        SCOPED_TRACE(testing::Message() << "ratio " << c.ratio << " seed " << seed);
        std::mt19937 rng(seed);
        GameState state;
        resetPlayfield(state);
        writeOrientation(state.current, kSpawnOrientations[3], 3);
        state.pieceX = 5 * kCellSize;
        if (c.shadow) {
            state.currentKind = 3;
            state.shadowShown = 1;
        }
        OffscreenBuffer offscreen(c.ratio);
        QImage window = makeWindowImage(Qt::black, c.ratio);
        int partial = 0;
        for (int step = 0; step < 400; ++step) {
            takeStep(state, rng);
            if (c.shadow && rng() % 40 == 0) state.shadowShown = 1 - state.shadowShown;
            if (rng() % 16 == 0) drawSidePanel(state, 0, offscreen, window, art);
            if (rng() % 24 == 0) {
                // One draw over the short background, then the one before it again.
                GameState overShort = state;
                overShort.backgroundId = kShortBackgroundId;
                drawBoard(overShort, offscreen, window, art);
            }
            const QImage before = window.copy();
            const QRect changed = drawBoard(state, offscreen, window, art);
            partial += !changed.isEmpty() && changed.width() < kBoardWidth;
            ASSERT_EQ(differingRows(window, wholeCompose(state, art, c.ratio)), 0)
                << "step " << step << " piece at " << state.pieceX << ", " << state.pieceY << " tiles "
                << state.tilesetId << " background " << state.backgroundId;
            const QRect drawn = differingPixels(before, window);
            ASSERT_TRUE(toDevice(changed, c.ratio).contains(drawn) || drawn.isEmpty())
                << "step " << step << " answered " << changed.x() << ", " << changed.y() << " " << changed.width()
                << " x " << changed.height() << " for device pixels " << drawn.x() << ", " << drawn.y() << " "
                << drawn.width() << " x " << drawn.height();
        }
        EXPECT_GT(partial, 100) << "the walk must exercise drawing in parts, not only whole composes";
    }
}

// Each new game clears the buffer the last one drew through instead of making another: the cleared
// buffer must hold what a new one holds and, like a new one, take nothing as shown, even for a
// board that is as its last draw left it.
TEST_P(BoardInParts, ANewGameThroughTheClearedBufferShowsWhatAWholeComposeShows)
{
    const WalkCase& c = GetParam();
    ArtCache art;
    std::mt19937 rng(c.firstSeed);
    const QImage fresh = OffscreenBuffer(c.ratio).image;
    OffscreenBuffer offscreen(c.ratio);
    QImage window = makeWindowImage(Qt::black, c.ratio);
    GameState state;
    resetPlayfield(state);
    writeOrientation(state.current, kSpawnOrientations[3], 3);
    state.pieceX = 5 * kCellSize;
    for (int game = 0; game < 3; ++game) {
        SCOPED_TRACE(testing::Message() << "ratio " << c.ratio << " game " << game);
        for (int step = 0; step < 60; ++step) {
            takeStep(state, rng);
            drawBoard(state, offscreen, window, art);
        }
        offscreen.clear();
        EXPECT_EQ(offscreen.image, fresh);
        window.fill(Qt::magenta);
        drawBoard(state, offscreen, window, art);
        ASSERT_EQ(differingRows(window, wholeCompose(state, art, c.ratio)), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, BoardInParts, testing::ValuesIn(kWalks),
                         [](const testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

}  // namespace
