/*
 * Builds the help page's HTML from a resource file and shows it in a text browser. helpPage picks
 * the language's file and replaces its placeholder comments with texts made from the bindings. The
 * browser keeps the finished page and hands it out when Qt asks for the page's address. showKeys
 * builds the page anew and reloads it, so an open window follows changed bindings.
 */
#include "shell/windows/HelpWindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <utility>

#include "logging/Logging.h"
#include "shell/platform/Language.h"
#include "shell/windows/HelpKeys.h"
#include "shell/windows/ScreenFit.h"

namespace klotzfall::shell {

using namespace control;
using logging::lcKlotzfall;

namespace {

constexpr int kHelpWidth = 480;
constexpr int kHelpHeight = 560;
// One resource in two spellings: QUrl takes the qrc scheme, QFile the colon path. The address
// stays the same for all languages.
const QString kHelpSource = QStringLiteral("qrc:/help/help.html");
const QString kHelpFile = QStringLiteral(":/help/help.html");

QString fromView(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QString keyRows(const KeyBindings& keys)
{
    QStringList rows;
    // A single arg call fills both cells, so a "%2" inside a key's text is not replaced in turn.
    for (const HelpKeyRow& row : helpKeyRows(keys))
        rows << QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                    .arg(helpKeyCell(row).toHtmlEscaped(), row.text.toHtmlEscaped());
    return rows.join(QLatin1Char('\n'));
}

// The page of a language, or the English one when the build has none for it.
QString helpFile(const QString& language)
{
    // The English file has no suffix and is returned unchecked; "de" gives ":/help/help_de.html".
    if (language == QLatin1String("en")) return kHelpFile;
    const QString file = QStringLiteral(":/help/help_%1.html").arg(language);
    if (QFile::exists(file)) return file;
    qCWarning(lcKlotzfall) << "There is no help page" << file << "for the language" << language
                           << "; the English one is shown";
    return kHelpFile;
}

// Shows the page with its keys filled in, under its own address, so that it reads as the file would.
class HelpBrowser final : public QTextBrowser {
public:
    HelpBrowser(QString page, QWidget* parent) : QTextBrowser(parent), page_(std::move(page)) {}
    void setPage(QString page)
    {
        page_ = std::move(page);
        // Reloading goes through loadResource again, so page_ must hold the new text first.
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

QString helpPage(const KeyBindings& keys, const QString& language)
{
    QFile file(helpFile(language));
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcKlotzfall) << "The help page" << file.fileName() << "cannot be read:" << file.errorString();
        return QString();
    }
    // The switches' lines go in first, since their words may hold key placeholders that the last
    // loop fills in.
    QString page = withSwitchHelpLines(QString::fromUtf8(file.readAll()));
    page.replace(QStringLiteral("<!--keys-->"), keyRows(keys));
    for (const ChoiceMenu& menu : kChoiceMenus)
        page.replace(QStringLiteral("<!--choices:%1-->").arg(fromView(menu.group->storeKey)),
                     choiceList(menu).toHtmlEscaped());
    for (const Binding& binding : kBindings)
        page.replace(QStringLiteral("<!--key:%1-->").arg(fromView(binding.storeKey)),
                     helpKeyText(helpKeys(keys, binding)).toHtmlEscaped());
    return page;
}

HelpWindow::HelpWindow(const KeyBindings& keys, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QCoreApplication::translate("HelpWindow", "Klotzfall Help"));
    browser_ = new HelpBrowser(helpPage(keys, gameLanguage()), this);
    // Links lead out of the program, to the desktop's browser.
    browser_->setOpenExternalLinks(true);
    // setSource fetches the page through loadResource, so the browser must already hold it.
    browser_->setSource(QUrl(kHelpSource));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(kHelpWidth, kHelpHeight);
}

void HelpWindow::setVisible(bool visible)
{
    // The page scrolls on a screen smaller than the window.
    if (visible) fitToScreen(*this);
    QDialog::setVisible(visible);
}

void HelpWindow::showKeys(const KeyBindings& keys)
{
    // The cast holds because the constructor sets browser_ to a HelpBrowser and nothing changes it
    // later.
    static_cast<HelpBrowser*>(browser_)->setPage(helpPage(keys, gameLanguage()));
}

}  // namespace klotzfall::shell
