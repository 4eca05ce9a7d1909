#include "render/OffscreenBuffer.h"

namespace klotzfall::render {

using namespace game;

OffscreenBuffer::OffscreenBuffer() : image(makeWindowImage(Qt::black)) {}

QImage makeWindowImage(QColor fill)
{
    QImage image(kViewWidth, kViewHeight, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

}  // namespace klotzfall::render
