#include "tools/artgen/Icons.h"

#include "tools/artgen/Canvas.h"

#include <QPainterPath>

#include <array>
#include <cmath>

namespace {

struct IconCell {
    int column;
    int row;
    QColor face;
};

// A yellow T resting on a red and blue stack, on a 4 x 4 grid; legible down to 4 pixels a cell.
const std::array<IconCell, 11> kStack = {{
    {1, 0, QColor(250, 210, 40)},
    {0, 1, QColor(250, 210, 40)}, {1, 1, QColor(250, 210, 40)}, {2, 1, QColor(250, 210, 40)},
    {3, 1, QColor(60, 200, 90)},
    {0, 2, QColor(220, 50, 50)},  {3, 2, QColor(60, 200, 90)},  {2, 2, QColor(60, 200, 90)},
    {0, 3, QColor(220, 50, 50)},  {1, 3, QColor(220, 50, 50)},  {2, 3, QColor(40, 90, 215)},
}};

void drawStack(QPainter& p, const QRect& area)
{
    const int cell = area.width() / 4;
    const int bevel = std::max(1, cell / 8);
    for (const IconCell& c : kStack)
        drawBevel(p, QRect(area.left() + c.column * cell, area.top() + c.row * cell, cell, cell), c.face, bevel);
    // The last block of the blue piece is a step away, still falling.
    drawBevel(p, QRect(area.left() + 3 * cell, area.top() + 3 * cell, cell, cell), QColor(40, 90, 215), bevel);
}

QImage transparentCanvas(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace

QImage makeProgramIcon(int size)
{
    QImage image = transparentCanvas(size);
    QPainter p(&image);
    const int cell = size / 4;
    drawStack(p, QRect((size - 4 * cell) / 2, (size - 4 * cell) / 2, 4 * cell, 4 * cell));
    return image;
}

QImage makeDocumentIcon(int size)
{
    QImage image = transparentCanvas(size);
    QPainter p(&image);
    const int margin = size / 8;
    const int fold = size / 4;
    const QRect sheet(margin, 0, size - 2 * margin, size);
    p.setRenderHint(QPainter::Antialiasing, false);
    QPainterPath outline;
    outline.moveTo(sheet.left(), sheet.top());
    outline.lineTo(sheet.right() - fold, sheet.top());
    outline.lineTo(sheet.right(), sheet.top() + fold);
    outline.lineTo(sheet.right(), sheet.bottom());
    outline.lineTo(sheet.left(), sheet.bottom());
    outline.closeSubpath();
    p.setPen(QPen(QColor(90, 96, 110), 1));
    p.setBrush(QColor(250, 250, 252));
    p.drawPath(outline);
    p.setBrush(QColor(210, 214, 222));
    QPainterPath ear;
    ear.moveTo(sheet.right() - fold, sheet.top());
    ear.lineTo(sheet.right() - fold, sheet.top() + fold);
    ear.lineTo(sheet.right(), sheet.top() + fold);
    ear.closeSubpath();
    p.drawPath(ear);
    const int blocks = (size * 5 / 8) / 4 * 4;
    drawStack(p, QRect((size - blocks) / 2, size - blocks - std::max(2, size / 10), blocks, blocks));
    return image;
}
