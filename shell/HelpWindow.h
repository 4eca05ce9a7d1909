// The help page, shown in a window of its own beside the game.
#pragma once

#include <QDialog>

class QTextBrowser;

namespace klotzfall::shell {

class HelpWindow final : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent);

    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};

}  // namespace klotzfall::shell
