#include "render/BoardRenderer.h"

#include <QColor>
#include <QRect>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <utility>

#include "game/Landing.h"
#include "render/BoardShown.h"
#include "render/DeviceScale.h"
#include "render/ImageCopy.h"

namespace klotzfall::render {

using namespace game;

namespace {

constexpr QColor kGridColor(164, 97, 43);
constexpr QRect kBoardRect(0, 0, kBoardWidth, kBoardHeight);
constexpr QRect kPauseOverlaySource(0, 0, kBoardWidth, kBoardWidth);
constexpr int kVerticalGridLines = kColumns - 1;
constexpr int kHorizontalGridLines = kRows - 1;
// The landing shadow's outline, in logical pixels, inside each cell's edge.
constexpr int kShadowLine = 2;

// Each line of the 1-pixel solid grid pen as the logical rectangle it covers.
constexpr std::array<QRect, kVerticalGridLines + kHorizontalGridLines> makeGridLines()
{
    std::array<QRect, kVerticalGridLines + kHorizontalGridLines> lines{};
    int n = 0;
    for (int c = 1; c <= kVerticalGridLines; ++c) lines[n++] = QRect(c * kCellSize, 0, 1, kBoardHeight);
    for (int r = 1; r <= kHorizontalGridLines; ++r) lines[n++] = QRect(0, r * kCellSize, kBoardWidth, 1);
    return lines;
}

constexpr auto kGridLines = makeGridLines();

// Deliberate: see docs/architecture.md, "Quirks".
bool gridShown(const GameState& state) { return state.gridHidden <= 0; }

// Stores the grid colour's word in the device pixels each line covers inside the logical clip, at
// image's ratio (two device pixels wide at ratio 2). The painter's span filler pays a call per pixel
// row of a one-pixel-wide line; storing the words directly gives the same pixels several times
// faster. image takes opaque words.
void fillGridLines(QImage& image, const QRect& clip)
{
    const qreal ratio = image.devicePixelRatio();
    const QRect deviceClip = toDevice(clip & kBoardRect, ratio) & image.rect();
    const quint32 word = kGridColor.rgb();
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (const QRect& line : kGridLines) {
        const QRect device = toDeviceLine(line, ratio) & deviceClip;
        for (int y = device.top(); y <= device.bottom(); ++y) {
            auto* row = reinterpret_cast<quint32*>(bits + y * stride) + device.left();
            std::fill(row, row + device.width(), word);
        }
    }
}

}  // namespace

void drawGrid(const GameState& state, QPainter& painter)
{
    if (!gridShown(state)) return;
    QImage* image = directImage(painter);
    if (image != nullptr && image->rect().contains(toDevice(kBoardRect, image->devicePixelRatio()))) {
        fillGridLines(*image, kBoardRect);
        return;
    }
    for (const QRect& line : kGridLines) painter.fillRect(line, kGridColor);
}

namespace {

// Keeps the background with the grid over it as one picture at the buffer's ratio, made again only
// when the picture or the grid switch changed. The backdrop is all the board needs of the
// background, so once it is made the decoded picture goes; the comparison reads no pixels, so a
// tick decodes nothing. False when the background does not cover the board (missing or short):
// the board is then composed over whatever the off-screen image held.
bool keepBackdrop(const GameState& state, OffscreenBuffer& offscreen, ArtCache& art)
{
    const bool grid = gridShown(state);
    const qint64 source = art.pictureKey(state.backgroundId);
    if (!offscreen.backdrop.isNull() && offscreen.backdropSource == source && offscreen.backdropGrid == grid)
        return true;
    if (!QRect(QPoint(0, 0), art.pictureSize(state.backgroundId)).contains(kBoardRect)) return false;
    const qreal ratio = offscreen.image.devicePixelRatio();
    QImage backdrop(toDevice(kBoardRect, ratio).size(), QImage::Format_RGB32);
    backdrop.setDevicePixelRatio(ratio);
    // Black rather than stale memory, should the picture fail to scale.
    backdrop.fill(Qt::black);
    placePicture(backdrop, art, state.backgroundId, kBoardRect, QPoint(0, 0), kBoardRect);
    if (grid) fillGridLines(backdrop, kBoardRect);
    offscreen.backdrop = std::move(backdrop);
    offscreen.backdropSource = source;
    offscreen.backdropGrid = grid;
    art.release(state.backgroundId);
    return true;
}

// Puts the tiles of one strip at cell positions, only inside the logical clip. At ratio 1 they are
// the tile copier's row copies straight from the strip; at other ratios each tile's piece at the
// device size of its cell, looked up once per tile code and size.
class CellPlacer {
public:
    CellPlacer(QImage& dest, QSize tilesSize, ArtCache& art, int tilesetId, const QRect& clip)
        : dest_(dest),
          art_(art),
          tilesetId_(tilesetId),
          clip_(clip),
          ratio_(dest.devicePixelRatio()),
          wholeTiles_(tilesSize.height() >= kCellSize ? tilesSize.width() / kCellSize : 0)
    {
        // Only ratio 1 reads the 1x strip; the others keep only the 2x one. The tile copier clips
        // on its own.
        if (ratio_ == 1.0) {
            if (const QImage* tiles = art.picture(tilesetId)) {
                copier_.emplace(dest, *tiles, clip);
                return;
            }
        }
        deviceClip_ = toDevice(clip, ratio_) & dest.rect();
    }

