// The licence's text for the About box: the LICENSE file shipped with the program, shown in a
// window of its own; where the file cannot be found, a short note of where the licence is published.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;

namespace klotzfall::shell {

// Where the LICENSE file may be, most likely first: beside the program (the Windows folder, the
// build tree), in the documentation folder reached from the program's folder (an installed tree
// moved elsewhere), and in the one the build was configured to install to.
QStringList licenceFilePaths();

// The text of the first readable file of paths. Without one, a note naming where the licence is
// published, and a warning in the log.
QString licenceText(const QStringList& paths);

class LicenceWindow final : public QDialog {
    Q_OBJECT
public:
    // Reads the licence from the first readable file of paths.
    LicenceWindow(const QStringList& paths, QWidget* parent);

    QPlainTextEdit* textView() const { return text_; }
    QPushButton* closeButton() const { return closeButton_; }

    void setVisible(bool visible) override;

private:
    QPlainTextEdit* text_;
    QPushButton* closeButton_;
};

}  // namespace klotzfall::shell
