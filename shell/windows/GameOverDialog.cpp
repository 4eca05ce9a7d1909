#include "shell/windows/GameOverDialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <climits>

#include "shell/windows/DialogUnits.h"
#include "shell/windows/ScreenFit.h"

namespace klotzfall::shell {

using control::BestScore;

GameOverDialog::GameOverDialog(int finalScore, BestScore best, QWidget* parent)
    : KeptDialog(parent),
      keyGate_(new BoxKeyGate(this)),
      finalScore_(finalScore),
      best_(best)
{
    // Caption and close box only: a window manager otherwise offers minimize and maximize too.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QCoreApplication::translate("GameOverDialog", "Game Over."));
    const DialogUnits du(font());
    natural_ = du.size(186, 95);
    setFixedSize(natural_);

    // Created in tab order: the OK button first, so it takes the focus when the box opens.
    okButton_ = new QPushButton(QCoreApplication::translate("GameOverDialog", "OK"), this);
    okButton_->setGeometry(du.rect(44, 60, 96, 28));
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    resultText_ = new QLabel(this);
    resultText_->setGeometry(du.rect(14, 20, 149, 11));
    resultText_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    resultText_->setTextFormat(Qt::PlainText);

    // In the space between the result and the button, which is empty for every other result.
    noteText_ = new QLabel(this);
    noteText_->setGeometry(du.rect(14, 33, 149, 24));
    noteText_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    noteText_->setTextFormat(Qt::PlainText);
    noteText_->setWordWrap(true);

    setResult(finalScore_, best_);
}

void GameOverDialog::setVisible(bool visible)
{
    if (visible) {
        fitFixedBox(*this, natural_);
        okButton_->setFocus();
        keyGate_->opened();
    } else {
        keyGate_->closed();
    }
    KeptDialog::setVisible(visible);
}

void GameOverDialog::setResult(int finalScore, BestScore best)
{
    finalScore_ = finalScore;
    best_ = best;
    resultText_->setText(resultTextFor(finalScore_, best_));
    noteText_->setText(noteTextFor(best_));
    noteText_->setVisible(!noteText_->text().isEmpty());
    // A screen reader announces a box by its title and description; the labels alone it may skip.
    setAccessibleDescription(noteText_->text().isEmpty() ? resultText_->text()
                                                         : resultText_->text() + u' ' + noteText_->text());
    okButton_->setFocus();
}

QString GameOverDialog::resultTextFor(int score, BestScore best)
{
    // Only a best that is on disk is announced as one: a waiting one may still lose to another copy's.
    // Plural forms: French says "0 point", English "1 point"; each language's translation has its own.
    // Qt fills %n only with a count of zero or more, so a negative score, which play never reaches,
    // takes the form of its size and then its sign.
    const int size = score >= 0 ? score : score == INT_MIN ? INT_MAX : -score;
    QString text = best == BestScore::Stored
                       ? QCoreApplication::translate("GameOverDialog", "New best result is %n points.", nullptr, size)
                       : QCoreApplication::translate("GameOverDialog", "You have %n points.", nullptr, size);
    if (score < 0) {
        const QString digits = QString::number(size);
        const qsizetype at = text.indexOf(digits);
        if (at >= 0) text.replace(at, digits.size(), QString::number(score));
    }
    return text;
}

QString GameOverDialog::noteTextFor(BestScore best)
{
    switch (best) {
    case BestScore::Pending:
        return QCoreApplication::translate("GameOverDialog",
                                           "Your new best will be saved when the settings file is free.");
    case BestScore::NotSaved: return QCoreApplication::translate("GameOverDialog", "Your new best could not be saved.");
    case BestScore::NotBest:
    case BestScore::Stored: break;
    }
    return {};
}

}  // namespace klotzfall::shell