    void place(CellCode v, QPoint at)
    {
        if (copier_) {
            copier_->copy(v, at);
            return;
        }
        // A tile the strip holds only part of is scaled from the part it has.
        if (v >= wholeTiles_ || v >= int(pieces_.size())) {
            placePicture(dest_, art_, tilesetId_, tileRect(v), at, clip_);
            return;
        }
        const QRect device = toDevice(QRect(at, QSize(kCellSize, kCellSize)), ratio_);
        const QRect onDest = device & deviceClip_;
        if (onDest.isEmpty()) return;
        Piece& piece = pieces_[v];
        if (piece.size != device.size()) piece = {device.size(), art_.piece(tilesetId_, tileRect(v), device.size())};
        if (piece.image != nullptr)
            copyImageRect(dest_, onDest.topLeft(), *piece.image, onDest.translated(-device.topLeft()));
    }

private:
    struct Piece {
        QSize size;
        const QImage* image = nullptr;
    };

    QImage& dest_;
    ArtCache& art_;
    const int tilesetId_;
    const QRect clip_;
    const qreal ratio_;
    QRect deviceClip_;  // only where the tile copier is not used
    const int wholeTiles_;
    std::optional<TileCopier> copier_;
    // The wall's code 0 and one code per piece kind.
    std::array<Piece, kPieceKinds + 1> pieces_{};
};

// The part of the designed order below the falling piece (background and grid, then the settled
// cells), composed only inside the logical clip, at dest's ratio. Without a backdrop the
// background's part and the grid go straight over what dest holds. tilesSize is the logical size of
// the state's tile strip, empty when it is missing.
void composeSettled(const GameState& state, const QImage* backdrop, QSize tilesSize, QImage& dest, ArtCache& art,
                    const QRect& clip)
{
    if (backdrop != nullptr) {
        copyLogicalRect(dest, clip.topLeft(), *backdrop, clip);
    } else {
        placePicture(dest, art, state.backgroundId, kBoardRect, QPoint(0, 0), clip);
        if (gridShown(state)) fillGridLines(dest, clip);
    }
    if (tilesSize.isEmpty()) return;
    CellPlacer cells(dest, tilesSize, art, state.tilesetId, clip);
    for (int c = clip.left() / kCellSize; c <= clip.right() / kCellSize && c < kColumns; ++c) {
        for (int r = clip.top() / kCellSize; r <= clip.bottom() / kCellSize && r < kRows; ++r) {
            const CellCode v = state.board[playfieldIndex(c, r)];
            if (v >= 0) cells.place(v, QPoint(c * kCellSize, r * kCellSize));
        }
    }
}

// The mean colour of a tile's pixels: the piece's own colour in any tile set, drawn or generated,
// with no table of colours to keep beside the art.
QRgb meanColour(const QImage& image, const QRect& area)
{
    const QRect inside = area & image.rect();
    if (inside.isEmpty()) return qRgb(255, 255, 255);
    const QImage rgb = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
                           ? image
                           : image.convertToFormat(QImage::Format_RGB32);
    quint64 red = 0, green = 0, blue = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x) {
            red += qRed(row[x]);
            green += qGreen(row[x]);
            blue += qBlue(row[x]);
        }
    }
    const quint64 n = quint64(inside.width()) * quint64(inside.height());
    return qRgb(int(red / n), int(green / n), int(blue / n));
}

