// The opaque copies of pictures and images. They are plain word copies in memory where that gives
// the same pixels as a painter in source mode: the board redraws up to 400 tiles every tick, and a
// painter call per tile costs more than the copy itself. Everything else goes through a painter.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstring>

#include "game/Types.h"
#include "render/ArtCatalogue.h"

namespace klotzfall::render {

// The bytes of one pixel word in the formats that take opaque words.
constexpr int kPixelBytes = 4;

// Whether the opaque 32-bit words of an RGB32 picture mean the same in image's format.
bool takesOpaqueWords(const QImage& image);

// The image painter draws on, when writing its memory directly is the same as drawing through the
// painter: no clip, no transform, full opacity, an unshared buffer in a word format. nullptr otherwise.
QImage* directImage(QPainter& painter);

// Copies the source rectangle of picture to target of dest, clipped to both images. dest must have
// no active painter unless both take opaque words.
void copyImageRect(QImage& dest, QPoint target, const QImage& picture, const QRect& source);

// Copies the rows of rect from source to the same place in dest where they differ, and answers the
// band of rows that changed (empty when none did): what a window needs to show again.
QRect copyChangedRows(QImage& dest, const QImage& source, const QRect& rect);

// Copies the source rectangle of picture, opaquely, with its top-left corner to target. Only what
// lies inside the picture is copied; a null picture copies nothing.
void copyPictureRect(QPainter& dest, const QImage* picture, const QRect& source, QPoint target);

// Places the top-left size of the picture bitmapId with its corner at logical at of dest, at the
// painter's ratio.
void placePictureTopLeft(QPainter& dest, ArtCache& art, int bitmapId, QPoint at, QSize size);

// Copies tiles of one strip to cell positions, only inside a clip. A whole tile inside the clip,
// as nearly every settled cell is, is a plain row copy with no rectangle arithmetic.
class TileCopier {
public:
    TileCopier(QImage& dest, const QImage& tiles, const QRect& clip)
        : dest_(dest),
          tiles_(tiles),
          clip_(clip & dest.rect())
    {
        direct_ = tiles.format() == QImage::Format_RGB32 && takesOpaqueWords(dest) && tiles.height() >= game::kCellSize;
        if (!direct_) return;
        out_ = dest.bits();
        outStride_ = dest.bytesPerLine();
        inStride_ = tiles.bytesPerLine();
        wholeTiles_ = tiles.width() / game::kCellSize;
        lastX_ = clip_.left() + clip_.width() - game::kCellSize;
        lastY_ = clip_.top() + clip_.height() - game::kCellSize;
    }

    // The part of the tile at `at` that lies inside the clip, as the same pixels a whole copy leaves there.
    void copy(game::CellCode v, QPoint at)
    {
        if (direct_ && v < wholeTiles_ && at.x() >= clip_.left() && at.x() <= lastX_ && at.y() >= clip_.top() &&
            at.y() <= lastY_) {
            copyRows(v, at, 0, game::kCellSize * kPixelBytes, game::kCellSize);
            return;
        }
        copyPart(v, at);
    }

private:
    void copyPart(game::CellCode v, QPoint at)
    {
        const QRect part = QRect(at, QSize(game::kCellSize, game::kCellSize)) & clip_;
        if (part.isEmpty()) return;
        const QPoint inTile = part.topLeft() - at;
        if (!direct_ || v >= wholeTiles_) {
            copyImageRect(dest_, part.topLeft(), tiles_, QRect(tileRect(v).topLeft() + inTile, part.size()));
            return;
        }
        copyRows(v, part.topLeft(), inTile.x() * kPixelBytes + inTile.y() * inStride_, part.width() * kPixelBytes,
                 part.height());
    }

    void copyRows(game::CellCode v, QPoint at, qsizetype inOffset, int rowBytes, int rows)
    {
        uchar* out = out_ + at.y() * outStride_ + at.x() * kPixelBytes;
        const uchar* in = tiles_.constBits() + v * game::kCellSize * kPixelBytes + inOffset;
        for (int row = 0; row < rows; ++row, out += outStride_, in += inStride_) std::memcpy(out, in, rowBytes);
    }

    QImage& dest_;
    const QImage& tiles_;
    const QRect clip_;
    bool direct_ = false;
    uchar* out_ = nullptr;
    qsizetype outStride_ = 0;
    qsizetype inStride_ = 0;
    int wholeTiles_ = 0;
    int lastX_ = 0;  // the last left edge of a whole tile inside the clip
    int lastY_ = 0;
};

}  // namespace klotzfall::render
