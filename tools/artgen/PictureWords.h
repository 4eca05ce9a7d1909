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
    //: The new-game button, in capitals. Bold 26 px on a 145 x 45 plate: about 125 pixels of room.
    PictureWord{ThemePicture::NewButton, QT_TRANSLATE_NOOP("Picture", "NEW")},
    //: The pause button, in capitals. Bold 26 px on a 145 x 45 plate: about 125 pixels of room.
    PictureWord{ThemePicture::PauseButton, QT_TRANSLATE_NOOP("Picture", "PAUSE")},
    //: The caption above the best score. Bold 20 px in 150 x 40: about 142 pixels of room.
    PictureWord{ThemePicture::BestLabel, QT_TRANSLATE_NOOP("Picture", "Best result:")},
    //: The banner that opens the maker's page: two lines (break them with a new line), bold 25 px, about 149 pixels each.
    PictureWord{ThemePicture::Banner, QT_TRANSLATE_NOOP("Picture", "Get more\ngames!")},
    //: The caption beside the next piece, in capitals. Bold 26 px in 100 x 60: about 92 pixels of room; a longer word is set smaller, down to 14 px.
    PictureWord{ThemePicture::NextLabel, QT_TRANSLATE_NOOP("Picture", "NEXT")},
    //: The word on the pause picture, in capitals. Bold 40 px: about 190 pixels of room.
    PictureWord{ThemePicture::PauseOverlay, QT_TRANSLATE_NOOP("Picture", "PAUSED")},
};

// Whether the picture carries words, and its English words (empty when it carries none).
bool hasWords(ThemePicture picture);
QString englishWords(ThemePicture picture);

}  // namespace klotzfall::artgen
