// The eight saturated piece colours shared by the Classic and Colors tiles, the banner and the
// icons, so a piece looks the same wherever it appears.
#pragma once

#include <QColor>

#include <array>

namespace klotzfall::artgen {

enum PieceColour { kRed, kOrange, kYellow, kGreen, kCyan, kBlue, kViolet, kMagenta };

// Apart in lightness by at least 16 grey levels under both common luma weightings, so the
// pieces stay distinct in greyscale and for colour-blind players.
inline const std::array<QColor, 8> kPieceColours = {
    QColor(226, 46, 46),  QColor(250, 140, 20), QColor(250, 225, 40), QColor(37, 176, 56),
    QColor(72, 221, 234), QColor(22, 45, 158),  QColor(112, 40, 180), QColor(225, 81, 200),
};

}  // namespace klotzfall::artgen
