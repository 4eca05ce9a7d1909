/*
 * Checks the pixels drawBoard leaves in a window, and the rectangle it returns, against flat
 * synthetic art in which a pixel's colour tells which picture it came from. Most tests set up a
 * GameState, draw through an off-screen buffer into the window and read single pixels or whole
 * cells back. The buffer remembers the last draw, so several tests draw repeatedly through one
 * buffer to see that a change in the state reaches the screen. A marker colour put on the surfaces
 * beforehand shows where nothing was drawn. The fixture's tests run on its default surfaces, while
 * the free-standing ones build their own for other ratios, formats, clips and transforms.
 */
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <vector>

#include "catalogue/Choices.h"
#include "game/Playfield.h"
#include "render/BoardRenderer.h"
#include "render/DeviceScale.h"
#include "tests/render/SyntheticArt.h"

using namespace klotzfall::game;
using namespace klotzfall::render;

namespace {

// Each test gets a new fixture, so its first draw starts from a buffer with nothing shown; later
// draws in the same test build on the earlier ones.
class BoardRendererTest : public testing::Test {
protected:
    // Window and off-screen image both start in the marker colour. A marker pixel in the window
    // after a draw was therefore either never copied, or copied from a spot that nothing had been
    // composed on.
    BoardRendererTest() : window(makeWindowImage(QColor(kUntouched)))
    {
        fillSyntheticArt(art);
        offscreen.image.fill(kUntouched);
    }

    void draw() { drawBoard(state, offscreen, window, art); }
    QRgb at(int x, int y) const { return window.pixel(x, y); }
    // The expected colours are looked up from the state at the time of the call, so they follow a
    // changed id at once, while the window follows only after the next draw.
    QRgb Background() const { return flatColor(state.backgroundId); }
    QRgb tile(int v) const { return tileColor(state.tilesetId, v); }

    // True when the whole 20 x 20 block at (x, y) shows colour, so a tile cut one pixel off shows.
    bool blockIs(int x, int y, QRgb colour) const
    {
        // An empty cell passes as plain background only with the grid hidden, because a grid line
        // runs along the left and top edge of the inner cells. Tests that compare whole cells with
        // Background() set gridHidden for this reason.
        for (int dy = 0; dy < kCellSize; ++dy)
            for (int dx = 0; dx < kCellSize; ++dx)
                if (at(x + dx, y + dy) != colour) return false;
        return true;
    }

