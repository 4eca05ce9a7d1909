// The help page's list of keys as data: one row per line of the list, made from the bindings in
// force. The help window writes the rows as HTML, the manual pages' generator as troff, so both
// list the same keys in the same words.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "catalogue/MenuCommands.h"
#include "shell/input/KeyBindings.h"

namespace klotzfall::shell {

struct HelpKey {
    QString name;  // as QKeySequence::NativeText names it; an arrow's direction in the help's words
    bool arrow = false;
    QString modifiers;  // before an arrow's words, as Qt names them: "Ctrl+"
};

// The keys of one binding.
struct HelpKeyGroup {
    QList<HelpKey> keys;
    bool held = false;  // the action lasts while the key is held
};

// One line of the list: neighbouring bindings with the same words.
struct HelpKeyRow {
    QList<HelpKeyGroup> groups;
    QString button;  // the panel button that does the same, or empty
    QString text;    // what the keys do
};

QList<HelpKeyRow> helpKeyRows(const KeyBindings& keys);
QList<HelpKey> helpKeys(const KeyBindings& keys, const control::Binding& binding);

// The words the list puts between and after the keys, in the language of the translators installed.
QString arrowKeyPattern();  // an arrow key's name in place of %1: "%1 arrow"
QString arrowKeyText(const QString& name);
QString arrowDirection(Qt::Key key);               // the direction in place of %1: "Left"
QString keyAlternative();                          // between the keys of one binding
QString groupSeparator();                          // between the bindings of one row
QString heldText();                                // after a binding that acts while held
QString buttonAlternative(const QString& button);  // after the keys, when a button does the same

// The items of a choice submenu as the help page lists them, for "<!--choices:Key-->" by the
// group's store key: their texts as the menu shows them, "Orange, Blue or Green".
QString choiceList(const control::ChoiceMenu& menu);
QString choiceSeparator();      // between two items of the list
QString lastChoiceSeparator();  // before its last item

// The on/off options' lines of the help page's Options list, for "<!--switches-->": one HTML list
// item per row of kSwitches, in their order, the menu text in bold and then the switch's help
// words. A "<!--key:Name-->" in the words is kept for the page's keys to fill in.
QString switchHelpLines();
// The page with its "<!--switches-->" replaced by switchHelpLines().
QString withSwitchHelpLines(QString page);

// The keys as a player reads them ("P or Pause", "Left arrow"), plain text.
QString helpKeyText(const QList<HelpKey>& keys);
// A row's first cell, plain text: "N or Ctrl+N, or the New Game button".
QString helpKeyCell(const HelpKeyRow& row);

}  // namespace klotzfall::shell
