/*
 * Turns the build's one page address into the link the desktop opens and the text shown for it.
 */
#include "shell/windows/MakerPage.h"

#include <QDesktopServices>
#include <QUrl>

#include "shell/platform/BuildSettings.h"

namespace klotzfall::shell {

namespace {

QUrl makerPageUrl() { return QUrl(QString::fromUtf8(kMakerPageAddress)); }

}  // namespace

void launchMakerPage() { QDesktopServices::openUrl(makerPageUrl()); }

QString makerPageShownAddress()
{
    const QUrl url = makerPageUrl();
    // Every trailing slash goes: /a// is shown as /a.
    QString shown = url.host() + url.path();
    while (shown.endsWith(u'/')) shown.chop(1);
    return shown;
}

}  // namespace klotzfall::shell
