#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "logging/Logging.h"
#include "shell/CStakkoApp.h"
#include "shell/DisplayCheck.h"
#include "sound/QtEffectBackend.h"

using namespace klotzfall::shell;
using klotzfall::sound::soundThreadLeftBehind;

int main(int argc, char** argv)
{
    // Under a file-size limit a write then fails with EFBIG instead of killing the game: the
    // settings store gives such a write up, and the sound library's shared-memory pool falls back
    // to private memory.
    std::signal(SIGXFSZ, SIG_IGN);
    routeMultimediaMessages();
    beginDisplayCheck();
    CStakkoApp app(argc, argv);
    endDisplayCheck();
    if (!app.InitInstance()) return 0;
    const int status = app.exec();
    app.ExitInstance();
    if (soundThreadLeftBehind()) {
        // The sound library's exit-time clean-up would run under the feet of its stuck thread.
        std::fflush(nullptr);
        ::_exit(status);
    }
    return status;
}
