/*
 * Copies opaque pixels into images, by memcpy of rows where the formats allow it and otherwise
 * through a painter in source mode. A caller holding a painter enters at copyPictureRect, which
 * asks directImage for the image behind it and hands that to copyImageRect. takesOpaqueWords is
 * the shared test for storing words unconverted. copyChangedRows compares each row before writing
 * it, so the board's caller learns which band to show again.
 */
#include "render/ImageCopy.h"

#include <cstring>

#include "render/DeviceScale.h"

namespace klotzfall::render {

bool takesOpaqueWords(const QImage& image)
{
    const QImage::Format format = image.format();
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

QImage* directImage(QPainter& painter)
{
    QPaintDevice* device = painter.device();
    if (device == nullptr || device->devType() != QInternal::Image) return nullptr;
    if (painter.hasClipping() || !painter.worldTransform().isIdentity() || painter.opacity() < 1.0) return nullptr;
    auto* image = static_cast<QImage*>(device);
    // Writing into a shared buffer would detach it away from the painter's.
    if (!takesOpaqueWords(*image) || !image->isDetached()) return nullptr;
    return image;
}

void copyImageRect(QImage& dest, QPoint target, const QImage& picture, const QRect& source)
{
    QRect from = source & picture.rect();
    if (from.isEmpty()) return;
    QPoint to = target + (from.topLeft() - source.topLeft());
    const QRect onDest = QRect(to, from.size()) & dest.rect();
    if (onDest.isEmpty()) return;
    // What dest's edge cut off is skipped in the source too: 20 pixels from x 0 aimed at x -5
    // leave onDest at 0 with width 15, so from starts at x 5.
    from = QRect(from.topLeft() + (onDest.topLeft() - to), onDest.size());
    to = onDest.topLeft();

    if (picture.format() != QImage::Format_RGB32 || !takesOpaqueWords(dest)) {
        QPainter p(&dest);
        // Source mode replaces dest's pixels, where the default mode would blend in a picture that
        // has alpha.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(to, picture, from);
        return;
    }

    // Each image steps by its own stride, since their widths may differ and from may cover only
    // part of a row.
    const qsizetype destStride = dest.bytesPerLine();
    const qsizetype sourceStride = picture.bytesPerLine();
    uchar* out = dest.bits() + to.y() * destStride + to.x() * kPixelBytes;
    const uchar* in = picture.constBits() + from.y() * sourceStride + from.x() * kPixelBytes;
    const std::size_t rowBytes = static_cast<std::size_t>(from.width()) * kPixelBytes;
    for (int row = 0; row < from.height(); ++row, out += destStride, in += sourceStride) std::memcpy(out, in, rowBytes);
}

QRect copyChangedRows(QImage& dest, const QImage& source, const QRect& rect)
{
    const QRect area = rect & dest.rect() & source.rect();
    if (area.isEmpty()) return {};
    // These formats cannot be compared word by word, so the whole area is copied and reported as
    // changed.
    if (source.format() != QImage::Format_RGB32 || !takesOpaqueWords(dest)) {
        copyImageRect(dest, area.topLeft(), source, area);
        return area;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(area.width()) * kPixelBytes;
    int first = -1;
    int last = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        uchar* out = dest.scanLine(y) + area.left() * kPixelBytes;
        const uchar* in = source.constScanLine(y) + area.left() * kPixelBytes;
        if (std::memcmp(out, in, rowBytes) == 0) continue;
        std::memcpy(out, in, rowBytes);
        if (first < 0) first = y;
        last = y;
    }
    if (first < 0) return {};
    // Equal rows between the first and last change belong to the band as well: changes in rows 3
    // and 10 alone give 8 rows from row 3.
    return QRect(area.left(), first, area.width(), last - first + 1);
}

void copyPictureRect(QPainter& dest, const QImage* picture, const QRect& source, QPoint target)
{
    if (picture == nullptr) return;
    const QRect visible = source & picture->rect();
    if (visible.isEmpty()) return;
    const QPoint at = target + (visible.topLeft() - source.topLeft());
    QImage* direct = picture->format() == QImage::Format_RGB32 ? directImage(dest) : nullptr;
    if (direct != nullptr) {
        copyImageRect(*direct, at, *picture, visible);
        return;
    }
    // The painter belongs to the caller, so its mode is restored after the draw.
    const QPainter::CompositionMode previous = dest.compositionMode();
    if (previous != QPainter::CompositionMode_Source) dest.setCompositionMode(QPainter::CompositionMode_Source);
    dest.drawImage(at, *picture, visible);
    if (previous != QPainter::CompositionMode_Source) dest.setCompositionMode(previous);
}

void placePictureTopLeft(QPainter& dest, ArtCache& art, int bitmapId, QPoint at, QSize size)
{
    // The painter overload takes the ratio from the painter's device and cuts a size larger than
    // the picture.
    placePicture(dest, art, bitmapId, QRect(QPoint(0, 0), size), at);
}

}  // namespace klotzfall::render
