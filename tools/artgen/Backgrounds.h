// The board backgrounds, 300 x 500, drawn full strength and then dimmed so pieces stand out.
#pragma once

#include <QImage>

#include "catalogue/Looks.h"

namespace klotzfall::artgen {

constexpr int kBoardWidth = 300;
constexpr int kBoardHeight = 500;

// The picture of a row of game::kBackgrounds; a null image when Backgrounds.cpp has no drawing for
// it. Scale 2 draws the same picture at twice the size with twice the detail.
QImage makeBackground(const game::Background& background, int scale = 1);

}  // namespace klotzfall::artgen
