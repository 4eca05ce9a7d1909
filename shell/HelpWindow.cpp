#include "shell/HelpWindow.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace klotzfall::shell {

namespace {

constexpr int kHelpWidth = 480;
constexpr int kHelpHeight = 560;

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Klotzfall Help"));
    browser_ = new QTextBrowser(this);
    // Links lead out of the program, to the desktop's browser.
    browser_->setOpenExternalLinks(true);
    browser_->setSource(QUrl(QStringLiteral("qrc:/help/help.html")));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(kHelpWidth, kHelpHeight);
}

}  // namespace klotzfall::shell
