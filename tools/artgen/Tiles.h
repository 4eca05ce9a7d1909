// The nine tile strips: 200 x 20, tile 0 the wall and floor, tiles 1 to 8 the piece colours,
// tile 9 a plain filler that the game never shows.
#pragma once

#include <QImage>

namespace klotzfall::artgen {

enum class TileSet { Classic, Primitival, Childs, Flowers, Snow, Grass, FreshFlowers, Grey, Colors };

constexpr int kTileSize = 20;
constexpr int kTilesPerStrip = 10;

// Scale 2 draws the same strip at twice the size with twice the detail.
QImage makeTileStrip(TileSet set, int scale = 1);

}  // namespace klotzfall::artgen
