/*
 * Builds the translated words and HTML that tell a player which keys and buttons do what. Key
 * bindings become rows in helpKeyRows, which asks helpKeys for the keys of each binding;
 * helpKeyCell then joins a row into one text through helpKeyText. Apart from that,
 * withSwitchHelpLines fills a page's list of on/off options, and choiceList words a menu's choices
 * as a phrase. Texts are translated afresh on each call, so they follow the translator installed
 * at that moment.
 */
#include "shell/windows/HelpKeys.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include "shell/windows/TableText.h"

namespace klotzfall::shell {

using namespace control;

// The %1 stays in the returned pattern, so a translation can put the direction before or after its
// word for the arrow.
QString arrowKeyPattern() { return QCoreApplication::translate("HelpWindow", "%1 arrow"); }
QString arrowKeyText(const QString& name) { return arrowKeyPattern().arg(name); }
QString arrowDirection(Qt::Key key)
{
    // The help's own words, not Qt's key names: a language writes the direction after its word for
    // the arrow in lower case ("Flèche gauche"), where Qt's name stands alone ("Gauche").
    switch (key) {
    case Qt::Key_Left: return QCoreApplication::translate("HelpWindow", "Left", "arrow key, for %1 of \"%1 arrow\"");
    case Qt::Key_Right: return QCoreApplication::translate("HelpWindow", "Right", "arrow key, for %1 of \"%1 arrow\"");
    case Qt::Key_Up: return QCoreApplication::translate("HelpWindow", "Up", "arrow key, for %1 of \"%1 arrow\"");
    case Qt::Key_Down: return QCoreApplication::translate("HelpWindow", "Down", "arrow key, for %1 of \"%1 arrow\"");
    default: return QKeySequence(key).toString(QKeySequence::NativeText);
    }
}
QString keyAlternative() { return QCoreApplication::translate("HelpWindow", " or "); }
QString groupSeparator() { return QCoreApplication::translate("HelpWindow", ", "); }
QString heldText() { return QCoreApplication::translate("HelpWindow", " (hold)"); }
QString buttonAlternative(const QString& button)
{
    return QCoreApplication::translate("HelpWindow", ", or %1").arg(button);
}

// The third argument tells the translator this comma from groupSeparator's, so a language may word
// the two differently.
QString choiceSeparator() { return QCoreApplication::translate("HelpWindow", ", ", "between choices"); }
QString lastChoiceSeparator() { return QCoreApplication::translate("HelpWindow", " or ", "before the last choice"); }

QString choiceList(const ChoiceMenu& menu)
{
    QStringList texts;
    for (const MenuItem& item : menu.items) {
        // The mnemonic is the menu's, not the page's; "Green " keeps its space in the menu only.
        texts << menuText(item.menuText).remove(QLatin1Char('&')).trimmed();
    }
    // No item gives an empty text and a single one stands alone; takeLast below needs a list that
    // is not empty.
    if (texts.size() < 2) return texts.join(QString());
    const QString last = texts.takeLast();
    // Items A, B and C give "A, B or C"; A and B give "A or B", as the join of one text adds no
    // separator.
    return texts.join(choiceSeparator()) + lastChoiceSeparator() + last;
}

namespace {

// Plain text as HTML, but for the key placeholders in it, which the page fills in later.
QString escapedButKeys(const QString& text)
{
    static const QRegularExpression keyMark(QStringLiteral("<!--key:[A-Za-z]+-->"));
    QString html;
    qsizetype at = 0;
    for (const QRegularExpressionMatch& mark : keyMark.globalMatch(text)) {
        // Escapes what lies between the previous mark and this one, then copies the mark
        // unchanged. A 14-character mark at 4 has characters 0 to 3 escaped before it, and the
        // next stretch starts at 18.
        html += text.mid(at, mark.capturedStart() - at).toHtmlEscaped() + mark.captured();
        at = mark.capturedEnd();
    }
    return html + text.mid(at).toHtmlEscaped();
}

}  // namespace

QString switchHelpLines()
{
    QStringList lines;
    for (const game::SwitchSetting& setting : game::kSwitches) {
        // translate reads up to a terminating null, so helpWords must point at text that ends in
        // one.
        const QString words = QCoreApplication::translate("Help", setting.helpWords.data());
        lines << QStringLiteral("<li>") +
                     QCoreApplication::translate("HelpWindow", "<b>%1</b>: %2", "an on/off option's line of the list")
                         .arg(menuText(setting.menuText).remove(QLatin1Char('&')).toHtmlEscaped(),
                              escapedButKeys(words)) +
                     QStringLiteral("</li>");
    }
    return lines.join(QLatin1Char('\n'));
}

// The inserted lines can carry key placeholders, so this must run before the page's keys are
// filled in.
QString withSwitchHelpLines(QString page) { return page.replace(QStringLiteral("<!--switches-->"), switchHelpLines()); }

QList<HelpKey> helpKeys(const KeyBindings& keys, const Binding& binding)
{
    QList<HelpKey> shown;
    for (const QKeySequence& sequence : keys.keys(binding)) {
        const Qt::Key key = sequence[0].key();
        const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
        const QString whole = sequence.toString(QKeySequence::NativeText);
        if (!arrow) {
            shown.append({whole, false, {}});
            continue;
        }
        // The modifiers stand before the arrow's words: "Ctrl+Flèche gauche".
        const QString alone = QKeySequence(key).toString(QKeySequence::NativeText);
        // Cutting the bare key's name off the end leaves the modifiers: "Ctrl+Left" less "Left"
        // gives "Ctrl+", and a bare arrow gives an empty text.
        shown.append({arrowDirection(key), true, whole.endsWith(alone) ? whole.chopped(alone.size()) : QString()});
    }
    return shown;
}

QList<HelpKeyRow> helpKeyRows(const KeyBindings& keys)
{
    QList<HelpKeyRow> rows;
    for (auto first = kBindings.begin(); first != kBindings.end();) {
        HelpKeyRow row;
        auto binding = first;
        // Only neighbours in kBindings with the same helpText share a row, so their order there
        // matters. The first binding always matches itself, so the outer loop moves on each time.
        for (; binding != kBindings.end() && binding->helpText == first->helpText; ++binding)
            row.groups.append({helpKeys(keys, *binding), binding->actsWhileHeld});
        // The button comes from the first binding of the run; those of later ones are not looked
        // at.
        if (!first->helpButton.empty()) row.button = bindingText(first->helpButton);
        row.text = bindingText(first->helpText);
        rows.append(row);
        first = binding;
    }
    return rows;
}

QString helpKeyText(const QList<HelpKey>& keys)
{
    // An action may have no key by default; the page says where the player gives it one.
    if (keys.isEmpty()) return QCoreApplication::translate("HelpWindow", "No key yet (Options > Controls)");
    QStringList names;
    for (const HelpKey& key : keys) names << (key.arrow ? key.modifiers + arrowKeyText(key.name) : key.name);
    return names.join(keyAlternative());
}

// Keys Left and A in a held group, then Space, with a button worded Pad, read "Left arrow or A
// (hold), Space, or Pad".
QString helpKeyCell(const HelpKeyRow& row)
{
    QStringList groups;
    for (const HelpKeyGroup& group : row.groups)
        groups << helpKeyText(group.keys) + (group.held ? heldText() : QString());
    QString cell = groups.join(groupSeparator());
    if (!row.button.isEmpty()) cell += buttonAlternative(row.button);
    return cell;
}

}  // namespace klotzfall::shell
