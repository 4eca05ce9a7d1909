// The window image takes the rows of the board that changed: copied only inside the asked area, and
// only the rows that differ there reported.
#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include "render/ImageCopy.h"
#include "tests/render/SyntheticArt.h"

namespace {

QImage numbered(QSize size, int seed)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, qRgb(x, y, seed));
    return image;
}

// An area away from column 0 and row 0, as the board's is in the window: a copy that counted from
// the image's left edge, or a compare that looked at the wrong columns, shows here.
TEST(CopyChangedRows, CopiesOnlyInsideAnAreaAwayFromTheEdgeAndAnswersTheRowsThatChangedThere)
{
    const QSize size(24, 12);
    const QRect area(5, 2, 10, 8);
    struct Case {
        const char* name;
        QImage::Format destFormat;
    };
    for (const Case c : {Case{"plain words", QImage::Format_RGB32}, Case{"through a painter", QImage::Format_RGB888}}) {
        SCOPED_TRACE(c.name);
        const QImage source = numbered(size, 200);
        QImage dest = source.convertToFormat(c.destFormat);
        // Row 4 differs inside the area, row 6 only left of it, row 8 only right of it.
        dest.setPixel(area.left() + 3, 4, kUntouched);
        dest.setPixel(area.left() - 1, 6, kUntouched);
        dest.setPixel(area.right() + 1, 8, kUntouched);
        // And rows 3 and 7 differ at the area's own first and last columns.
        dest.setPixel(area.left(), 3, kUntouched);
        dest.setPixel(area.right(), 7, kUntouched);

        const QRect changed = copyChangedRows(dest, source, area);
        if (c.destFormat == QImage::Format_RGB32) {
            EXPECT_EQ(changed, QRect(area.left(), 3, area.width(), 5));
        } else {
            // Without word compares the whole area counts as changed.
            EXPECT_EQ(changed, area);
        }
        const QImage after = dest.convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(after.pixel(area.left() + 3, 4), source.pixel(area.left() + 3, 4));
        EXPECT_EQ(after.pixel(area.left(), 3), source.pixel(area.left(), 3));
        EXPECT_EQ(after.pixel(area.right(), 7), source.pixel(area.right(), 7));
        EXPECT_EQ(after.pixel(area.left() - 1, 6), kUntouched) << "left of the area stays";
        EXPECT_EQ(after.pixel(area.right() + 1, 8), kUntouched) << "right of the area stays";
    }
}

TEST(CopyChangedRows, AnswersNothingWhenTheAreaIsAlikeOrOutsideBothImages)
{
    const QImage source = numbered(QSize(24, 12), 200);
    QImage dest = source;
    dest.detach();
    dest.setPixel(2, 2, kUntouched);
    EXPECT_TRUE(copyChangedRows(dest, source, QRect(5, 0, 10, 12)).isEmpty());
    EXPECT_TRUE(copyChangedRows(dest, source, QRect(30, 0, 5, 5)).isEmpty());
    EXPECT_EQ(dest.pixel(2, 2), kUntouched);
}

}  // namespace
