// The game-over box: the score of the ended game, whether it is a new best, and, for a new best
// that is not on disk yet or cannot be, a line saying so.
#pragma once

#include <QSize>
#include <QString>

#include "control/GamePlatform.h"
#include "shell/windows/BoxKeyGate.h"
#include "shell/windows/KeptDialog.h"

class QLabel;
class QPushButton;

namespace klotzfall::shell {

class GameOverDialog final : public KeptDialog {
    Q_OBJECT
public:
    GameOverDialog(int finalScore, control::BestScore best, QWidget* parent);

    // Shows another game's result in the same box: the view keeps one box for all its game overs,
    // so that each does not build a window, its widgets and its backing store anew.
    void setResult(int finalScore, control::BestScore best);

    static QString resultTextFor(int score, control::BestScore best);
    // The line under the result; empty, and not shown, for a best on disk and for no best.
    static QString noteTextFor(control::BestScore best);

    QLabel* resultText() const { return resultText_; }
    QLabel* noteText() const { return noteText_; }
    QPushButton* okButton() const { return okButton_; }

    void setVisible(bool visible) override;

private:
    // Keys held or pressed early, at the end of a game, close nothing.
    BoxKeyGate* keyGate_;
    QSize natural_;
    QLabel* resultText_;
    QLabel* noteText_;
    QPushButton* okButton_;
    int finalScore_;
    control::BestScore best_;
};

}  // namespace klotzfall::shell
