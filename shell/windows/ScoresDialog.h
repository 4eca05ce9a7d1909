// The table of the best ten games: rank, score, rows, level, playing time and when each game ended
// (as the game's language writes dates), the game that just ended highlighted; Clear empties the
// table once the player confirms it.
#pragma once

#include <optional>

#include "settings/ScoreTable.h"
#include "settings/SettingsAccess.h"
#include "shell/windows/BoxKeyGate.h"
#include "shell/windows/KeptDialog.h"

class QPushButton;
class QTableWidget;

namespace klotzfall::shell {

class ScoresDialog final : public KeptDialog {
    Q_OBJECT
public:
    // Reads the table from store; the row equal to highlight, if any, stands out.
    ScoresDialog(settings::SettingsReader& reader, settings::SettingsWriter& writer,
                 std::optional<settings::ScoreRow> highlight, QWidget* parent);

    // Reads the table from store again for another showing, with highlight standing out.
    void showRows(std::optional<settings::ScoreRow> highlight);

    QTableWidget* table() const { return table_; }
    QPushButton* clearButton() const { return clearButton_; }
    QPushButton* closeButton() const { return closeButton_; }
    // The highlighted row, or -1.
    int highlightedRow() const { return highlightedRow_; }
    // Whether it opened right after the game-over box: then the activation rule takes it for the
    // box, and keys held or pressed early close nothing, as in the box.
    bool followsGameOver() const { return followsGameOver_; }
    void setFollowsGameOver(bool follows) { followsGameOver_ = follows; }

    // The Clear question, and the line under it that says what goes and what stays.
    static QString clearQuestion();
    static QString clearDetail();

    void setVisible(bool visible) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void showTable();
    void wantRoom();
    void onClear();

    settings::SettingsReader& reader_;
    settings::SettingsWriter& writer_;
    std::optional<settings::ScoreRow> highlight_;
    QTableWidget* table_;
    QPushButton* clearButton_;
    QPushButton* closeButton_;
    int highlightedRow_ = -1;
    bool followsGameOver_ = false;
    BoxKeyGate* keyGate_;
};

}  // namespace klotzfall::shell