    // Tests that skip resetPlayfield rely on the default state: an empty board without walls or
    // floor, the grid shown and no pause.
    GameState state;
    // Must outlive the single draw: with a new buffer each time, no draw could answer a part or an
    // empty rectangle.
    OffscreenBuffer offscreen;
    QImage window;
    ArtCache art;
};

TEST_F(BoardRendererTest, WallsAndFloorShowTileZeroOfTheActiveSet)
{
    state.gridHidden = 1;
    resetPlayfield(state);
    // Both sets go through the same buffer, so the second pass also shows that a changed tile set
    // redraws cells whose codes stayed the same.
    for (const int tileset : {tileSetNamed("Classic").bitmapId, tileSetNamed("Grey").bitmapId}) {
        state.tilesetId = tileset;
        draw();
        SCOPED_TRACE(tileset);
        for (int r = 0; r < kRows; ++r) {
            EXPECT_TRUE(blockIs(0, r * kCellSize, tile(0))) << "left wall row " << r;
            EXPECT_TRUE(blockIs(280, r * kCellSize, tile(0))) << "right wall row " << r;
        }
        for (int c = 0; c < kColumns; ++c) EXPECT_TRUE(blockIs(c * kCellSize, 480, tile(0))) << "floor column " << c;
        // The open well's opposite corners, column 1 row 0 and column 13 row 23, show that the
        // walls and the floor are just one cell thick.
        EXPECT_TRUE(blockIs(20, 0, Background()));
        EXPECT_TRUE(blockIs(260, 460, Background()));
    }
}

TEST_F(BoardRendererTest, AnswersTheRectangleThatChanged)
{
    resetPlayfield(state);
    // Empties the matrix, so the piece is just the two cells set next and its rectangle is 20 x
    // 40.
    state.current.fill(-1);
    state.current[matrixIndex(0, 0)] = 3;
    state.current[matrixIndex(0, 1)] = 3;  // two blocks, one above the other
    state.pieceX = 100;
    state.pieceY = 100;
    EXPECT_EQ(drawBoard(state, offscreen, window, art), QRect(0, 0, 300, 500)) << "the first draw shows everything";
    EXPECT_TRUE(drawBoard(state, offscreen, window, art).isEmpty()) << "nothing moved";

    // Two pixels down: the piece covered rows 100 to 139 and now covers 102 to 141, so the union
    // is 42 rows high and still one cell wide.
    state.pieceY = 102;
    EXPECT_EQ(drawBoard(state, offscreen, window, art), QRect(100, 100, 20, 2 + 40))
        << "the cells the piece left and entered";
    EXPECT_TRUE(blockIs(100, 102, tile(3)));
    // Row 101 was under the piece before the move. Neither 105 nor 101 is a multiple of 20, so the
    // uncovered pixel must be background, not grid.
    EXPECT_EQ(at(105, 101), Background());

    state.pieceX = 120;
    EXPECT_EQ(drawBoard(state, offscreen, window, art), QRect(100, 102, 40, 40)) << "a move sideways";
    EXPECT_EQ(at(100, 110), kGridRgb) << "the grid under the cell the piece left";

    // Row 1 of the board is pixel rows 20 to 39. United with the piece's rows 102 to 141, the
    // answer is one rectangle from row 20 to row 141, including the unchanged rows between.
    state.board[playfieldIndex(1, 1)] = 5;
    // The board below the piece is copied over the piece's rows too, and the piece drawn again there.
    EXPECT_EQ(drawBoard(state, offscreen, window, art), QRect(0, 20, 300, 20) | QRect(0, 102, 300, 40))
        << "a settled cell: the rows that changed and the piece's";

    state.paused = true;
    EXPECT_EQ(drawBoard(state, offscreen, window, art), QRect(0, 100, 300, 300)) << "the pause picture";
}

TEST_F(BoardRendererTest, SettledCellsShowTheirTilesAndEmptyCellsTheBackground)
{
    state.gridHidden = 1;
    state.backgroundId = backgroundNamed("Lizard").bitmapId;
    // A diagonal gives each code its own column and row: code 1 lies in column 1, row 22, at pixel
    // (20, 440), so a mixed-up code or index shows as a wrong colour.
    for (int v = 1; v <= kHighestBlockCode; ++v) state.board[playfieldIndex(v, 23 - v)] = v;
    // Code 0 is a tile like the others and not an empty cell, even in the middle of the well.
    state.board[playfieldIndex(12, 3)] = 0;
    draw();
    for (int v = 1; v <= kHighestBlockCode; ++v)
        EXPECT_TRUE(blockIs(v * kCellSize, (23 - v) * kCellSize, tile(v))) << "code " << v;
    EXPECT_TRUE(blockIs(240, 60, tile(0)));
    EXPECT_TRUE(blockIs(20, 460, Background()));
    EXPECT_TRUE(blockIs(180, 460, Background()));
}

TEST_F(BoardRendererTest, GridLinesLieExactlyOnTheInnerCellEdges)
{
    // Zero and negative values alike leave the grid shown; the last value is close to the smallest
    // int.
    for (const int gridHidden : {0, -1, -2147483647}) {
        state.gridHidden = gridHidden;
        draw();
        SCOPED_TRACE(gridHidden);
        // Counting the wrong pixels gives one failure message instead of up to 150,000.
        int wrong = 0;
        for (int y = 0; y < kBoardHeight; ++y) {
            for (int x = 0; x < kBoardWidth; ++x) {
                // Lines start at 20, not 0, so the board's own left and top edges carry none; the
                // last ones are column 280 and row 480.
                const bool onLine = (x % kCellSize == 0 && x > 0) || (y % kCellSize == 0 && y > 0);
                wrong += at(x, y) != (onLine ? kGridRgb : Background());
            }
        }
        EXPECT_EQ(wrong, 0) << "pixels off the expected grid";
        // These four pixels are line ends, showing that the lines reach all the way to the board's
        // edges.
        EXPECT_EQ(at(20, 0), kGridRgb);
        EXPECT_EQ(at(280, 499), kGridRgb);
        EXPECT_EQ(at(0, 20), kGridRgb);
        EXPECT_EQ(at(299, 480), kGridRgb);
        EXPECT_EQ(at(0, 0), Background());
        EXPECT_EQ(at(299, 499), Background());
    }
}

TEST_F(BoardRendererTest, PositiveGridHiddenDrawsNoGridPixel)
{
    for (const int gridHidden : {1, 2, 2147483647}) {
        state.gridHidden = gridHidden;
        draw();
        int gridPixels = 0;
        for (int y = 0; y < kBoardHeight; ++y)
            for (int x = 0; x < kBoardWidth; ++x) gridPixels += at(x, y) == kGridRgb;
        EXPECT_EQ(gridPixels, 0) << gridHidden;
    }
}

TEST_F(BoardRendererTest, SwitchingTheGridOrTheBackgroundShowsAtTheNextDraw)
{
    // All the draws here share one buffer and no cell changes, so a backdrop kept from an earlier
    // draw would show up as a stale pixel.
    draw();
    ASSERT_EQ(at(20, 30), kGridRgb);
    state.gridHidden = 1;
    draw();
    EXPECT_EQ(at(20, 30), Background()) << "grid hidden";
    state.gridHidden = 0;
    draw();
    EXPECT_EQ(at(20, 30), kGridRgb) << "grid shown again";

    state.backgroundId = backgroundNamed("Lizard").bitmapId;
    draw();
    EXPECT_EQ(at(30, 30), Background()) << "another background";
    QImage replacement(300, 500, QImage::Format_RGB32);
    replacement.fill(qRgb(1, 2, 3));
    // The state stays the same here and only the cached picture changes, so comparing background
    // ids would not be enough to notice it.
    art.insert(backgroundNamed("Lizard").bitmapId, replacement);
    draw();
    EXPECT_EQ(at(30, 30), qRgb(1, 2, 3)) << "a new picture under the same id";
    EXPECT_EQ(at(20, 30), kGridRgb);
}

TEST_F(BoardRendererTest, CellsCoverTheGridAlongTheirOwnLeftAndTopEdges)
{
    // Column 5, row 10 covers x 100 to 119 and y 200 to 219. The lines at x 100 and y 200 vanish
    // under the tile, while those at 120 and 220 belong to the neighbours.
    state.board[playfieldIndex(5, 10)] = 3;
    draw();
    EXPECT_TRUE(blockIs(100, 200, tile(3)));
    EXPECT_EQ(at(120, 205), kGridRgb) << "the right neighbour's left edge stays a grid line";
    EXPECT_EQ(at(105, 220), kGridRgb);

    resetPlayfield(state);
    draw();
    EXPECT_EQ(at(150, 480), tile(0)) << "the lowest line lies under the floor";
    EXPECT_EQ(at(280, 250), tile(0)) << "the last vertical line lies under the right wall";
    EXPECT_EQ(at(20, 250), kGridRgb) << "the first one runs along the open well's left edge";
    EXPECT_EQ(at(150, 460), kGridRgb);
}

TEST_F(BoardRendererTest, FallingPieceIsDrawnAtItsExactPixelHeightOverSettledCells)
{
    state.gridHidden = 1;
    // The settled cells start at (60, 40), (60, 60) and (80, 80). At height 47 the piece's cells
    // cover rows 47 to 66 in column 3 and rows 67 to 86 in column 4, so each settled cell is only
    // partly hidden.
    state.board[playfieldIndex(3, 2)] = 1;
    state.board[playfieldIndex(3, 3)] = 2;
    state.board[playfieldIndex(4, 4)] = 3;
    state.current[matrixIndex(0, 0)] = 5;
    state.current[matrixIndex(1, 1)] = 6;
    state.pieceX = 60;
    state.pieceY = 47;
    draw();

    EXPECT_TRUE(blockIs(60, 47, tile(5)));
    EXPECT_EQ(at(60, 46), tile(1)) << "the settled cell above shows down to the piece's top edge";
    EXPECT_EQ(at(60, 67), tile(2)) << "the settled cell below shows from the piece's bottom edge";
    EXPECT_EQ(at(60, 79), tile(2));
    EXPECT_EQ(at(60, 80), Background());
    EXPECT_TRUE(blockIs(80, 67, tile(6)));
    EXPECT_EQ(at(80, 87), tile(3));
    // One row above the piece's second cell the board is empty, so the background must show there.
    EXPECT_EQ(at(80, 66), Background());
}

TEST_F(BoardRendererTest, PiecePartlyOutsideTheBoardIsClippedAndNeverReachesThePanel)
{
    state.gridHidden = 1;
    // Fills the matrix's top row. From x 260 the first two cells fit on the board and the others
    // lie beyond its right edge at 300; from y -10 only the cells' lower ten rows show.
    for (int i = 0; i < kMatrixSize; ++i) state.current[matrixIndex(i, 0)] = 4;
    state.pieceX = 260;
    state.pieceY = -10;
    draw();
    EXPECT_EQ(at(260, 0), tile(4));
    EXPECT_EQ(at(299, 9), tile(4));
    EXPECT_EQ(at(299, 10), Background());
    EXPECT_EQ(at(300, 0), kUntouched);
    EXPECT_EQ(at(499, 5), kUntouched);
}

TEST_F(BoardRendererTest, PauseOverlayCoversRowsHundredToThreeNinetyNineOnlyWhilePaused)
{
    state.gridHidden = 1;
    state.themeId = themeNamed("Orange").commandId;
    // The three settled cells lie above the overlay (rows 40 to 59), directly below it (400 to
    // 419) and under it (200 to 219). The piece at height 90 straddles its top edge at 100.
    state.board[playfieldIndex(1, 2)] = 7;
    state.board[playfieldIndex(1, 20)] = 8;
    state.board[playfieldIndex(1, 10)] = 3;
    state.current[matrixIndex(0, 0)] = 2;
    state.pieceX = 100;
    state.pieceY = 90;

    struct Case {
        bool paused;
        bool overlay;
    };
    // Paused comes first, so the second pass also shows that the overlay is taken off again and
    // the cells under it return.
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        state.paused = c.paused;
        draw();
        SCOPED_TRACE(c.paused);
        const QRgb overlay = flatColor(themeArt(themeNamed("Orange").commandId, ArtRole::PauseOverlay));
        // Comparing the match with the expected flag lets one line demand the overlay while paused
        // and its absence otherwise.
        EXPECT_EQ(at(0, 100) == overlay, c.overlay);
        EXPECT_EQ(at(299, 399) == overlay, c.overlay);
        EXPECT_EQ(at(20, 200) == overlay, c.overlay) << "over a settled cell";
        EXPECT_EQ(at(100, 100) == overlay, c.overlay) << "over the falling piece";
        EXPECT_EQ(at(100, 99), tile(2)) << "the piece above the overlay stays visible";
        EXPECT_EQ(at(20, 40), tile(7));
        EXPECT_EQ(at(20, 400), tile(8));
        EXPECT_EQ(at(0, 99), Background());
        EXPECT_EQ(at(0, 400), Background());
    }
}

