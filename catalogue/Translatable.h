// Marks a text of a table as one to translate, without Qt: the mark leaves the text as it is, and
// lupdate finds it by the macro's name. The shell translates the text where it shows it, in the
// mark's context ("Menu", "Bindings").
#pragma once

// Spelled exactly as Qt spells it, so that a file that also includes Qt redefines it identically.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
