#include "shell/windows/ScoresDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "settings/ScoreStore.h"
#include "shell/windows/ScreenFit.h"

namespace klotzfall::shell {

using namespace settings;

namespace {

// The stored local time as the player reads it: date, hours and minutes.
QString endedText(const std::string& endedAt)
{
    const QString text = QString::fromStdString(endedAt);
    return text.left(10) + u' ' + text.mid(11, 5);
}

QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

// Asks for room for ten rows and every column; where a screen has less, it scrolls.
class ScoresTable final : public QTableWidget {
public:
    using QTableWidget::QTableWidget;

    void setWantedSize(QSize size)
    {
        wanted_ = size;
        updateGeometry();
    }
    QSize sizeHint() const override { return wanted_; }

private:
    QSize wanted_;
};

}  // namespace

ScoresDialog::ScoresDialog(SettingsReader& reader, SettingsWriter& writer, std::optional<ScoreRow> highlight,
                           QWidget* parent)
    : KeptDialog(parent),
      reader_(reader),
      writer_(writer),
      highlight_(std::move(highlight)),
      keyGate_(new BoxKeyGate(this))
{
    // Caption and close box only: a window manager otherwise offers minimize and maximize too.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QCoreApplication::translate("ScoresDialog", "Scores"));

    auto* table = new ScoresTable(0, 5, this);
    table_ = table;
    table_->setHorizontalHeaderLabels(
        {QCoreApplication::translate("ScoresDialog", "Score"), QCoreApplication::translate("ScoresDialog", "Rows"),
         QCoreApplication::translate("ScoresDialog", "Level"), QCoreApplication::translate("ScoresDialog", "Time"),
         QCoreApplication::translate("ScoresDialog", "Ended")});
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setFocusPolicy(Qt::NoFocus);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->setAccessibleName(QCoreApplication::translate("ScoresDialog", "Best ten games"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    closeButton_ = buttons->button(QDialogButtonBox::Close);
    clearButton_ =
        buttons->addButton(QCoreApplication::translate("ScoresDialog", "C&lear"), QDialogButtonBox::ResetRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(clearButton_, &QPushButton::clicked, this, &ScoresDialog::onClear);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(buttons);

    showTable();
    // Room for ten rows and every column without scrolling.
    const QFontMetrics metrics(font());
    table->setWantedSize(
        QSize(metrics.horizontalAdvance(QStringLiteral("0000000000 00000 000 00:00 2026-12-18 23:10")) +
                  table_->verticalHeader()->sizeHint().width() + 40,
              table_->horizontalHeader()->sizeHint().height() +
                  static_cast<int>(kScoreTableRows) * table_->verticalHeader()->defaultSectionSize() + 4));
    closeButton_->setDefault(true);
    closeButton_->setFocus();
}

void ScoresDialog::setVisible(bool visible)
{
    if (visible) fitToScreen(*this);
    if (visible && followsGameOver_)
        keyGate_->opened();
    else if (!visible)
        keyGate_->closed();
    KeptDialog::setVisible(visible);
}

void ScoresDialog::showRows(std::optional<ScoreRow> highlight)
{
    highlight_ = std::move(highlight);
    showTable();
    closeButton_->setFocus();
}

void ScoresDialog::showTable()
{
    const ScoreTable rows = readScoreTable(reader_);
    table_->setRowCount(static_cast<int>(rows.size()));
    highlightedRow_ = -1;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const ScoreRow& row = rows[static_cast<std::size_t>(r)];
        table_->setItem(r, 0, cell(QString::number(row.score), Qt::AlignRight));
        table_->setItem(r, 1, cell(QString::number(row.rows), Qt::AlignRight));
        table_->setItem(r, 2, cell(QString::number(row.level), Qt::AlignRight));
        table_->setItem(r, 3, cell(QString::fromStdString(formatPlayTime(row.playSeconds)), Qt::AlignRight));
        table_->setItem(r, 4, cell(endedText(row.endedAt), Qt::AlignLeft));
        if (highlightedRow_ < 0 && highlight_ && row == *highlight_) highlightedRow_ = r;
    }
    if (highlightedRow_ >= 0) {
        // The selection colours of the style, without a selection that the focus could change.
        for (int c = 0; c < table_->columnCount(); ++c) {
            QTableWidgetItem* item = table_->item(highlightedRow_, c);
            item->setBackground(palette().brush(QPalette::Active, QPalette::Highlight));
            item->setForeground(palette().brush(QPalette::Active, QPalette::HighlightedText));
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
        }
    }
    clearButton_->setEnabled(!rows.empty());
}

QString ScoresDialog::clearQuestion()
{
    return QCoreApplication::translate("ScoresDialog", "Clear the table of the best ten games?");
}

void ScoresDialog::onClear()
{
    const auto answer = QMessageBox::question(this, windowTitle(), clearQuestion(), QMessageBox::Yes | QMessageBox::No,
                                              QMessageBox::No);
    if (answer != QMessageBox::Yes) return;
    clearScores(writer_);
    highlight_.reset();
    showTable();
    closeButton_->setFocus();
}

}  // namespace klotzfall::shell