// The shadow colours of the state's tile strip, taken once per strip and kept in the buffer.
const std::array<QRgb, kPieceKinds + 1>& shadowColours(const GameState& state, OffscreenBuffer& offscreen,
                                                       ArtCache& art)
{
    const qint64 key = art.pictureKey(state.tilesetId);
    if (offscreen.shadowColoursKey == key) return offscreen.shadowColours;
    const qreal ratio = offscreen.image.devicePixelRatio();
    for (int v = 0; v <= kPieceKinds; ++v) {
        // The tile as the board draws it at this ratio, so that no other size of the strip is decoded.
        const QImage* tile = nullptr;
        QRect area = tileRect(v);
        if (ratio == 1.0) {
            tile = art.picture(state.tilesetId);
        } else {
            tile = art.piece(state.tilesetId, tileRect(v), toDevice(QRect(0, 0, kCellSize, kCellSize), ratio).size());
            if (tile != nullptr) area = tile->rect();
        }
        offscreen.shadowColours[v] = tile != nullptr ? meanColour(*tile, area) : qRgb(255, 255, 255);
    }
    offscreen.shadowColoursKey = key;
    return offscreen.shadowColours;
}

// What composeOnTop draws of the landing shadow: the piece's cells at y, in one colour.
struct Shadow {
    bool shown = false;
    int y = 0;
    QRgb colour = 0;
    QRect rect;  // pieceCellsRect of the cells at y
};

// shown, when it is the board the state has, holds the shadow last found for it.
Shadow shadowOf(const GameState& state, OffscreenBuffer& offscreen, ArtCache& art, const BoardShown* shown)
{
    if (state.shadowShown == 0 || state.currentKind == kNoPiece) return {};
    const int pieceRow = state.pieceY / kCellSize;
    if (shown != nullptr && shown->shadow && shown->shadowRow >= 0 && shown->pieceX == state.pieceX &&
        pieceRow >= shown->shadowFromRow && pieceRow <= shown->shadowRow && shown->current == state.current)
        return {true, shown->shadowRow * kCellSize, shown->shadowColour, shown->shadowRect};
    const int row = landingRow(state);
    if (row < 0) return {};
    const auto cell = std::find_if(state.current.begin(), state.current.end(), [](CellCode v) { return v >= 0; });
    const CellCode code = std::min<CellCode>(*cell, kPieceKinds);
    return {true, row * kCellSize, shadowColours(state, offscreen, art)[std::size_t(code)],
            pieceCellsRect(state.current, state.pieceX, row * kCellSize)};
}

// Outlines the piece's cells at the shadow's place, only inside the logical clip. Each edge is a
// whole number of device pixels, at least one, so that the outline is sharp at every size.
void drawShadow(const GameState& state, const Shadow& shadow, QImage& dest, const QRect& clip)
{
    const qreal ratio = dest.devicePixelRatio();
    const QRect deviceClip = toDevice(clip & kBoardRect, ratio) & dest.rect();
    if (deviceClip.isEmpty()) return;
    const int line = std::max(1, qRound(kShadowLine * ratio));
    const bool words = dest.depth() == 32;
    uchar* bits = words ? dest.bits() : nullptr;
    const qsizetype stride = dest.bytesPerLine();
    std::optional<QPainter> painter;
    if (!words) {
        painter.emplace(&dest);
        // The device rectangles below are drawn as they stand.
        painter->scale(1.0 / ratio, 1.0 / ratio);
    }
    for (int i = 0; i < kMatrixSize; ++i) {
        for (int j = 0; j < kMatrixSize; ++j) {
            if (state.current[matrixIndex(i, j)] < 0) continue;
            const QRect logical(state.pieceX + i * kCellSize, shadow.y + j * kCellSize, kCellSize, kCellSize);
            if (!logical.intersects(clip)) continue;
            const QRect cell = ratio == 1.0 ? logical : toDevice(logical, ratio);
            const QRect edges[] = {
                QRect(cell.left(), cell.top(), cell.width(), line),
                QRect(cell.left(), cell.bottom() - line + 1, cell.width(), line),
                QRect(cell.left(), cell.top(), line, cell.height()),
                QRect(cell.right() - line + 1, cell.top(), line, cell.height()),
            };
            for (const QRect& edge : edges) {
                const QRect part = edge & deviceClip;
                if (part.isEmpty()) continue;
                if (painter) {
                    painter->fillRect(part, QColor(shadow.colour));
                    continue;
                }
                for (int y = part.top(); y <= part.bottom(); ++y) {
                    auto* row = reinterpret_cast<quint32*>(bits + y * stride) + part.left();
                    std::fill(row, row + part.width(), quint32(shadow.colour));
                }
            }
        }
    }
}