TEST_F(BoardRendererTest, PauseOverlayFollowsTheThemeAtDrawTime)
{
    state.paused = true;
    std::vector<int> themeIds;
    for (const Theme& theme : kThemes) themeIds.push_back(theme.commandId);
    // No theme has to match 0: it falls back to Blue, which the check after the loop names
    // directly, since 0 is the last id drawn.
    themeIds.push_back(0);
    for (const int themeId : themeIds) {
        state.themeId = themeId;
        draw();
        EXPECT_EQ(at(150, 250), flatColor(themeArt(themeId, ArtRole::PauseOverlay))) << themeId;
    }
    EXPECT_EQ(at(150, 250), flatColor(themeNamed("Blue").bitmaps.pauseOverlay));
}

TEST_F(BoardRendererTest, ComposesOffscreenThenCopiesOnlyTheBoardToTheWindow)
{
    resetPlayfield(state);
    draw();
    for (const QPoint p : {QPoint(0, 0), QPoint(150, 250), QPoint(299, 499)})
        EXPECT_EQ(offscreen.image.pixel(p), at(p.x(), p.y()));
    EXPECT_EQ(offscreen.image.pixel(300, 0), kUntouched) << "the panel's half of the off-screen image is left alone";
    EXPECT_EQ(at(300, 250), kUntouched);
}

