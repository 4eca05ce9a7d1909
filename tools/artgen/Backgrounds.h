// The four board backgrounds, 300 x 500, drawn full strength and then dimmed so pieces stand out.
#pragma once

#include <QImage>

namespace klotzfall::artgen {

enum class Background { Klotzfall, Lizard, Flowers, Flower };

constexpr int kBoardWidth = 300;
constexpr int kBoardHeight = 500;

// Scale 2 draws the same picture at twice the size with twice the detail.
QImage makeBackground(Background which, int scale = 1);

}  // namespace klotzfall::artgen
