#include "shell/GameOverDialog.h"

#include <QLabel>
#include <QPushButton>

#include "shell/DialogUnits.h"

namespace klotzfall::shell {

GameOverDialog::GameOverDialog(int finalScore, bool isNewBest, QWidget* parent)
    : QDialog(parent),
      finalScore_(finalScore),
      isNewBest_(isNewBest)
{
    // Caption and close box only: a window manager otherwise offers minimize and maximize too.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Game Over."));
    const DialogUnits du(font());
    setFixedSize(du.size(186, 95));

    // Created in tab order: the OK button first, so it takes the focus when the box opens.
    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setGeometry(du.rect(44, 60, 96, 28));
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    resultText_ = new QLabel(this);
    resultText_->setGeometry(du.rect(14, 20, 149, 11));
    resultText_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    resultText_->setTextFormat(Qt::PlainText);

    setResult(finalScore_, isNewBest_);
}

void GameOverDialog::setResult(int finalScore, bool isNewBest)
{
    finalScore_ = finalScore;
    isNewBest_ = isNewBest;
    resultText_->setText(resultTextFor(finalScore_, isNewBest_));
    // A screen reader announces a box by its title and description; the label alone it may skip.
    setAccessibleDescription(resultText_->text());
    okButton_->setFocus();
}

QString GameOverDialog::resultTextFor(int score, bool isNewBest)
{
    return isNewBest ? QStringLiteral("New best result is %1 points.").arg(score)
                     : QStringLiteral("You have %1 points.").arg(score);
}

}  // namespace klotzfall::shell