// The rest of the designed order over what dest holds: the landing shadow, the falling piece, then
// the pause picture while paused, only inside the logical clip.
void composeOnTop(const GameState& state, const Shadow& shadow, QSize tilesSize, QImage& dest, ArtCache& art,
                  const QRect& clip)
{
    if (shadow.shown && clip.intersects(shadow.rect)) drawShadow(state, shadow, dest, clip);
    if (!tilesSize.isEmpty()) {
        CellPlacer cells(dest, tilesSize, art, state.tilesetId, clip);
        for (int i = 0; i < kMatrixSize; ++i) {
            for (int j = 0; j < kMatrixSize; ++j) {
                const CellCode v = state.current[matrixIndex(i, j)];
                if (v >= 0) cells.place(v, QPoint(state.pieceX + i * kCellSize, state.pieceY + j * kCellSize));
            }
        }
    }
    if (state.paused)
        placePicture(dest, art, themeArt(state.themeId, ArtRole::PauseOverlay), kPauseOverlaySource,
                     QPoint(0, kPauseOverlayY), clip);
}

// Copies from below into dest what a piece of these cells at x uncovered when it moved straight up or
// down from y `from` to y `to`: in each column, the part of each run of cells that the run at its
// new place no longer covers. The piece goes on top afterwards. Both images have one format of
// 32-bit words and one ratio, and hold the board; the strips, often two pixels high, are copied
// row by row in memory, since copyImageRect's clipping would cost more than they do.
void uncoverLeftBehind(const PieceMatrix& piece, int x, int from, int to, const QImage& below, QImage& dest)
{
    const qreal ratio = dest.devicePixelRatio();
    uchar* out = dest.bits();
    const uchar* in = below.constBits();
    const qsizetype outStride = dest.bytesPerLine();
    const qsizetype inStride = below.bytesPerLine();
    for (int i = 0; i < kMatrixSize; ++i) {
        for (int j = 0; j < kMatrixSize;) {
            if (piece[matrixIndex(i, j)] < 0) {
                ++j;
                continue;
            }
            int end = j + 1;
            while (end < kMatrixSize && piece[matrixIndex(i, end)] >= 0) ++end;
            // The run covered [top, bottom) and now covers as much, to - from further down.
            const int top = from + j * kCellSize;
            const int bottom = from + end * kCellSize;
            j = end;
            // Clipped to the board by hand: QRect's intersection costs as much as a strip's copy.
            const int upper = std::max(to > from ? top : std::max(top, bottom + to - from), 0);
            const int lower = std::min(to > from ? std::min(bottom, top + to - from) : bottom, kBoardHeight);
            const int left = std::max(x + i * kCellSize, 0);
            const int right = std::min(x + (i + 1) * kCellSize, kBoardWidth);
            if (upper >= lower || left >= right) continue;
            QRect strip(left, upper, right - left, lower - upper);
            if (ratio != 1.0) strip = toDevice(strip, ratio);
            const qsizetype offset = strip.left() * kPixelBytes;
            const std::size_t rowBytes = static_cast<std::size_t>(strip.width()) * kPixelBytes;
            for (int y = strip.top(); y <= strip.bottom(); ++y)
                std::memcpy(out + y * outStride + offset, in + y * inStride + offset, rowBytes);
        }
    }
}

}  // namespace

