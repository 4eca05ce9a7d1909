// The landing shadow: the falling piece's cells outlined where the rules say it lands, in the
// piece's colour, between the settled cells and the piece, sharp at every size, under the pause
// picture, and gone from where it was once the piece moves.
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "catalogue/Choices.h"
#include "game/Landing.h"
#include "game/Pieces.h"
#include "game/Playfield.h"
#include "render/BoardRenderer.h"
#include "render/DeviceScale.h"
#include "tests/render/SyntheticArt.h"

using namespace klotzfall::game;
using namespace klotzfall::render;

namespace {

// A lying bar (kind 0) over column 6, whose settled block in row 15 stops it in row 14.
GameState barOverAStack()
{
    GameState state;
    resetPlayfield(state);
    state.gridHidden = 1;
    state.currentKind = 0;
    writeOrientation(state.current, kSpawnOrientations[0], 0);
    state.pieceX = 5 * kCellSize;
    state.pieceY = 3;
    state.board[playfieldIndex(6, 15)] = 4;
    state.shadowShown = 1;
    return state;
}

QImage composed(const GameState& state, ArtCache& art, qreal ratio)
{
    OffscreenBuffer buffer(ratio);
    QImage window = makeWindowImage(Qt::black, ratio);
    drawBoard(state, buffer, window, art);
    return window;
}

// The cells of the piece where it would land, in logical pixels.
std::vector<QRect> shadowCells(const GameState& state)
{
    std::vector<QRect> cells;
    const int row = landingRow(state);
    for (int i = 0; i < kMatrixSize; ++i)
        for (int j = 0; j < kMatrixSize; ++j)
            if (state.current[matrixIndex(i, j)] >= 0)
                cells.emplace_back(state.pieceX + i * kCellSize, (row + j) * kCellSize, kCellSize, kCellSize);
    return cells;
}

int lineWidth(qreal ratio) { return std::max(1, int(std::lround(2 * ratio))); }

// What the shadow put on the board, compared with the same board drawn without it: every pixel of
// each cell's outline (line device pixels inside its edge) in one colour, answered; every other
// pixel as the board without the shadow shows it. A pixel that fails either is counted.
struct Outline {
    QRgb colour = 0;
    int wrongRing = 0;
    int wrongElsewhere = 0;
};

Outline outlineOf(const QImage& on, const QImage& off, const std::vector<QRect>& cells, qreal ratio)
{
    Outline found;
    const int line = lineWidth(ratio);
    const QRect first = toDevice(cells.front(), ratio);
    found.colour = on.pixel(first.topLeft());
    const QRect board = toDevice(QRect(0, 0, kBoardWidth, kBoardHeight), ratio);
    for (int y = board.top(); y <= board.bottom(); ++y) {
        for (int x = board.left(); x <= board.right(); ++x) {
            bool ring = false;
            for (const QRect& cell : cells) {
                const QRect device = toDevice(cell, ratio);
                if (device.contains(x, y) && !device.adjusted(line, line, -line, -line).contains(x, y)) ring = true;
            }
            if (ring)
                found.wrongRing += on.pixel(x, y) != found.colour;
            else
                found.wrongElsewhere += on.pixel(x, y) != off.pixel(x, y);
        }
    }
    return found;
}

// 75 % and 150 % put cell edges between device pixels; 100 % and 200 % are the sizes players use most.
class ShadowAtEverySize : public testing::TestWithParam<qreal> {};

TEST_P(ShadowAtEverySize, OutlinesTheLandingCellsInThePiecesTileColour)
{
    const qreal ratio = GetParam();
    ArtCache art;
    fillSyntheticArt(art);
    GameState state = barOverAStack();
    ASSERT_EQ(landingRow(state), 14);
    GameState off = state;
    off.shadowShown = 0;
    const Outline outline =
        outlineOf(composed(state, art, ratio), composed(off, art, ratio), shadowCells(state), ratio);
    EXPECT_EQ(outline.colour, tileColor(state.tilesetId, 1)) << "the bar's own tile colour";
    EXPECT_EQ(outline.wrongRing, 0) << "an outline pixel of another colour: not sharp";
    EXPECT_EQ(outline.wrongElsewhere, 0) << "the shadow drew outside its outlines";
}

INSTANTIATE_TEST_SUITE_P(Ratios, ShadowAtEverySize, testing::Values(1.0, 2.0, 0.75, 1.5));

// With the real art of every tile set, the outline is one flat colour at 100 % and 200 %, and in a
// tile set whose pieces differ in colour, two kinds get two colours.
TEST(LandingShadow, EveryTileSetOutlinesInOneColourPerKind)
{
    ArtCache art;
    for (const TileSet& tiles : kTileSets) {
        for (const qreal ratio : {1.0, 2.0}) {
            SCOPED_TRACE(testing::Message() << tiles.menuText << " at " << ratio);
            std::vector<QRgb> colours;
            for (const int kind : {0, 2}) {
                GameState state = barOverAStack();
                state.tilesetId = tiles.bitmapId;
                state.current.fill(kEmptyCell);
                state.currentKind = kind;
                writeOrientation(state.current, kSpawnOrientations[kind], kind);
                GameState off = state;
                off.shadowShown = 0;
                const Outline outline =
                    outlineOf(composed(state, art, ratio), composed(off, art, ratio), shadowCells(state), ratio);
                EXPECT_EQ(outline.wrongRing, 0) << "kind " << kind;
                EXPECT_EQ(outline.wrongElsewhere, 0) << "kind " << kind;
                colours.push_back(outline.colour);
            }
            if (namesTheSame(tiles.menuText, "Symbols") || namesTheSame(tiles.menuText, "Classic")) {
                EXPECT_NE(colours[0], colours[1]);
            }
        }
    }
}

TEST(LandingShadow, ThePausePictureCoversItAndItShowsBelowThePicture)
{
    ArtCache art;
    fillSyntheticArt(art);
    struct Case {
        const char* what;
        int stackRow;
        bool visible;
    };
    // The pause picture covers rows 5 to 19: a shadow in row 14 lies under it, one in row 21 below.
    for (const Case c : {Case{"under the picture", 15, false}, Case{"below the picture", 22, true}}) {
        SCOPED_TRACE(c.what);
        GameState state = barOverAStack();
        state.board[playfieldIndex(6, 15)] = kEmptyCell;
        state.board[playfieldIndex(6, c.stackRow)] = 4;
        state.paused = true;
        GameState off = state;
        off.shadowShown = 0;
        const QImage withShadow = composed(state, art, 1.0);
        EXPECT_EQ(withShadow == composed(off, art, 1.0), !c.visible);
        const QRect overlay(0, kPauseOverlayY, kBoardWidth, kBoardWidth);
        const QImage shown = withShadow.copy(overlay);
        EXPECT_EQ(shown, composed(off, art, 1.0).copy(overlay)) << "the shadow shows over the pause picture";
    }
}

// Each draw through one buffer after a move, a turn, a settled cell or the switch shows what a
// whole compose shows (the old shadow gone), and answers a rectangle holding both shadows when the
// shadow moved.
TEST(LandingShadow, AMoveTurnOrBoardChangeErasesTheOldShadow)
{
    ArtCache art;
    fillSyntheticArt(art);
    struct Step {
        const char* what;
        void (*change)(GameState&);
    };
    const Step steps[] = {
        {"move right", [](GameState& s) { s.pieceX += kCellSize; }},
        {"move left twice", [](GameState& s) { s.pieceX -= 2 * kCellSize; }},
        {"fall a little", [](GameState& s) { s.pieceY += 7; }},
        {"turn",
         [](GameState& s) {
             s.current.fill(kEmptyCell);
             writeOrientation(s.current, PieceCells{{5, 6, 7, 8, -1}}, 0);
         }},
        {"a block settles under it", [](GameState& s) { s.board[playfieldIndex(5, 10)] = 3; }},
        {"switched off", [](GameState& s) { s.shadowShown = 0; }},
        {"switched on", [](GameState& s) { s.shadowShown = 1; }},
    };
    for (const qreal ratio : {1.0, 2.0}) {
        GameState state = barOverAStack();
        OffscreenBuffer offscreen(ratio);
        QImage window = makeWindowImage(Qt::black, ratio);
        drawBoard(state, offscreen, window, art);
        for (const Step& step : steps) {
            SCOPED_TRACE(testing::Message() << step.what << " at " << ratio);
            const std::vector<QRect> before = state.shadowShown ? shadowCells(state) : std::vector<QRect>{};
            step.change(state);
            const QRect changed = drawBoard(state, offscreen, window, art);
            EXPECT_EQ(window, composed(state, art, ratio));
            const std::vector<QRect> after = state.shadowShown ? shadowCells(state) : std::vector<QRect>{};
            // A piece that only falls leaves its shadow where it is: nothing of it needs showing again.
            if (before == after) continue;
            for (const std::vector<QRect>* cells : {&before, &after})
                for (const QRect& cell : *cells)
                    if (cell != cell.intersected(changed) && cell.intersects(QRect(0, 0, kBoardWidth, kBoardHeight)))
                        ADD_FAILURE() << "a shadow cell outside the answered rectangle";
        }
    }
}

}  // namespace