TEST_F(BoardRendererTest, MissingPicturesDrawNothingInTheirPlace)
{
    resetPlayfield(state);
    state.paused = true;
    state.current[matrixIndex(0, 0)] = 1;
    state.pieceX = 60;
    // Null pictures stand in for the background, the tiles and the overlay. What remains visible
    // is the marker colour the buffer was filled with, plus the grid, which needs no picture.
    art.insert(state.backgroundId, QImage());
    art.insert(state.tilesetId, QImage());
    art.insert(themeArt(state.themeId, ArtRole::PauseOverlay), QImage());
    draw();
    EXPECT_EQ(at(10, 10), kUntouched) << "no wall tile";
    EXPECT_EQ(at(65, 5), kUntouched) << "no piece";
    EXPECT_EQ(at(150, 250), kUntouched) << "no overlay";
    EXPECT_EQ(at(20, 250), kGridRgb) << "the grid is still drawn";

    // Ids without a picture must behave like null pictures: the draw goes through and the wall's
    // place stays untouched.
    state.tilesetId = 4711;
    state.backgroundId = -5;
    draw();
    EXPECT_EQ(at(10, 10), kUntouched);
}

}  // namespace

namespace {

bool onGrid(int x, int y) { return (x % kCellSize == 0 && x > 0) || (y % kCellSize == 0 && y > 0); }

// Surfaces where the painter has to do the drawing itself: other pixel formats, a clip, a transform.
TEST(DrawGrid, GivesTheSamePixelsOnAnySurface)
{
    struct Case {
        QImage::Format format;
        QRect clip;
        QPoint shift;
    };
    const QRect whole(0, 0, kBoardWidth, kBoardHeight);
    // Each case after the first changes one thing from the plain RGB32 surface: the format, the
    // clip or the shift.
    for (const Case c :
         {Case{QImage::Format_RGB32, whole, {}}, Case{QImage::Format_RGB888, whole, {}},
          Case{QImage::Format_ARGB32_Premultiplied, whole, {}}, Case{QImage::Format_RGB32, QRect(30, 50, 100, 200), {}},
          Case{QImage::Format_RGB32, whole, QPoint(7, 3)}}) {
        // The ten spare pixels each way leave room for the shifted board and would show a line
        // drawn past the board's edge.
        QImage image(kBoardWidth + 10, kBoardHeight + 10, c.format);
        image.fill(kUntouched);
        {
            // The clip is set before the translation and so stays in image coordinates. That is
            // why the check below tests it with x and y, but the grid with the shifted-back bx and
            // by.
            QPainter p(&image);
            p.setClipRect(c.clip);
            p.translate(c.shift);
            drawGrid(GameState{}, p);
        }
        int wrong = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // With the shift (7, 3), image pixel (27, 5) is board pixel (20, 2), which lies on
                // the first vertical line.
                const int bx = x - c.shift.x();
                const int by = y - c.shift.y();
                const bool drawn = c.clip.contains(x, y) && whole.contains(bx, by) && onGrid(bx, by);
                wrong += image.pixel(x, y) != (drawn ? kGridRgb : kUntouched);
            }
        }
        EXPECT_EQ(wrong, 0) << "format " << c.format << " clip x " << c.clip.x() << " shift " << c.shift.x();
    }
}