QRect drawBoard(const GameState& state, OffscreenBuffer& offscreen, QImage& window, ArtCache& art)
{
    // A window image at another ratio (the window moved to a screen of another density) needs a
    // buffer of its own ratio; the new one has shown nothing, so the whole board is composed.
    if (offscreen.image.devicePixelRatio() != window.devicePixelRatio())
        offscreen = OffscreenBuffer(window.devicePixelRatio());
    art.useRatio(window.devicePixelRatio());
    QImage& a = offscreen.image;
    const qreal ratio = a.devicePixelRatio();
    const bool grid = gridShown(state);
    const QImage* backdrop = keepBackdrop(state, offscreen, art) ? &offscreen.backdrop : nullptr;
    const QSize tiles = art.pictureSize(state.tilesetId);
    BoardShown& shown = offscreen.shown;

    // Without a backdrop the picture depends on what the off-screen image held before, so the whole
    // board, piece and pause picture included, is composed there and never later in parts.
    const qint64 tilesKey = art.pictureKey(state.tilesetId);
    const bool onlyPiece = backdrop != nullptr && window.format() == a.format() &&
                           onlyPieceMayDiffer(shown, state, grid, offscreen.backdropSource, tilesKey);
    const Shadow shadow = shadowOf(state, offscreen, art, onlyPiece ? &shown : nullptr);
    const auto keepShadow = [&] {
        shown.shadowRow = shadow.shown ? shadow.y / kCellSize : -1;
        shown.shadowFromRow = state.pieceY / kCellSize;
        shown.shadowColour = shadow.colour;
    };
    if (backdrop == nullptr) {
        composeSettled(state, nullptr, tiles, a, art, kBoardRect);
        composeOnTop(state, shadow, tiles, a, art, kBoardRect);
        shown.valid = false;
        return toLogical(copyChangedRows(window, a, toDevice(kBoardRect, ratio)), ratio);
    }

    // From here the off-screen image holds the board below the piece, and the window image shows
    // that with the piece and the pause picture over it.
    if (onlyPiece) {
        // Only the falling piece moved: where it was and where it is are copied from below the piece
        // and get the piece and the pause picture again; the window image already shows the rest.
        const bool sameCells = shown.current == state.current;
        if (sameCells && shown.pieceX == state.pieceX && shown.pieceY == state.pieceY) return {};
        // A falling piece keeps its cells, so its rectangle only moves with it.
        const QRect now = sameCells
                              ? shown.pieceRect.translated(state.pieceX - shown.pieceX, state.pieceY - shown.pieceY)
                              : pieceCellsRect(state.current, state.pieceX, state.pieceY);
        const QRect changed = (shown.pieceRect | now) & kBoardRect;
        // A falling piece's shadow stays where it is; a move or a turn takes it elsewhere, and then
        // where it was and where it is are composed again as the piece's rectangles are.
        const QRect shadowNow = shadow.rect;
        // Cells of another shape may have the same bounds: only the same cells in the same place are
        // the same shadow.
        const QRect shadowChanged =
            sameCells && shadowNow == shown.shadowRect ? QRect() : (shown.shadowRect | shadowNow) & kBoardRect;
        if (sameCells && shown.pieceX == state.pieceX && !state.paused && shadowChanged.isEmpty()) {
            // Falling, the piece's own tiles cover most of that: only what it left is copied. Where
            // that was over its shadow, the shadow's opaque outline goes over it again; drawn twice,
            // its pixels are the same.
            uncoverLeftBehind(state.current, state.pieceX, shown.pieceY, state.pieceY, a, window);
            if (shadow.shown && changed.intersects(shadowNow)) drawShadow(state, shadow, window, changed);
            composeOnTop(state, Shadow{}, tiles, window, art, now & kBoardRect);
        } else if (!changed.isEmpty()) {
            copyLogicalRect(window, changed.topLeft(), a, changed);
            composeOnTop(state, shadow, tiles, window, art, changed);
        }
        if (!shadowChanged.isEmpty()) {
            copyLogicalRect(window, shadowChanged.topLeft(), a, shadowChanged);
            composeOnTop(state, shadow, tiles, window, art, shadowChanged);
        }
        shown.shadowRect = shadowNow;
        keepShadow();
        if (!sameCells) shown.current = state.current;
        shown.pieceX = state.pieceX;
        shown.pieceY = state.pieceY;
        shown.pieceRect = now;
        return changed | shadowChanged;
    }

    // Anything else (a settled cell, a choice, the pause) composes the board below the piece again;
    // the window's rows that differ from it, the old piece's and the pause picture's among them, are
    // copied, and the piece and the pause picture go on top.
    composeSettled(state, backdrop, tiles, a, art, kBoardRect);
    const QRect copied = toLogical(copyChangedRows(window, a, toDevice(kBoardRect, ratio)), ratio);
    composeOnTop(state, shadow, tiles, window, art, kBoardRect);
    const QRect piece = pieceCellsRect(state.current, state.pieceX, state.pieceY);
    const QRect shadowRect = shadow.rect;
    shown = BoardShown{true,     state.board,  state.current, state.pieceX, state.pieceY,
                       piece,    state.paused, state.themeId, grid,         offscreen.backdropSource,
                       tilesKey, shadow.shown, shadowRect};
    keepShadow();
    const QRect pause = state.paused ? QRect(QPoint(0, kPauseOverlayY), kPauseOverlaySource.size()) : QRect();
    return copied | ((piece | pause | shadowRect) & kBoardRect);
}

}  // namespace klotzfall::render
