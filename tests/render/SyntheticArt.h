// Flat-coloured stand-ins for the catalogue, so a probed pixel tells which picture, tile or digit
// landed there. Every colour has red below 80, which keeps it apart from the grid colour.
#pragma once

#include <QImage>
#include <QRgb>

#include "game/Types.h"
#include "render/ArtCatalogue.h"

using namespace klotzfall::game;
using namespace klotzfall::render;

// The highest cell code a settled block carries: a piece of kind k settles as k + 1.
constexpr CellCode kHighestBlockCode = kPieceKinds;

QRgb tileColor(int tilesetId, int v);
QRgb digitColor(int stripId, int d);
QRgb flatColor(int bitmapId);

// A tile strip of ten flat tiles, trimmed to width pixels.
QImage syntheticTileStrip(int tilesetId, int width = 200);

// Puts a stand-in of the right size for every catalogue entry into art.
void fillSyntheticArt(ArtCache& art);

constexpr QRgb kGridRgb = qRgb(164, 97, 43);
constexpr QRgb kUntouched = qRgb(255, 0, 255);
