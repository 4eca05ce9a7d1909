#include "shell/windows/AboutDialog.h"

#include <algorithm>

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "shell/platform/BuildSettings.h"
#include "shell/windows/DialogUnits.h"
#include "shell/windows/LicenceWindow.h"
#include "shell/windows/MakerPage.h"
#include "shell/windows/ProgramIcon.h"
#include "shell/windows/ScreenFit.h"

namespace klotzfall::shell {

namespace {

QLabel* centredLine(const QString& text, const QRect& geometry, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Shown as it is: no ampersand turns into a mnemonic, no text into markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A centred line that wraps inside width, as tall as its text in the box's font needs.
QLabel* wrappedLine(const QString& text, const QPoint& topLeft, int width, QWidget* parent)
{
    QLabel* label = centredLine(text, QRect(topLeft, QSize(width, 1)), parent);
    label->setWordWrap(true);
    label->resize(width, label->heightForWidth(width));
    return label;
}

}  // namespace

AboutDialog::AboutDialog(QWidget* parent, QStringList licencePaths)
    : QDialog(parent),
      licencePaths_(std::move(licencePaths))
{
    // Caption and close box only: a window manager otherwise offers minimize and maximize too.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QCoreApplication::translate("AboutDialog", "About Klotzfall ..."));
    const DialogUnits du(font());

    auto* icon = new QLabel(this);
    const QRect iconBox = du.rect(11, 17, 20, 20);
    icon->setGeometry(iconBox);
    iconSide_ = std::min(iconBox.width(), iconBox.height());
    icon->setPixmap(programIconPixmap(iconSide_, devicePixelRatioF()));
    icon->setObjectName(QStringLiteral("programIcon"));
    icon_ = icon;

    centredLine(QCoreApplication::translate("AboutDialog", "Klotzfall Version %1").arg(QLatin1String(kVersionText)),
                du.rect(50, 15, 151, 8), this);
    centredLine(QCoreApplication::translate("AboutDialog", "Made by Orvane Games"), du.rect(50, 30, 151, 8), this);

    okButton_ = new QPushButton(QCoreApplication::translate("AboutDialog", "OK"), this);
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    moreGamesButton_ = new QPushButton(QCoreApplication::translate("AboutDialog", "Get More Games"), this);
    connect(moreGamesButton_, &QPushButton::clicked, this, &AboutDialog::onGetMoreGames);

    centredLine(makerPageShownAddress(), du.rect(50, 45, 151, 8), this);

    // The licence's notices below what the box always showed; the longer ones wrap, each language
    // to the lines it needs, and the buttons and the box's height follow them.
    centredLine(QCoreApplication::translate("AboutDialog", "Copyright © 2026 Orvane Games"), du.rect(50, 60, 151, 8),
                this);
    const int left = du.horizontal(7);
    const int width = du.horizontal(203);
    const int gap = du.vertical(6);
    QLabel* warranty = wrappedLine(
        QCoreApplication::translate("AboutDialog",
                                    "This program comes with ABSOLUTELY NO WARRANTY. It is free software under the "
                                    "GNU General Public License, version 3 or later."),
        QPoint(left, du.vertical(75)), width, this);
    QLabel* art = wrappedLine(
        QCoreApplication::translate("AboutDialog", "The art and sounds are made by the game's own generators."),
        QPoint(left, warranty->geometry().bottom() + 1 + gap), width, this);

    const int buttonsTop = art->geometry().bottom() + 1 + du.vertical(10);
    okButton_->setGeometry(du.rect(7, 0, 64, 23).translated(0, buttonsTop));
    licenceButton_ = new QPushButton(QCoreApplication::translate("AboutDialog", "Licence"), this);
    licenceButton_->setGeometry(du.rect(75, 0, 50, 23).translated(0, buttonsTop));
    connect(licenceButton_, &QPushButton::clicked, this, &AboutDialog::onLicence);
    moreGamesButton_->setGeometry(du.rect(129, 0, 81, 23).translated(0, buttonsTop));
    setTabOrder(okButton_, licenceButton_);
    setTabOrder(licenceButton_, moreGamesButton_);

    natural_ = QSize(du.horizontal(217), okButton_->geometry().bottom() + 1 + du.vertical(7));
    setFixedSize(natural_);

    okButton_->setFocus();
}

void AboutDialog::setVisible(bool visible)
{
    if (visible) {
        fitFixedBox(*this, natural_);
        okButton_->setFocus();
    }
    QDialog::setVisible(visible);
}

void AboutDialog::showEvent(QShowEvent* event)
{
    // The box may open on another screen than the one it was made for.
    if (icon_->pixmap().devicePixelRatio() != devicePixelRatioF())
        icon_->setPixmap(programIconPixmap(iconSide_, devicePixelRatioF()));
    QDialog::showEvent(event);
    // On a screen too small for the box it scrolls; the button that Return presses is shown as it
    // opens, the texts above it a scroll away.
    if (auto* area = findChild<ContentScrollArea*>(QString(), Qt::FindDirectChildrenOnly))
        area->ensureWidgetVisible(okButton_, 0, 0);
}

void AboutDialog::onGetMoreGames() { launchMakerPage(); }

void AboutDialog::onLicence()
{
    // Read when first asked for, and kept: the file does not change while the game runs.
    if (licence_ == nullptr) licence_ = new LicenceWindow(licencePaths_, this);
    licence_->exec();
}

}  // namespace klotzfall::shell
