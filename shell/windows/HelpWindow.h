// The help page, shown in a window of its own beside the game, with its list of keys made from the
// bindings in force.
#pragma once

#include <QDialog>
#include <QString>

#include "shell/input/KeyBindings.h"

class QTextBrowser;

namespace klotzfall::shell {

class HelpWindow final : public QDialog {
    Q_OBJECT
public:
    HelpWindow(const KeyBindings& keys, QWidget* parent);

    QTextBrowser* browser() const { return browser_; }
    // Shows the page again with these keys.
    void showKeys(const KeyBindings& keys);

    void setVisible(bool visible) override;

private:
    QTextBrowser* browser_;
};

// The help page's HTML, its keys filled in: "<!--keys-->" becomes a table row per action,
// "<!--switches-->" the on/off options' lines (switchHelpLines), and "<!--key:Name-->" the keys of
// the binding stored as Name, "<!--choices:Key-->" the items of the
// choice submenu whose group is stored as Key (choiceList). The page is that of the language ("en",
// "de", ...), or the English one when there is none for it.
QString helpPage(const KeyBindings& keys, const QString& language = QStringLiteral("en"));

}  // namespace klotzfall::shell
