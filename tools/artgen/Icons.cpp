#include "tools/artgen/Icons.h"

#include "tools/artgen/Canvas.h"
#include "tools/artgen/PieceColours.h"

#include <QPainterPath>

#include <array>
#include <cmath>

namespace klotzfall::artgen {

namespace {

struct IconCell {
    int column;
    int row;
    QColor face;
};

// A yellow T resting on a full stack, on a 4 x 4 grid; legible down to 4 pixels a cell.
const std::array<IconCell, 13> kStack = {{
    {1, 0, kPieceColours[kYellow]},
    {0, 1, kPieceColours[kYellow]},
    {1, 1, kPieceColours[kYellow]},
    {2, 1, kPieceColours[kYellow]},
    {3, 1, kPieceColours[kGreen]},
    {2, 2, kPieceColours[kGreen]},
    {3, 2, kPieceColours[kGreen]},
    {2, 3, kPieceColours[kGreen]},
    {0, 2, kPieceColours[kRed]},
    {0, 3, kPieceColours[kRed]},
    {1, 3, kPieceColours[kRed]},
    {1, 2, kPieceColours[kCyan]},
    {3, 3, kPieceColours[kBlue]},
}};

void drawStack(QPainter& p, const QRect& area)
{
    const int cell = area.width() / 4;
    // Below 8 pixels a cell an outline would eat the colour; the bevel alone separates blocks.
    const bool outline = cell >= 8;
    const int bevel = std::max(1, cell / 8);
    for (const IconCell& c : kStack)
        drawBevel(p, QRect(area.left() + c.column * cell, area.top() + c.row * cell, cell, cell), c.face, bevel,
                  outline);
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
    const int inset = std::max(1, size / 16);
    const int fold = size / 4;
    const QRect sheet(inset, 0, size - 2 * inset, size);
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
    QPainterPath ear;
    ear.moveTo(sheet.right() - fold, sheet.top());
    ear.lineTo(sheet.right() - fold, sheet.top() + fold);
    ear.lineTo(sheet.right(), sheet.top() + fold);
    ear.closeSubpath();
    p.setBrush(QColor(206, 210, 220));
    p.drawPath(ear);
    // The stack's top right cell is empty, which leaves room for the folded corner.
    const int blocks = (size * 3 / 4) / 4 * 4;
    drawStack(p, QRect((size - blocks) / 2, size - blocks - inset - 1, blocks, blocks));
    return image;
}

}  // namespace klotzfall::artgen
