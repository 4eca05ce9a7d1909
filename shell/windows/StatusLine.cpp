#include "shell/windows/StatusLine.h"

#include <QCoreApplication>
#include <QLabel>

#include "settings/ScoreTable.h"

namespace klotzfall::shell {

using control::PlayState;

StatusLine::StatusLine(QWidget* parent) : QStatusBar(parent), label_(new QLabel(this))
{
    setObjectName(QStringLiteral("statusLine"));
    // The window has a fixed size: a grip would offer a resize that cannot happen.
    setSizeGripEnabled(false);
    setAccessibleName(QCoreApplication::translate("StatusLine", "Status"));
    label_->setObjectName(QStringLiteral("statusText"));
    addWidget(label_, 1);
}

QStringList StatusLine::parts(const control::StatusFacts& facts)
{
    QStringList parts{
        QCoreApplication::translate("StatusLine", "Level %1").arg(facts.level),
        QCoreApplication::translate("StatusLine", "Rows %1").arg(facts.rows),
        QCoreApplication::translate("StatusLine", "Time %1")
            .arg(QString::fromStdString(settings::formatPlayTime(facts.playSeconds))),
    };
    switch (facts.state) {
    case PlayState::Running: break;
    case PlayState::Paused: parts << QCoreApplication::translate("StatusLine", "Paused"); break;
    case PlayState::GameOver: parts << QCoreApplication::translate("StatusLine", "Game over"); break;
    }
    return parts;
}

void StatusLine::showFacts(const control::StatusFacts& facts)
{
    const QStringList shown = parts(facts);
    label_->setText(shown.join(QStringLiteral("    ")));
    // Read out as a sentence rather than with the gaps between the parts; a change of the name is
    // what a screen reader hears of the line.
    label_->setAccessibleName(shown.join(QStringLiteral(", ")));
}

QString StatusLine::text() const { return label_->text(); }

}  // namespace klotzfall::shell