// Sizes below the designed one: the fitted 75 % of a 640 x 480 screen and the 40 % that fits a
// 320 x 240 one (control/ZoomFit.h). A line one logical pixel thin covers less than a device pixel
// there; it must still show as exactly one device pixel at its edge's place.
TEST(DrawBoard, EveryGridLineShowsOneDevicePixelThinBelowTheDesignedSize)
{
    const QRect board(0, 0, kBoardWidth, kBoardHeight);
    for (const qreal ratio : {0.75, 0.4}) {
        SCOPED_TRACE(testing::Message() << "ratio " << ratio);
        ArtCache art;
        fillSyntheticArt(art);
        const GameState state;
        OffscreenBuffer offscreen(ratio);
        QImage window = makeWindowImage(QColor(kUntouched), ratio);
        drawBoard(state, offscreen, window, art);

        const QRect device = toDevice(board, ratio);
        std::vector<bool> lineColumn(device.width(), false), lineRow(device.height(), false);
        for (int c = 1; c < kColumns; ++c) lineColumn[toDevice(c * kCellSize, ratio)] = true;
        for (int r = 1; r < kRows; ++r) lineRow[toDevice(r * kCellSize, ratio)] = true;
        int wrong = 0;
        for (int y = 0; y < device.height(); ++y)
            for (int x = 0; x < device.width(); ++x)
                wrong += window.pixel(x, y) != (lineColumn[x] || lineRow[y] ? kGridRgb : flatColor(state.backgroundId));
        EXPECT_EQ(wrong, 0) << "device pixels off the expected grid";
        EXPECT_EQ(window.pixel(toDevice(20, ratio), toDevice(10, ratio)), kGridRgb) << "the first column line";
        EXPECT_EQ(window.pixel(toDevice(10, ratio), toDevice(480, ratio)), kGridRgb) << "the last row line";
    }
}

