// The key bindings in force, as Qt key sequences: built from the rows of control/Bindings.h and
// read by the view's key handlers, the menus and the help page.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <Qt>
#include <array>
#include <string_view>

#include "control/Bindings.h"

class QAction;

namespace klotzfall::shell {

class KeyBindings {
public:
    // Every binding with its default keys.
    KeyBindings();

    // The keys of a row of control::kBindings, in order.
    const QList<QKeySequence>& keys(const control::Binding& binding) const;
    // Gives a binding the keys of a text in the form of its default. A key Qt cannot read is left
    // out; a text with no key left counts as absent, and the default keys stay.
    void setKeys(const control::Binding& binding, std::string_view text);

    // The piece key for a key code and the modifiers held, or Other.
    control::GameKey gameKeyFor(int qtKey, Qt::KeyboardModifiers modifiers) const;
    // Whether an auto-repeat of a held piece key acts again.
    bool repeats(control::GameKey key) const;

    // A menu item's text, followed after a tab by a key of the binding that runs its command.
    QString menuText(const control::MenuItem& item) const;
    // Gives a menu action the keys and the repeat of the binding that runs its command, if any.
    void bindAction(QAction& action, int commandId) const;

private:
    std::array<QList<QKeySequence>, control::kBindings.size()> keys_;
};

}  // namespace klotzfall::shell
