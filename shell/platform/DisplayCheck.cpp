#include "shell/platform/DisplayCheck.h"

#include <unistd.h>

#include <cstdio>

#include <QString>
#include <QtGlobal>

namespace klotzfall::shell {

namespace {

QtMessageHandler previousHandler = nullptr;

constexpr char kNoDisplayLine[] =
    "klotzfall: no display could be opened; set DISPLAY (X11) or WAYLAND_DISPLAY (Wayland) to the "
    "desktop the game is to show on\n";

void duringStart(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg && message.contains(QLatin1String("platform plugin"))) {
        std::fputs(kNoDisplayLine, stderr);
        // Nothing of the game exists yet; the fatal path would abort and dump core.
        ::_exit(1);
    }
    // The platform plugins' own complaints on the way there would only repeat it less clearly.
    const QLatin1String category(context.category ? context.category : "");
    if (category.startsWith(QLatin1String("qt.qpa."))) return;
    if (previousHandler) previousHandler(type, context, message);
}

}  // namespace

void beginDisplayCheck() { previousHandler = qInstallMessageHandler(duringStart); }

void endDisplayCheck() { qInstallMessageHandler(previousHandler); }

}  // namespace klotzfall::shell
