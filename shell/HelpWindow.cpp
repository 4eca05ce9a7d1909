/*
 * Builds the help page from an HTML template in the program's resources and shows it in a dialog.
 * helpPage replaces the template's markers with a table of keys and with single key names from the
 * given KeyBindings. HelpBrowser hands that text out when the page's address is loaded, and
 * showKeys swaps in a newly built page and reloads it.
 */
#include "shell/HelpWindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <utility>

#include "logging/Logging.h"
#include "shell/TableText.h"

namespace klotzfall::shell {

using namespace control;
using logging::lcKlotzfall;

namespace {

constexpr int kHelpWidth = 480;
constexpr int kHelpHeight = 560;
const QString kHelpSource = QStringLiteral("qrc:/help/help.html");
const QString kHelpFile = QStringLiteral(":/help/help.html");

QString fromView(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// A key as a player reads it: the arrows are named as such.
QString keyName(const QKeySequence& sequence)
{
    // The key is compared without its modifiers, so Ctrl+Left is named as an arrow too.
    const Qt::Key key = sequence[0].key();
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    const QString name = sequence.toString(QKeySequence::NativeText);
    return arrow ? QCoreApplication::translate("HelpWindow", "%1 arrow").arg(name) : name;
}

QString keyNames(const KeyBindings& keys, const Binding& binding)
{
    QStringList names;
    for (const QKeySequence& sequence : keys.keys(binding)) names << keyName(sequence);
    return names.join(QCoreApplication::translate("HelpWindow", " or "));
}

// Neighbouring bindings with equal helpText share one table row, so those that belong together
// must stand side by side in kBindings; a separated one gets a row of its own. Bindings with keys
// A and B, the second acting while held, give "A, B (hold)".
QString keyRows(const KeyBindings& keys)
{
    QStringList rows;
    for (auto first = kBindings.begin(); first != kBindings.end();) {
        QStringList names;
        auto row = first;
        for (; row != kBindings.end() && row->helpText == first->helpText; ++row)
            names << (row->actsWhileHeld
                          ? QCoreApplication::translate("HelpWindow", "%1 (hold)").arg(keyNames(keys, *row))
                          : keyNames(keys, *row));
        // Only the first binding of a group supplies the button text.
        QString cell = names.join(QStringLiteral(", "));
        if (!first->helpButton.empty())
            cell = QCoreApplication::translate("HelpWindow", "%1, or %2").arg(cell, bindingText(first->helpButton));
        // Escaped last, since a key name such as "<" would otherwise be read as markup.
        rows << QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                    .arg(cell.toHtmlEscaped(), bindingText(first->helpText).toHtmlEscaped());
        first = row;
    }
    return rows.join(QLatin1Char('\n'));
}

// Shows the page with its keys filled in, under its own address, so that it reads as the file would.
class HelpBrowser final : public QTextBrowser {
public:
    HelpBrowser(QString page, QWidget* parent) : QTextBrowser(parent), page_(std::move(page)) {}
    void setPage(QString page)
    {
        // The text must change before reload, which fetches it again through loadResource.
        page_ = std::move(page);
        reload();
    }

protected:
    QVariant loadResource(int type, const QUrl& name) override
    {
        if (type == QTextDocument::HtmlResource && name == QUrl(kHelpSource)) return page_;
        return QTextBrowser::loadResource(type, name);
    }

private:
    QString page_;
};

}  // namespace

QString helpPage(const KeyBindings& keys)
{
    QFile file(kHelpFile);
    if (!file.open(QIODevice::ReadOnly)) {
        // An unreadable page is logged and gives a null string, which the callers pass on
        // unchecked.
        qCWarning(lcKlotzfall) << "The help page" << kHelpFile << "cannot be read:" << file.errorString();
        return QString();
    }
    QString page = QString::fromUtf8(file.readAll());
    page.replace(QStringLiteral("<!--keys-->"), keyRows(keys));
    for (const Binding& binding : kBindings)
        page.replace(QStringLiteral("<!--key:%1-->").arg(fromView(binding.storeKey)),
                     keyNames(keys, binding).toHtmlEscaped());
    return page;
}

HelpWindow::HelpWindow(const KeyBindings& keys, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QCoreApplication::translate("HelpWindow", "Klotzfall Help"));
    browser_ = new HelpBrowser(helpPage(keys), this);
    // Links lead out of the program, to the desktop's browser.
    browser_->setOpenExternalLinks(true);
    browser_->setSource(QUrl(kHelpSource));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(kHelpWidth, kHelpHeight);
}

// The cast relies on the constructor having stored a HelpBrowser in browser_; another type there
// would be undefined behaviour.
void HelpWindow::showKeys(const KeyBindings& keys) { static_cast<HelpBrowser*>(browser_)->setPage(helpPage(keys)); }

}  // namespace klotzfall::shell
