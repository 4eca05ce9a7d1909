#include <csignal>

#include "logging/Logging.h"
#include "shell/CStakkoApp.h"
#include "shell/DisplayCheck.h"

int main(int argc, char** argv)
{
    // Under a file-size limit a write then fails with EFBIG instead of killing the game: the
    // settings store gives such a write up, and the sound library's shared-memory pool falls back
    // to private memory.
    std::signal(SIGXFSZ, SIG_IGN);
    RouteMultimediaMessages();
    BeginDisplayCheck();
    CStakkoApp app(argc, argv);
    EndDisplayCheck();
    if (!app.InitInstance()) return 0;
    const int status = app.exec();
    app.ExitInstance();
    return status;
}
