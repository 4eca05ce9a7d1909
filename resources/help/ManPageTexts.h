// The manual page's own words, in English: the section headings and the line under its name.
// Everything else on the page comes from the help page of its language; lupdate puts these into
// the translations' "Man page" context, and tools/docgen reads them from there.
#pragma once

#include <QtGlobal>

namespace klotzfall::manpage {

struct ManText {
    const char* id;  // a section's id on the help page (<h3 id="keys">), or the page's own part
    struct {
        const char* text;
        const char* comment;  // to tell the translator where it shows; the text's disambiguation too
    } source;
};

inline constexpr ManText kManTexts[] = {
    {"summary", QT_TRANSLATE_NOOP3("Man page", "falling-blocks puzzle game", "after the name, in lower case")},
    {"manual", QT_TRANSLATE_NOOP3("Man page", "Games", "the title of the manual's section 6")},
    {"name", QT_TRANSLATE_NOOP3("Man page", "NAME", "section heading, in capitals as manual pages have it")},
    {"synopsis", QT_TRANSLATE_NOOP3("Man page", "SYNOPSIS", "section heading")},
    {"description", QT_TRANSLATE_NOOP3("Man page", "DESCRIPTION", "section heading")},
    {"options", QT_TRANSLATE_NOOP3("Man page", "OPTIONS", "section heading")},
    {"option", QT_TRANSLATE_NOOP3("Man page", "OPTION", "in the synopsis: klotzfall [OPTION]")},
    {"keys", QT_TRANSLATE_NOOP3("Man page", "KEYS", "section heading")},
    {"scoring", QT_TRANSLATE_NOOP3("Man page", "SCORING", "section heading")},
    {"files", QT_TRANSLATE_NOOP3("Man page", "FILES", "section heading")},
    {"author", QT_TRANSLATE_NOOP3("Man page", "AUTHOR", "section heading")},
};

}  // namespace klotzfall::manpage
