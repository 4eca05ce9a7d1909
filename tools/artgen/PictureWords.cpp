/*
 * Finds a picture's English words by scanning kPictureWords, where the first matching entry wins.
 */
#include "tools/artgen/PictureWords.h"

#include <algorithm>

namespace klotzfall::artgen {

bool hasWords(ThemePicture picture)
{
    return std::ranges::find(kPictureWords, picture, &PictureWord::picture) != kPictureWords.end();
}

QString englishWords(ThemePicture picture)
{
    const auto found = std::ranges::find(kPictureWords, picture, &PictureWord::picture);
    // Split at "\n", the empty string still yields one line, not none.
    return found == kPictureWords.end() ? QString() : QString::fromUtf8(found->source);
}

}  // namespace klotzfall::artgen
