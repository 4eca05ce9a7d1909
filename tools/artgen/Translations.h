// One language's words for the pictures, read from its Qt Linguist file (the "Picture" context of
// translations/klotzfall_<code>.ts). The generator refuses to guess: a word the file does not
// translate, or leaves unfinished, stops the run with a message naming it.
#pragma once

#include <QString>

#include <map>

#include "tools/artgen/Themes.h"

namespace klotzfall::artgen {

struct LanguageWords {
    std::map<ThemePicture, QString> words;  // every picture of kPictureWords, when error is empty
    QString error;                          // what is wrong with the file, for the run's message
};

// Reads path (through the reader of tools/docgen/TsFile.h) and gives the translation of each of
// kPictureWords. Messages marked vanished or obsolete count as absent; other contexts are not read.
LanguageWords readPictureWords(const QString& path);

}  // namespace klotzfall::artgen
