// The images the view draws into: the off-screen image where board and panel are composed, and
// the window image that the widget shows.
#pragma once

#include <QColor>
#include <QImage>

#include <array>
#include <optional>

#include "catalogue/Layout.h"
#include "render/BoardShown.h"

namespace klotzfall::render {

// Owned beside the GameState and cleared at every new game.
struct OffscreenBuffer {
    QImage image;
    // The board's background with the grid over it, as last composed, and what it was made from:
    // both change only with an Options command, so a tick copies them in as one picture.
    QImage backdrop;
    qint64 backdropSource = 0;  // ArtCache::pictureKey of the background
    bool backdropGrid = false;
    // What the window image's board area shows, as last composed through this buffer; a new game's
    // buffer starts with nothing shown, so its first draw composes the whole board.
    BoardShown shown;
    // The landing shadow's colour for each tile code, the mean of its tile, and the tile strip
    // (ArtCache::pictureKey) it was taken from; none until a shadow is first drawn.
    std::array<QRgb, game::kPieceKinds + 1> shadowColours{};
    std::optional<qint64> shadowColoursKey;
    // At a device pixel ratio other than 1 the images hold that many device pixels per logical one;
    // a screen of another density gets a new buffer.
    explicit OffscreenBuffer(qreal ratio = 1.0);

    // Back to what a new buffer of the same ratio holds, in the images it has: black, nothing
    // shown. The backdrop stays, since it is remade only when its picture or grid differ.
    void clear();
};

// A window image of the view's size in the format the renderers copy into without conversion, at
// the device pixel ratio of the screen it is shown on.
QImage makeWindowImage(QColor fill, qreal ratio = 1.0);

}  // namespace klotzfall::render