TEST(DrawBoard, CopiesIntoAWindowOfAnotherFormat)
{
    ArtCache art;
    fillSyntheticArt(art);
    GameState state;
    state.board[playfieldIndex(2, 3)] = 4;
    OffscreenBuffer offscreen;
    // RGB888 has three bytes a pixel, unlike the RGB32 windows of the other tests, so the copy has
    // to convert the pixels and cannot move rows as they are.
    QImage window(kViewWidth, kViewHeight, QImage::Format_RGB888);
    window.fill(kUntouched);
    drawBoard(state, offscreen, window, art);
    EXPECT_EQ(window.pixel(45, 65), tileColor(state.tilesetId, 4));
    EXPECT_EQ(window.pixel(20, 5), kGridRgb);
    EXPECT_EQ(window.pixel(5, 5), flatColor(state.backgroundId));
    EXPECT_EQ(window.pixel(300, 5), kUntouched);
}

// The tiles are copied from the strip at ratio 1 and from each tile's scaled piece at other ratios;
// a tile the strip holds only part of is scaled from that part.
TEST(DrawBoard, AShortTileStripDrawsOnlyTheTilesItHasAtEveryRatio)
{
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(testing::Message() << "ratio " << ratio);
        ArtCache art;
        fillSyntheticArt(art);
        GameState state;
        state.gridHidden = 1;
        // A strip 90 pixels wide holds tiles 0 to 3 whole (0 to 79), the left ten columns of tile
        // 4 (80 to 89) and nothing of tile 5, which would start at 100.
        art.insert(state.tilesetId, syntheticTileStrip(state.tilesetId, 90));
        state.board[playfieldIndex(1, 1)] = 3;
        state.board[playfieldIndex(2, 1)] = 4;
        state.board[playfieldIndex(3, 1)] = 5;
        OffscreenBuffer offscreen(ratio);
        QImage window = makeWindowImage(Qt::black, ratio);
        drawBoard(state, offscreen, window, art);
        const auto at = [&](int x, int y) { return window.pixel(toDevice(x, ratio), toDevice(y, ratio)); };
        const auto blockIs = [&](int x, int y, QRgb colour) {
            for (int dy = 0; dy < kCellSize; ++dy)
                for (int dx = 0; dx < kCellSize; ++dx)
                    if (at(x + dx, y + dy) != colour) return false;
            return true;
        };
        const QRgb background = flatColor(state.backgroundId);
        EXPECT_TRUE(blockIs(20, 20, tileColor(state.tilesetId, 3)));
        EXPECT_EQ(at(40, 20), tileColor(state.tilesetId, 4));
        EXPECT_EQ(at(49, 39), tileColor(state.tilesetId, 4));
        EXPECT_EQ(at(50, 20), background) << "the strip ends halfway through tile 4";
        EXPECT_TRUE(blockIs(60, 20, background));
    }
}

