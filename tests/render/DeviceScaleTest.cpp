// Placing a picture through a painter at a device ratio other than 1 where the painter cannot be
// bypassed: it must cover the same device pixels as the plain copy into an image does.
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRect>

#include <gtest/gtest.h>

#include <optional>

#include "render/ArtCatalogue.h"
#include "render/DeviceScale.h"
#include "tests/render/SyntheticArt.h"

namespace {

constexpr int kPicture = 4711;
constexpr QSize kLogicalSize(40, 30);

// Every pixel its own colour, so a shifted or stretched copy shows.
QImage numberedPicture()
{
    QImage picture(30, 10, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(8 * x, 20 * y, 90));
    return picture;
}

// Partly outside the picture, to an odd target: the visible part's edges land between device pixels
// at a fractional ratio.
const QRect kSource(22, 3, 12, 10);
const QPoint kTarget(7, 5);

QImage expectedAt(ArtCache& art, qreal ratio, const QRect& clip)
{
    QImage image(toDevice(QRect(QPoint(0, 0), kLogicalSize), ratio).size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(kUntouched);
    placePicture(image, art, kPicture, kSource, kTarget, clip);
    return image;
}

// How a painter comes to need the painter's own drawing: a clip, a device that is no image, an
// image whose words are not the picture's.
enum class Device { ClippedImage, Pixmap, ImageOfOtherFormat };

QImage drawnThroughPainter(ArtCache& art, qreal ratio, Device device, const QRect& clip,
                           QPainter::CompositionMode& modeAfter)
{
    const QSize size = toDevice(QRect(QPoint(0, 0), kLogicalSize), ratio).size();
    const auto draw = [&](QPaintDevice& target) {
        QPainter painter(&target);
        if (device == Device::ClippedImage) painter.setClipRect(clip);
        placePicture(painter, art, kPicture, kSource, kTarget);
        modeAfter = painter.compositionMode();
    };
    if (device == Device::Pixmap) {
        QPixmap pixmap(size);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(QColor(kUntouched));
        draw(pixmap);
        return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    }
    QImage image(size, device == Device::ImageOfOtherFormat ? QImage::Format_RGB888 : QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(kUntouched);
    draw(image);
    return image.convertToFormat(QImage::Format_RGB32);
}

TEST(PlacePictureThroughAPainter, CoversTheDevicePixelsOfThePlainCopyAtADenseRatio)
{
    struct Case {
        const char* name;
        Device device;
    };
    const QRect whole(QPoint(0, 0), kLogicalSize);
    const QRect leftPart(0, 0, 12, 30);
    for (const qreal ratio : {2.0, 1.5}) {
        for (const Case c : {Case{"clipped image", Device::ClippedImage}, Case{"pixmap", Device::Pixmap},
                             Case{"RGB888 image", Device::ImageOfOtherFormat}}) {
            SCOPED_TRACE(testing::Message() << c.name << " at ratio " << ratio);
            ArtCache art;
            art.insert(kPicture, numberedPicture());
            art.useRatio(ratio);
            const QRect clip = c.device == Device::ClippedImage ? leftPart : whole;
            QPainter::CompositionMode modeAfter = QPainter::CompositionMode_Clear;
            const QImage drawn = drawnThroughPainter(art, ratio, c.device, clip, modeAfter);
            const QImage expected = expectedAt(art, ratio, clip);
            ASSERT_EQ(drawn.size(), expected.size());
            int differing = 0;
            std::optional<QPoint> first;
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x)
                    if (drawn.pixel(x, y) != expected.pixel(x, y)) {
                        ++differing;
                        if (!first) first = QPoint(x, y);
                    }
            EXPECT_EQ(differing, 0) << "first at device " << first.value_or(QPoint()).x() << ","
                                    << first.value_or(QPoint()).y();
            EXPECT_NE(expected.pixel(toDevice(kTarget.x(), ratio), toDevice(kTarget.y(), ratio)), kUntouched)
                << "the picture is placed at all";
            EXPECT_EQ(modeAfter, QPainter::CompositionMode_SourceOver) << "the painter's mode is left as it was";
        }
    }
}

}  // namespace
