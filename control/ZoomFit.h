// Which size of the view a screen has room for: the sizes of catalogue/Choices.h, and below 100 % the
// fitted sizes a screen too small for the game as designed gets. Plain numbers, so the rule is
// tested without a screen.
#pragma once

#include "catalogue/Choices.h"
#include "catalogue/Layout.h"

namespace klotzfall::control {

// The room a screen leaves for the view, in logical pixels: its free area less the window's frame
// and menu line.
struct ViewRoom {
    int width = 0;
    int height = 0;
};

// Fitted sizes go down in steps of 5 % from 75 % to 25 %; the smallest is taken even where it does
// not fit, since a window must have some size.
constexpr int kLargestFittedZoom = 75;
constexpr int kSmallestFittedZoom = 25;
constexpr int kFittedZoomStep = 5;

constexpr int zoomedSide(int side, int zoom) { return side * zoom / 100; }

constexpr bool zoomFits(int zoom, ViewRoom room)
{
    return zoomedSide(game::kViewWidth, zoom) <= room.width && zoomedSide(game::kViewHeight, zoom) <= room.height;
}

// The largest fitted size with room, or the smallest.
constexpr int fittedZoom(ViewRoom room)
{
    for (int zoom = kLargestFittedZoom; zoom > kSmallestFittedZoom; zoom -= kFittedZoomStep)
        if (zoomFits(zoom, room)) return zoom;
    return kSmallestFittedZoom;
}

// Whether the screen is too small for the game at 100 %, so that Size offers the fitted size.
constexpr bool needsFittedZoom(ViewRoom room) { return !zoomFits(game::kDefaultZoom, room); }

// The size the view takes for the wanted one: the wanted size where it fits, else the largest size
// of the table below it with room, else the fitted size.
constexpr int zoomInForce(int wanted, ViewRoom room)
{
    if (zoomFits(wanted, room)) return wanted;
    int best = 0;
    for (const game::Choice& choice : game::kZoomChoices)
        if (choice.value < wanted && choice.value > best && zoomFits(choice.value, room)) best = choice.value;
    return best != 0 ? best : fittedZoom(room);
}

}  // namespace klotzfall::control