// A background that does not cover the board leaves, at every ratio, what the off-screen image held
// under the grid and the cells; with no backdrop to compose parts over, every draw is whole.
TEST(DrawBoard, ABackgroundThatDoesNotCoverTheBoardLeavesWhatTheBufferHeldAtEveryRatio)
{
    QImage shortBackground(200, 300, QImage::Format_RGB32);
    shortBackground.fill(qRgb(9, 80, 9));
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        // The null picture covers nothing and the short one only x below 200 and y below 300, so
        // (250, 450) is bare in both cases.
        for (const QImage& background : {QImage(), shortBackground}) {
            SCOPED_TRACE(testing::Message() << "ratio " << ratio << " background " << background.width());
            ArtCache art;
            fillSyntheticArt(art);
            GameState state;
            art.insert(state.backgroundId, background);
            state.board[playfieldIndex(2, 3)] = 4;
            state.current[matrixIndex(0, 0)] = 2;
            state.pieceX = 100;
            OffscreenBuffer offscreen(ratio);
            offscreen.image.fill(kUntouched);
            // The window starts black, so a marker pixel found in it can only have come from the
            // off-screen image.
            QImage window = makeWindowImage(Qt::black, ratio);
            const auto at = [&](int x, int y) { return window.pixel(toDevice(x, ratio), toDevice(y, ratio)); };

            EXPECT_EQ(drawBoard(state, offscreen, window, art), QRect(0, 0, kBoardWidth, kBoardHeight));
            EXPECT_EQ(at(5, 5), background.isNull() ? kUntouched : qRgb(9, 80, 9));
            EXPECT_EQ(at(250, 450), kUntouched) << "beyond the picture";
            EXPECT_EQ(at(160, 450), kGridRgb) << "the grid goes over it all the same";
            EXPECT_EQ(at(45, 65), tileColor(state.tilesetId, 4));
            EXPECT_EQ(at(105, 5), tileColor(state.tilesetId, 2));

            // Over a covering background this small fall would answer a rectangle one cell wide;
            // here the full board width shows that the whole board was composed again.
            state.pieceY += kNormalFallStep;
            EXPECT_EQ(drawBoard(state, offscreen, window, art).width(), kBoardWidth) << "composed whole, not in parts";
            EXPECT_EQ(at(105, 5 + kNormalFallStep), tileColor(state.tilesetId, 2));
        }
    }
}

}  // namespace
