#include "render/DeviceScale.h"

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

}  // namespace

void placePicture(QImage& dest, ArtCache& art, int bitmapId, const QRect& source, QPoint target, const QRect& clip)
{
    const QImage* picture = art.picture(bitmapId);
    if (picture == nullptr) return;
    const QRect from = source & picture->rect();
    if (from.isEmpty()) return;
    const QPoint to = target + (from.topLeft() - source.topLeft());
    const qreal ratio = dest.devicePixelRatio();
    const QRect device = toDevice(QRect(to, from.size()), ratio);
    const QRect onDest = device & toDevice(clip, ratio) & dest.rect();
    if (onDest.isEmpty()) return;
    const QImage* piece = art.piece(bitmapId, from, device.size());
    if (piece == nullptr) return;
    copyImageRect(dest, onDest.topLeft(), *piece, onDest.translated(-device.topLeft()));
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
    const QImage* picture = art.picture(bitmapId);
    if (picture == nullptr) return;
    const QRect from = source & picture->rect();
    if (from.isEmpty()) return;
    const QRect logical(target + (from.topLeft() - source.topLeft()), from.size());
    const QImage* piece = art.piece(bitmapId, from, toDevice(logical, ratio).size());
    if (piece == nullptr) return;
    const QPainter::CompositionMode previous = dest.compositionMode();
    dest.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect deviceRect = toDevice(logical, ratio);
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
