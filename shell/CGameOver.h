// The game-over box: the score of the ended game, and whether it is a new best.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace klotzfall::shell {

class CGameOver final : public QDialog {
    Q_OBJECT
public:
    CGameOver(int finalScore, bool isNewBest, QWidget* parent);

    static QString resultTextFor(int score, bool isNewBest);

    QLabel* resultText() const { return resultText_; }
    QPushButton* okButton() const { return okButton_; }

private:
    QLabel* resultText_;
    QPushButton* okButton_;
    int finalScore_;
    bool isNewBest_;
};

}  // namespace klotzfall::shell
