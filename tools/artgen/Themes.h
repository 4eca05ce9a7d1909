// The colour themes: the nine side-panel and pause pictures each supplies, all drawn from the
// palette of its row in game::kThemes and cut from the same panel background so the panel reads
// as one piece.
#pragma once

#include <QImage>

#include "game/Looks.h"

namespace klotzfall::artgen {

enum class ThemePicture {
    PanelBackground,  // 200 x 500
    NewButton,        // 150 x 50
    PauseButton,      // 150 x 50
    BestLabel,        // 150 x 40
    Banner,           // 200 x 200
    DigitStrip,       // 250 x 25
    NextLabel,        // 100 x 60
    NextFrame,        // 90 x 70
    PauseOverlay,     // 300 x 300
};

// Scale 2 draws the same picture at twice the size with twice the detail.
QImage makeThemePicture(const game::ThemePalette& palette, ThemePicture picture, int scale = 1);

}  // namespace klotzfall::artgen
