#include "render/DeviceScale.h"

#include <algorithm>
#include <cmath>

#include "render/ImageCopy.h"

namespace klotzfall::render {

int toDevice(int logical, qreal ratio) { return static_cast<int>(std::floor(logical * ratio)); }

QRect toDevice(const QRect& logical, qreal ratio)
{
    if (logical.isEmpty()) return {};
    const int left = toDevice(logical.left(), ratio);
    const int top = toDevice(logical.top(), ratio);
    return QRect(left, top, toDevice(logical.left() + logical.width(), ratio) - left,
                 toDevice(logical.top() + logical.height(), ratio) - top);
}

QRect toDeviceLine(const QRect& logical, qreal ratio)
{
    QRect device = toDevice(logical, ratio);
    if (logical.isEmpty()) return device;
    device.setWidth(std::max(device.width(), 1));
    device.setHeight(std::max(device.height(), 1));
    return device;
}

int logicalAt(int device, qreal ratio)
{
    // Settled by toDevice itself, so that rounding in the division cannot disagree with the drawing.
    int logical = static_cast<int>(std::floor(device / ratio));
    while (toDevice(logical + 1, ratio) <= device) ++logical;
    while (toDevice(logical, ratio) > device) --logical;
    return logical;
}

QRect toLogical(const QRect& device, qreal ratio)
{
    if (device.isEmpty()) return {};
    const int left = static_cast<int>(std::floor(device.left() / ratio));
    const int top = static_cast<int>(std::floor(device.top() / ratio));
    const int right = static_cast<int>(std::ceil((device.left() + device.width()) / ratio));
    const int bottom = static_cast<int>(std::ceil((device.top() + device.height()) / ratio));
    return QRect(left, top, right - left, bottom - top);
}

namespace {

// dest's own rectangle in logical pixels, as far as whole logical pixels reach.
QRect logicalRect(const QImage& dest)
{
    const qreal ratio = dest.devicePixelRatio();
    return QRect(0, 0, static_cast<int>(std::ceil(dest.width() / ratio)),
                 static_cast<int>(std::ceil(dest.height() / ratio)));
}

// The part of source that lies inside the picture bitmapId, and the logical rectangle it covers
// when source's top-left corner lands at target. Empty when nothing of it is drawn. Asks only the
// picture's size, so at a ratio other than 1 the 1x picture is not decoded.
struct VisiblePart {
    QRect from;
    QRect to;
};

VisiblePart visiblePart(ArtCache& art, int bitmapId, const QRect& source, QPoint target)
{
    const QRect from = source & QRect(QPoint(0, 0), art.pictureSize(bitmapId));
    if (from.isEmpty()) return {};
    return {from, QRect(target + (from.topLeft() - source.topLeft()), from.size())};
}

}  // namespace

void placePicture(QImage& dest, ArtCache& art, int bitmapId, const QRect& source, QPoint target, const QRect& clip)
{
    const VisiblePart part = visiblePart(art, bitmapId, source, target);
    if (part.from.isEmpty()) return;
    const qreal ratio = dest.devicePixelRatio();
    const QRect device = toDevice(part.to, ratio);
    const QRect onDest = device & toDevice(clip, ratio) & dest.rect();
    if (onDest.isEmpty()) return;
    // At ratio 1 the picture itself has the device size: copied from as it is, no piece is made.
    const QImage* piece = nullptr;
    QPoint pieceAt = device.topLeft() - part.from.topLeft();
    if (ratio == 1.0) {
        piece = art.picture(bitmapId);
    } else {
        piece = art.piece(bitmapId, part.from, device.size());
        pieceAt = device.topLeft();
    }
    if (piece == nullptr) return;
    copyImageRect(dest, onDest.topLeft(), *piece, onDest.translated(-pieceAt));
}

void placePicture(QPainter& dest, ArtCache& art, int bitmapId, const QRect& source, QPoint target)
{
    QPaintDevice* device = dest.device();
    const qreal ratio = device != nullptr ? device->devicePixelRatio() : 1.0;
    if (ratio == 1.0) {
        copyPictureRect(dest, art.picture(bitmapId), source, target);
        return;
    }
    // The renderers' painters carry no clip; one that does is honoured through the painter itself.
    if (device->devType() == QInternal::Image && !dest.hasClipping()) {
        auto* image = static_cast<QImage*>(device);
        if (image->isDetached() && takesOpaqueWords(*image)) {
            placePicture(*image, art, bitmapId, source, target, logicalRect(*image));
            return;
        }
    }
    const VisiblePart part = visiblePart(art, bitmapId, source, target);
    if (part.from.isEmpty()) return;
    const QRect deviceRect = toDevice(part.to, ratio);
    const QImage* piece = art.piece(bitmapId, part.from, deviceRect.size());
    if (piece == nullptr) return;
    const QPainter::CompositionMode previous = dest.compositionMode();
    dest.setCompositionMode(QPainter::CompositionMode_Source);
    dest.drawImage(
        QRectF(deviceRect.x() / ratio, deviceRect.y() / ratio, deviceRect.width() / ratio, deviceRect.height() / ratio),
        *piece);
    dest.setCompositionMode(previous);
}

void copyLogicalRect(QImage& dest, QPoint target, const QImage& source, const QRect& rect)
{
    const qreal ratio = dest.devicePixelRatio();
    if (ratio == 1.0) {
        copyImageRect(dest, target, source, rect);
        return;
    }
    copyImageRect(dest, QPoint(toDevice(target.x(), ratio), toDevice(target.y(), ratio)), source,
                  toDevice(rect, ratio));
}

}  // namespace klotzfall::render
