#include "render/OffscreenBuffer.h"

namespace klotzfall::render {

using namespace game;

OffscreenBuffer::OffscreenBuffer() : image(MakeWindowImage(Qt::black)) {}

QImage MakeWindowImage(QColor fill)
{
    QImage image(kViewWidth, kViewHeight, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

}  // namespace klotzfall::render
