// The colour themes: the nine side-panel and pause pictures each supplies, all drawn from the
// palette of its row in game::kThemes and cut from the same panel background so the panel reads
// as one piece.
#pragma once

#include <QImage>
#include <QString>

#include "catalogue/Looks.h"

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

// Scale 2 draws the same picture at twice the size with twice the detail. words are what a picture
// with words says (see PictureWords.h); the others do not read them.
QImage makeThemePicture(const game::ThemePalette& palette, ThemePicture picture, int scale, const QString& words);

// The pixel size the words are set at: the picture's own, or for a picture that allows it the
// largest smaller one at which every line fits at 1x and 2x; 0 when they fit at none, or the
// picture carries no words.
int wordPixelSize(ThemePicture picture, const QString& words);

// Why words do not fit the picture at any size it takes (too many lines, or a line whose ink
// leaves the room the English words keep, at 1x or 2x); empty when they fit.
QString wordFitProblem(ThemePicture picture, const QString& words);

}  // namespace klotzfall::artgen
