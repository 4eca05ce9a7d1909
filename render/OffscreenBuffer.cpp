#include "render/OffscreenBuffer.h"

OffscreenBuffer::OffscreenBuffer() : image(MakeWindowImage(Qt::black)) {}

QImage MakeWindowImage(QColor fill)
{
    QImage image(kViewWidth, kViewHeight, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}
