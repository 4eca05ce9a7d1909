// How KeyBindings read in a failing assertion: each binding's stored key with its keys as
// [Controls] keeps them and its controller buttons, where GoogleTest would dump the object's bytes.
#pragma once

#include <ostream>

#include "control/Bindings.h"
#include "shell/input/KeyBindings.h"

namespace klotzfall::shell {

inline void PrintTo(const KeyBindings& bindings, std::ostream* out)
{
    *out << "{";
    const char* separator = "";
    for (const control::Binding& binding : control::kBindings) {
        *out << separator << binding.storeKey << " " << keysText(bindings.keys(binding)).toStdString();
        const QStringList& buttons = bindings.padButtons(binding);
        if (!buttons.isEmpty()) *out << " pad " << buttons.join(QLatin1Char(',')).toStdString();
        separator = "; ";
    }
    *out << "}";
}

}  // namespace klotzfall::shell
