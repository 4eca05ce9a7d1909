/*
 * Shows the stored best games as a read-only table and lets the player empty it. Every fill goes
 * through showTable, which reads the store afresh, looks for the row to highlight, enables or
 * disables Clear and works out the wanted size; the constructor, showRows, a locale change and a
 * confirmed clear all call it. The highlight is kept as a row's value, not an index, so each fill
 * can find it again. A caller that wants the key gate sets followsGameOver_ before the dialog is
 * shown, since setVisible reads it there.
 */
#include "shell/windows/ScoresDialog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "logging/Logging.h"
#include "settings/ScoreStore.h"
#include "shell/platform/Language.h"
#include "shell/windows/ScreenFit.h"

namespace klotzfall::shell {

using namespace settings;

namespace {

// The stored moment as the player's language writes a date and a time, in the local time it was
// stored in: a game that ended at 23:10 says so wherever the table is read.
QString endedText(const std::string& endedAt, const QLocale& locale)
{
    const QString text = QString::fromStdString(endedAt);
    const QDateTime moment = QDateTime::fromString(text, Qt::ISODate);
    if (!moment.isValid()) {
        qCWarning(logging::lcKlotzfall) << "scores: the ended moment" << text << "is not ISO 8601; shown as stored";
        return text;
    }
    // An offset in the text stays with the moment, so 23:58 at +00:00 is written as 23:58 whatever
    // time zone the machine is in.
    return locale.toString(moment.date(), QLocale::ShortFormat) + u' ' +
           locale.toString(moment.time(), QLocale::ShortFormat);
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

    table_ = new ScoresTable(0, 6, this);
    table_->setHorizontalHeaderLabels(
        {QCoreApplication::translate("ScoresDialog", "Rank"), QCoreApplication::translate("ScoresDialog", "Score"),
         QCoreApplication::translate("ScoresDialog", "Rows"), QCoreApplication::translate("ScoresDialog", "Level"),
         QCoreApplication::translate("ScoresDialog", "Time"), QCoreApplication::translate("ScoresDialog", "Ended")});
    // The rank is a column of its own, with its heading; the row numbers would repeat it unnamed.
    table_->verticalHeader()->hide();
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setFocusPolicy(Qt::NoFocus);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    // Though hidden, this header still sets the row heights; fixed, they stay at the default size
    // that wantRoom multiplies.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->setAccessibleName(QCoreApplication::translate("ScoresDialog", "Best ten games"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    closeButton_ = buttons->button(QDialogButtonBox::Close);
    // The reset role makes the button box emit neither accepted nor rejected, so a click leaves
    // the dialog open and runs onClear.
    clearButton_ =
        buttons->addButton(QCoreApplication::translate("ScoresDialog", "C&lear"), QDialogButtonBox::ResetRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(clearButton_, &QPushButton::clicked, this, &ScoresDialog::onClear);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(buttons);

    // Dates and times as the game's language writes them.
    setLocale(gameLocale());
    // A locale that differs from the previous one has already filled the table through
    // changeEvent, so table_ and clearButton_ must exist before setLocale; an equal one sends no
    // event, and the table is filled here.
    showTable();
    closeButton_->setDefault(true);
    closeButton_->setFocus();
}

// Fits the dialog before the base class shows it, so that it does not first appear too large for
// the screen. The gate opens only for a showing that follows the game-over box; hiding closes it
// whether or not it was opened.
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
        // The table owns its items and deletes those replaced, so the colours and bold of an
        // earlier highlight go with them.
        table_->setItem(r, 0, cell(QString::number(r + 1), Qt::AlignRight));
        table_->setItem(r, 1, cell(QString::number(row.score), Qt::AlignRight));
        table_->setItem(r, 2, cell(QString::number(row.rows), Qt::AlignRight));
        table_->setItem(r, 3, cell(QString::number(row.level), Qt::AlignRight));
        table_->setItem(r, 4, cell(QString::fromStdString(formatPlayTime(row.playSeconds)), Qt::AlignRight));
        table_->setItem(r, 5, cell(endedText(row.endedAt, locale()), Qt::AlignLeft));
        // Of several equal rows the first is taken: if the third and fourth both equal highlight_,
        // highlightedRow_ becomes 2. With no match it stays -1.
        if (highlightedRow_ < 0 && highlight_ && row == *highlight_) highlightedRow_ = r;
    }
    if (highlightedRow_ >= 0) {
        // The selection colours of the style, without a selection that the focus could change.
        for (int c = 0; c < table_->columnCount(); ++c) {
            QTableWidgetItem* item = table_->item(highlightedRow_, c);
            // The active colour group keeps the row looking the same while another window is
            // active.
            item->setBackground(palette().brush(QPalette::Active, QPalette::Highlight));
            item->setForeground(palette().brush(QPalette::Active, QPalette::HighlightedText));
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
        }
    }
    clearButton_->setEnabled(!rows.empty());
    wantRoom();
}

// The height counts kScoreTableRows rows however many are filled, so an empty table asks for as
// much room as a full one.
void ScoresDialog::wantRoom()
{
    // Room for ten rows and every column without scrolling, the longest moment the language writes
    // included.
    const QFontMetrics metrics(font());
    const QString ended = endedText("2026-12-28T23:58:00+00:00", locale());
    const int width = metrics.horizontalAdvance(QStringLiteral("00 0000000000 00000 000 00:00 ") + ended);
    static_cast<ScoresTable*>(table_)->setWantedSize(
        QSize(width + 50, table_->horizontalHeader()->sizeHint().height() +
                              static_cast<int>(kScoreTableRows) * table_->verticalHeader()->defaultSectionSize() + 4));
}

void ScoresDialog::changeEvent(QEvent* event)
{
    // The cells hold dates already turned into text, so a new locale needs them written again and
    // the width measured anew.
    if (event->type() == QEvent::LocaleChange) showTable();
    KeptDialog::changeEvent(event);
}

QString ScoresDialog::clearQuestion()
{
    return QCoreApplication::translate("ScoresDialog", "Clear the table of the best ten games?");
}

QString ScoresDialog::clearDetail()
{
    return QCoreApplication::translate("ScoresDialog", "Every game in it is removed. The best score is kept.");
}

void ScoresDialog::onClear()
{
    QMessageBox question(QMessageBox::Question, windowTitle(), clearQuestion(), QMessageBox::NoButton, this);
    question.setInformativeText(clearDetail());
    // Buttons that say what they do; Cancel, the one that loses nothing, answers Return and Escape.
    QPushButton* clear =
        question.addButton(QCoreApplication::translate("ScoresDialog", "Clear Table"), QMessageBox::DestructiveRole);
    QPushButton* cancel =
        question.addButton(QCoreApplication::translate("ScoresDialog", "Cancel"), QMessageBox::RejectRole);
    question.setDefaultButton(cancel);
    question.setEscapeButton(cancel);
    question.exec();
    // Cancel, Escape and the question's close box all end here; only Clear Table goes on.
    if (question.clickedButton() != clear) return;
    // The store is emptied first because showTable reads it again; the highlight is dropped so
    // that a later equal row is not marked.
    clearScores(writer_);
    highlight_.reset();
    showTable();
    closeButton_->setFocus();
}

}  // namespace klotzfall::shell
