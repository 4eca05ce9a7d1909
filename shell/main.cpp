#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "shell/CStakkoApp.h"

using namespace klotzfall::shell;

int main(int argc, char** argv)
{
    CStakkoApp app(argc, argv);
    if (!app.InitInstance()) return 0;
    const int status = app.exec();
    app.ExitInstance();
    // Qt 6.4's Wayland plugin can hang for ever in its own teardown: the display's destructor
    // waits for its event thread, which waits in wl_display_read_events for a reader that is
    // gone. Everything of ours is released and written by now, so on Wayland the process ends
    // here and the compositor drops the connection with it.
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
