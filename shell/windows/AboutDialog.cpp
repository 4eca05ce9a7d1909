#include "shell/windows/AboutDialog.h"

#include <algorithm>

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "shell/platform/BuildSettings.h"
#include "shell/windows/DialogUnits.h"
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

}  // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    // Caption and close box only: a window manager otherwise offers minimize and maximize too.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QCoreApplication::translate("AboutDialog", "About Klotzfall ..."));
    const DialogUnits du(font());
    natural_ = du.size(217, 108);
    setFixedSize(natural_);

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
    okButton_->setGeometry(du.rect(7, 78, 64, 23));
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    moreGamesButton_ = new QPushButton(QCoreApplication::translate("AboutDialog", "Get More Games"), this);
    moreGamesButton_->setGeometry(du.rect(129, 78, 81, 23));
    connect(moreGamesButton_, &QPushButton::clicked, this, &AboutDialog::onGetMoreGames);

    centredLine(makerPageShownAddress(), du.rect(50, 45, 151, 8), this);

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
}

void AboutDialog::onGetMoreGames() { launchMakerPage(); }

}  // namespace klotzfall::shell
