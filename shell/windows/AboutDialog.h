// The About box: the program's name and version, its maker, a button to the maker's page, and the
// licence's notices with a button that shows the licence.
#pragma once

#include <QDialog>
#include <QSize>
#include <QStringList>

#include "shell/windows/LicenceWindow.h"

class QLabel;
class QPushButton;

namespace klotzfall::shell {

class AboutDialog final : public QDialog {
    Q_OBJECT
public:
    // The licence is read from the first readable file of licencePaths.
    explicit AboutDialog(QWidget* parent, QStringList licencePaths = licenceFilePaths());

    QPushButton* okButton() const { return okButton_; }
    QPushButton* moreGamesButton() const { return moreGamesButton_; }
    QPushButton* licenceButton() const { return licenceButton_; }
    // The licence's window once the button has opened it, else null.
    LicenceWindow* licenceWindow() const { return licence_; }

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void onGetMoreGames();
    void onLicence();

    QSize natural_;
    QLabel* icon_;
    int iconSide_ = 0;
    QPushButton* okButton_;
    QPushButton* moreGamesButton_;
    QPushButton* licenceButton_;
    QStringList licencePaths_;
    LicenceWindow* licence_ = nullptr;
};

}  // namespace klotzfall::shell
