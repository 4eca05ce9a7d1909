/*
 * Makes flat synthetic pictures, so that one pixel's colour tells which picture, and which tile or
 * digit in it, was drawn. Red comes from the picture's id, green from the tile or digit, and blue
 * tells tiles (7), digits (200) and other pictures (240) apart.
 */
#include "tests/render/SyntheticArt.h"

#include <QPainter>

using namespace klotzfall::render;

QRgb tileColor(int tilesetId, int v) { return qRgb(tilesetId - 100, 10 + 20 * v, 7); }
QRgb digitColor(int stripId, int d) { return qRgb(stripId - 100, 30 + 20 * d, 200); }
QRgb flatColor(int bitmapId) { return qRgb(bitmapId - 100, 160, 240); }

namespace {

QImage strip(QSize size, int cellWidth, QRgb (*color)(int, int), int id)
{
    QImage strip(size, QImage::Format_RGB32);
    QPainter p(&strip);
    // A last cell that does not fit is painted too and cut at the image edge: width 90 with cells
    // of 20 gives four whole cells and ten columns of the fifth.
    for (int i = 0; i * cellWidth < size.width(); ++i)
        p.fillRect(i * cellWidth, 0, cellWidth, size.height(), QColor(color(id, i)));
    return strip;
}

}  // namespace

QImage syntheticTileStrip(int tilesetId, int width)
{
    return strip(QSize(width, kCellSize), kCellSize, tileColor, tilesetId);
}

void fillSyntheticArt(ArtCache& art)
{
    for (const CatalogueEntry& entry : artCatalogue()) {
        const QSize size = artRoleSize(entry.role);
        if (entry.role == ArtRole::TileStrip) {
            art.insert(entry.bitmapId, strip(size, kCellSize, tileColor, entry.bitmapId));
        } else if (entry.role == ArtRole::DigitStrip) {
            art.insert(entry.bitmapId, strip(size, kDigitSize, digitColor, entry.bitmapId));
        } else {
            QImage flat(size, QImage::Format_RGB32);
            flat.fill(flatColor(entry.bitmapId));
            art.insert(entry.bitmapId, flat);
        }
    }
}
