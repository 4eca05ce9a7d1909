#include "render/ImageCopy.h"

#include <cstring>

bool TakesOpaqueWords(const QImage& image)
{
    const QImage::Format format = image.format();
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

QImage* DirectImage(QPainter& painter)
{
    QPaintDevice* device = painter.device();
    if (device == nullptr || device->devType() != QInternal::Image) return nullptr;
    if (painter.hasClipping() || !painter.worldTransform().isIdentity() || painter.opacity() < 1.0) return nullptr;
    auto* image = static_cast<QImage*>(device);
    // Writing into a shared buffer would detach it away from the painter's.
    if (!TakesOpaqueWords(*image) || !image->isDetached()) return nullptr;
    return image;
}

void CopyImageRect(QImage& dest, QPoint target, const QImage& picture, const QRect& source)
{
    QRect from = source & picture.rect();
    if (from.isEmpty()) return;
    QPoint to = target + (from.topLeft() - source.topLeft());
    const QRect onDest = QRect(to, from.size()) & dest.rect();
    if (onDest.isEmpty()) return;
    from = QRect(from.topLeft() + (onDest.topLeft() - to), onDest.size());
    to = onDest.topLeft();

    if (picture.format() != QImage::Format_RGB32 || !TakesOpaqueWords(dest)) {
        QPainter p(&dest);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(to, picture, from);
        return;
    }

    constexpr int kWordBytes = 4;
    const qsizetype destStride = dest.bytesPerLine();
    const qsizetype sourceStride = picture.bytesPerLine();
    uchar* out = dest.bits() + to.y() * destStride + to.x() * kWordBytes;
    const uchar* in = picture.constBits() + from.y() * sourceStride + from.x() * kWordBytes;
    const std::size_t rowBytes = static_cast<std::size_t>(from.width()) * kWordBytes;
    for (int row = 0; row < from.height(); ++row, out += destStride, in += sourceStride) std::memcpy(out, in, rowBytes);
}
