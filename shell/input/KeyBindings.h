// The key bindings in force, as Qt key sequences: built from the rows of control/Bindings.h and
// read by the view's key handlers, the menus and the help page.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QStringList>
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
    // Gives a binding exactly these keys, none included.
    void setKeys(const control::Binding& binding, QList<QKeySequence> sequences);
    // The controller buttons of a row by SDL's names, in order, and the same given anew.
    const QStringList& padButtons(const control::Binding& binding) const;
    void setPadButtons(const control::Binding& binding, QStringList buttons);

    // Why sequence cannot become a key of binding beside the keys the other rows have, as a line
    // the Controls dialog shows; empty when it can. The dialog and a hand-edited [Controls] both
    // follow it, so that the file never holds to a key the dialog would refuse.
    QString refusal(const control::Binding& binding, const QKeySequence& sequence) const;

    // The row that has exactly this key, or null.
    const control::Binding* bindingOfKey(const QKeySequence& sequence) const;
    // The row that has this controller button, or null.
    const control::Binding* bindingOfPadButton(const QString& button) const;

    // The piece key for a key code and the modifiers held, or Other.
    control::GameKey gameKeyFor(int qtKey, Qt::KeyboardModifiers modifiers) const;
    // The held piece key that a release of this key code ends, whatever the modifiers are by then,
    // or Other.
    control::GameKey releasedGameKey(int qtKey) const;
    // Whether an auto-repeat of a held piece key acts again.
    bool repeats(control::GameKey key) const;

    // A menu item's text, followed after a tab by a key of the binding that runs its command.
    QString menuText(const control::MenuItem& item) const;
    // Gives a menu action the keys and the repeat of the binding that runs its command, if any.
    void bindAction(QAction& action, int commandId) const;

    bool operator==(const KeyBindings&) const = default;

private:
    std::array<QList<QKeySequence>, control::kBindings.size()> keys_;
    std::array<QStringList, control::kBindings.size()> padButtons_;
};

// The desktop's key that opens the menu bar, beside Alt and a title's letter; no binding may take it.
inline constexpr Qt::Key kMenuBarKey = Qt::Key_F10;

// A row's keys as [Controls] keeps them: PortableText, separated by control::kKeySeparator.
QString keysText(const QList<QKeySequence>& sequences);
// Why a key cannot be bound whatever the other rows have (it holds Alt, or is kMenuBarKey, which
// belong to the menu bar; it is Escape, which leaves a key field; or it is a modifier alone, which
// never reaches an action), or an empty text when it can.
QString keyRefusal(const QKeySequence& sequence);
// Whether a key only modifies others (Shift, Ctrl, Alt, Meta and the like): alone it is no key.
bool isModifierKey(int qtKey);

}  // namespace klotzfall::shell
