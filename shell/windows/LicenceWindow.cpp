/*
 * Finds the licence text and shows it in a read-only window. licenceFilePaths lists the candidate
 * files, licenceText takes the first with any content or falls back to a note, and the window
 * reads the text once, in its constructor, so later showings repeat it.
 */
#include "shell/windows/LicenceWindow.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "logging/Logging.h"
#include "shell/windows/ScreenFit.h"

namespace klotzfall::shell {

QStringList licenceFilePaths()
{
    const QString name = QStringLiteral("LICENSE");
    QStringList paths;
    // The program's folder is known only once the application object exists; without one, the
    // installed path alone is listed.
    if (QCoreApplication::instance() != nullptr) {
        const QString folder = QCoreApplication::applicationDirPath();
        paths << folder + u'/' + name << folder + QStringLiteral("/" KLOTZFALL_LICENCE_FROM_BIN "/") + name;
    }
    paths << QStringLiteral(KLOTZFALL_LICENCE_INSTALLED "/") + name;
    return paths;
}

QString licenceText(const QStringList& paths)
{
    for (const QString& path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
        const QString text = QString::fromUtf8(file.readAll());
        // A file that is empty or all white space is passed over like one that cannot be opened.
        if (!text.trimmed().isEmpty()) return text;
    }
    qCWarning(logging::lcKlotzfall).noquote()
        << "licence: no readable licence file, the licence window names where it is published -"
        << paths.join(QStringLiteral("; "));
    return QCoreApplication::translate("LicenceWindow",
                                       "Klotzfall is free software under the GNU General Public License, version 3 "
                                       "or later. The copy of the licence that comes with the game cannot be found "
                                       "on this computer; the licence is published at "
                                       "https://www.gnu.org/licenses/gpl-3.0.html");
}

LicenceWindow::LicenceWindow(const QStringList& paths, QWidget* parent) : QDialog(parent)
{
    // CustomizeWindowHint drops the default title bar hints, so just the ones named here are asked
    // for.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QCoreApplication::translate("LicenceWindow", "Licence"));

    text_ = new QPlainTextEdit(this);
    text_->setReadOnly(true);
    // The licence is laid out in columns of a fixed-width font.
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text_->setPlainText(licenceText(paths));
    // The window title must be set by now, as it doubles as the text's accessible name.
    text_->setAccessibleName(windowTitle());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    closeButton_ = buttons->button(QDialogButtonBox::Close);
    // The Close button has the reject role, so its click arrives as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);

    // Room for the licence's lines, 80 columns, and a good part of a page.
    const QFontMetrics metrics(text_->font());
    resize(metrics.horizontalAdvance(QString(80, u'0')) + 60, metrics.lineSpacing() * 32 + 60);
    closeButton_->setDefault(true);
}

void LicenceWindow::setVisible(bool visible)
{
    if (visible) {
        fitToScreen(*this);
        // Each showing starts on the Close button, wherever the focus was left before.
        closeButton_->setFocus();
    }
    QDialog::setVisible(visible);
}

}  // namespace klotzfall::shell
