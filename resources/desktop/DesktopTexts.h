// The words of the desktop entry and the AppStream file, in English; lupdate puts them into the
// translations' "Desktop" context, and tools/docgen writes the installed files from the templates
// beside this header, with a translated line after each English one.
#pragma once

#include <QtGlobal>

namespace klotzfall::desktop {

struct DesktopText {
    const char* id;  // the template's placeholder: @id@
    struct {
        const char* text;
        const char* comment;  // to tell the translator where it shows; the text's disambiguation too
    } source;
};

inline constexpr DesktopText kDesktopTexts[] = {
    {"GenericName", QT_TRANSLATE_NOOP3("Desktop", "Falling Blocks Game", "the kind of program, in a menu")},
    {"Comment", QT_TRANSLATE_NOOP3("Desktop", "Steer falling pieces and fill rows to clear them",
                                   "one line under the name, in a menu and a software centre")},
    {"Keywords", QT_TRANSLATE_NOOP3("Desktop", "puzzle;blocks;falling;",
                                    "search words for the menu, each followed by a semicolon")},
    {"Description1", QT_TRANSLATE_NOOP3("Desktop",
                                        "Klotzfall is a single-player puzzle game. Pieces of four blocks, and now "
                                        "and then a cross of five, fall into a well. Move and turn them so that "
                                        "they fill whole rows: a full row is removed, and the pieces fall faster "
                                        "with every hundred rows.",
                                        "the software centre's description, first paragraph")},
    {"Description2", QT_TRANSLATE_NOOP3("Desktop",
                                        "Choose among ten tile sets, four backgrounds and three colour themes; the "
                                        "best score is kept between games.",
                                        "the software centre's description, second paragraph")},
};

}  // namespace klotzfall::desktop
