// The ids of every picture the game shows, gathered from the rows of the look tables: a tile strip
// per tile set, a picture per background and nine per colour theme. No two pictures share an id.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "catalogue/Looks.h"

namespace klotzfall::game {

inline constexpr std::size_t kBitmapCount =
    kTileSets.size() + kBackgrounds.size() + kThemes.size() * kThemePictures.size();

// Every picture id, in ascending order.
inline constexpr std::array<int, kBitmapCount> kBitmapIds = [] {
    std::array<int, kBitmapCount> ids{};
    std::size_t n = 0;
    for (const TileSet& set : kTileSets) ids[n++] = set.bitmapId;
    for (const Background& background : kBackgrounds) ids[n++] = background.bitmapId;
    for (const Theme& theme : kThemes)
        for (const auto picture : kThemePictures) ids[n++] = theme.bitmaps.*picture;
    std::sort(ids.begin(), ids.end());
    return ids;
}();

static_assert(allDistinct(kBitmapIds), "two pictures share a bitmap id");
// Picture ids name resource files; 0 stands for no picture in the drawing code.
static_assert(kBitmapIds.front() > 0, "a picture has the id 0, which means no picture");

}  // namespace klotzfall::game
