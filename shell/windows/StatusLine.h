// The status bar under the view (Options > Show Status Bar): one line with the level, the rows
// removed, the playing time and the state, in the game's language, for the eye and the screen reader.
#pragma once

#include <QStatusBar>

#include "control/StatusFacts.h"

class QLabel;

namespace klotzfall::shell {

class StatusLine final : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent = nullptr);

    // Writes the facts into the line; the flow calls it only when they have changed.
    void showFacts(const control::StatusFacts& facts);
    // The line as the player reads it, and as the screen reader does.
    QString text() const;
    QLabel* label() const { return label_; }

    // The line's parts, in the game's language: for the eye joined by spaces, for the ear by commas.
    static QStringList parts(const control::StatusFacts& facts);

private:
    QLabel* label_;
};

}  // namespace klotzfall::shell
