// The About box: the program's name and version, its maker, and a button to the maker's page.
#pragma once

#include <QDialog>
#include <QSize>

class QLabel;
class QPushButton;

namespace klotzfall::shell {

class AboutDialog final : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent);

    QPushButton* okButton() const { return okButton_; }
    QPushButton* moreGamesButton() const { return moreGamesButton_; }

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void onGetMoreGames();

    QSize natural_;
    QLabel* icon_;
    int iconSide_ = 0;
    QPushButton* okButton_;
    QPushButton* moreGamesButton_;
};

}  // namespace klotzfall::shell
