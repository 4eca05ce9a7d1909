#include <QGuiApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "logging/Logging.h"
#include "shell/Application.h"
#include "shell/DisplayCheck.h"
#include "shell/Language.h"
#include "shell/QuitOnSignal.h"
#include "sound/SoundLoader.h"

using namespace klotzfall::shell;
using klotzfall::sound::loadedSoundThreadLeftBehind;

int main(int argc, char** argv)
{
    // Before anything else, so that a signal never ends the program halfway through a write.
    catchQuitSignals();
    // Under a file-size limit a write then fails with EFBIG instead of killing the game: the
    // settings store gives such a write up, and the sound library's shared-memory pool falls back
    // to private memory.
    std::signal(SIGXFSZ, SIG_IGN);
    klotzfall::logging::routeMultimediaMessages();
    beginDisplayCheck();
    Application app(argc, argv);
    endDisplayCheck();
    // Before the first window, so that every text it makes is in the game's language.
    installTranslations(gameLanguage());
    if (!app.initInstance()) return 0;
    watchQuitSignals(&app, [&app] { app.onExit(); });
    const int status = app.exec();
    app.exitInstance();
    // Two library teardowns can hang for ever at exit, and everything of ours is released and
    // written by now, so the process then ends here: the sound library's clean-up would run under
    // the feet of its stuck thread, and Qt 6.4's Wayland display destructor waits for its event
    // thread, which waits in wl_display_read_events for a reader that is gone.
    if (loadedSoundThreadLeftBehind() || QGuiApplication::platformName() == QLatin1String("wayland")) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
