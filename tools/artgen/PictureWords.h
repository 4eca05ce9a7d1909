// The words drawn into pictures. Their English texts are the source texts of the "Picture" context
// that Qt Linguist translates in translations/klotzfall_<code>.ts; the art generator draws each
// language's pictures from its file. A "\n" parts the lines of a caption of two (the banner), and
// a translation parts its own lines with one where they read best.
#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

#include "tools/artgen/Themes.h"

namespace klotzfall::artgen {

struct PictureWord {
    ThemePicture picture;
    const char* source;  // UTF-8, as the game's source texts are
};

inline constexpr const char* kPictureContext = "Picture";

inline constexpr std::array kPictureWords = {
    PictureWord{ThemePicture::NewButton, QT_TRANSLATE_NOOP("Picture", "NEW")},
    PictureWord{ThemePicture::PauseButton, QT_TRANSLATE_NOOP("Picture", "PAUSE")},
    PictureWord{ThemePicture::BestLabel, QT_TRANSLATE_NOOP("Picture", "Best result:")},
    PictureWord{ThemePicture::Banner, QT_TRANSLATE_NOOP("Picture", "Get more\ngames!")},
    PictureWord{ThemePicture::NextLabel, QT_TRANSLATE_NOOP("Picture", "NEXT")},
    PictureWord{ThemePicture::PauseOverlay, QT_TRANSLATE_NOOP("Picture", "PAUSED")},
};

// Whether the picture carries words, and its English words (empty when it carries none).
bool hasWords(ThemePicture picture);
QString englishWords(ThemePicture picture);

}  // namespace klotzfall::artgen
