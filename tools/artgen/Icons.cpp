#include "tools/artgen/Icons.h"

#include "tools/artgen/Canvas.h"
#include "tools/artgen/PieceColours.h"

#include <algorithm>
#include <array>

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

}  // namespace klotzfall::artgen
