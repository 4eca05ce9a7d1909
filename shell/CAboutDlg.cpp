/*
 * Builds a fixed-size About box with a program icon, three lines of text and two buttons. All
 * positions go through one DialogUnits made from the dialog's font, and the dialog is the parent
 * of each child, so Qt deletes them with it. The icon is loaded once, during construction. OK
 * closes the box through accept.
 */
#include "shell/CAboutDlg.h"

#include <algorithm>

#include <QDesktopServices>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include "shell/BuildSettings.h"
#include "shell/DialogUnits.h"

namespace {

// The parent owns the label, so the callers here drop the returned pointer.
QLabel* CentredLine(const QString& text, const QRect& geometry, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Shown as it is: no ampersand turns into a mnemonic, no text into markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    // Caption and close box only: a window manager otherwise offers minimize and maximize too.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("About Klotzfall ..."));
    const DialogUnits du(font());
    setFixedSize(du.Size(217, 108));

    auto* icon = new QLabel(this);
    const QRect iconBox = du.Rect(11, 17, 20, 20);
    icon->setGeometry(iconBox);
    // The box may come out wider than high in pixels, or the reverse; the smaller side keeps the
    // whole icon inside it.
    const int side = std::min(iconBox.width(), iconBox.height());
    icon->setPixmap(QIcon(QStringLiteral(":/icons/128-32.png")).pixmap(side, side));
    icon->setObjectName(QStringLiteral("programIcon"));

    CentredLine(QStringLiteral("Klotzfall Version %1").arg(QLatin1String(kVersionText)), du.Rect(50, 15, 151, 8),
                this);
    CentredLine(QStringLiteral("Made by Orvane Games"), du.Rect(50, 30, 151, 8), this);

    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setGeometry(du.Rect(7, 78, 64, 23));
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    moreGamesButton_ = new QPushButton(QStringLiteral("Get More Games"), this);
    moreGamesButton_->setGeometry(du.Rect(129, 78, 81, 23));
    connect(moreGamesButton_, &QPushButton::clicked, this, &CAboutDlg::OnGetMoreGames);

    CentredLine(QStringLiteral("orvane.example/games"), du.Rect(50, 45, 151, 8), this);

    okButton_->setFocus();
}

// The address goes to the desktop's URL handler, and the box stays open because neither accept nor
// reject is called.
void CAboutDlg::OnGetMoreGames() { QDesktopServices::openUrl(QUrl(QString::fromUtf8(kMakerPageAddress))); }
