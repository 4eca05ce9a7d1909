// The texts of the Qt-free tables as the player reads them: translated in the context the table
// marks them in (catalogue/Translatable.h).
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <string_view>

namespace klotzfall::shell {

// A menu text of catalogue/Looks.h, catalogue/Choices.h or catalogue/MenuCommands.h.
inline QString menuText(std::string_view text)
{
    return QCoreApplication::translate("Menu", QByteArray(text.data(), qsizetype(text.size())).constData());
}

// An action's name or help words of control/Bindings.h.
inline QString bindingText(std::string_view text)
{
    return QCoreApplication::translate("Bindings", QByteArray(text.data(), qsizetype(text.size())).constData());
}

}  // namespace klotzfall::shell
