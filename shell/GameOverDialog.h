// The game-over box: the score of the ended game, and whether it is a new best.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace klotzfall::shell {

class GameOverDialog final : public QDialog {
    Q_OBJECT
public:
    GameOverDialog(int finalScore, bool isNewBest, QWidget* parent);

    // Shows another game's result in the same box: the view keeps one box for all its game overs,
    // so that each does not build a window, its widgets and its backing store anew.
    void setResult(int finalScore, bool isNewBest);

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
