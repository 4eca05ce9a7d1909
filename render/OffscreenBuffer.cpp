/*
 * Makes the black image the view is composed in, and blanks it together with the record of what it
 * shows, so the two agree.
 */
#include "render/OffscreenBuffer.h"

#include "render/DeviceScale.h"

namespace klotzfall::render {

using namespace game;

OffscreenBuffer::OffscreenBuffer(qreal ratio) : image(makeWindowImage(Qt::black, ratio)) {}

void OffscreenBuffer::clear()
{
    image.fill(Qt::black);
    shown = BoardShown{};
}

QImage makeWindowImage(QColor fill, qreal ratio)
{
    if (ratio == 1.0) {
        QImage image(kViewWidth, kViewHeight, QImage::Format_RGB32);
        image.fill(fill);
        return image;
    }
    QImage image(toDevice(kViewWidth, ratio), toDevice(kViewHeight, ratio), QImage::Format_RGB32);
    // A painter on the image now takes logical coordinates, though its width stays in device
    // pixels.
    image.setDevicePixelRatio(ratio);
    image.fill(fill);
    return image;
}

}  // namespace klotzfall::render
