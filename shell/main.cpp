#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGlobal>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "render/ResourcePages.h"
#include "shell/platform/Application.h"
#include "shell/platform/CommandLine.h"
#include "shell/platform/DisplayCheck.h"
#include "shell/platform/Language.h"
#include "shell/platform/QuitOnSignal.h"
#include "sound/SoundLoader.h"

using namespace klotzfall::shell;
using klotzfall::sound::loadedSoundThreadLeftBehind;

#ifdef __GLIBC__
namespace {
// glibc's starting threshold: a tile strip (16 kB) stays in the heap, a whole picture does not.
constexpr int kOwnMappingBytes = 128 * 1024;
}  // namespace
#endif

int main(int argc, char** argv)
{
    // Before anything else, so that a signal never ends the program halfway through a write.
    catchQuitSignals();
#ifdef SIGXFSZ
    // Under a file-size limit a write then fails with EFBIG instead of killing the game: the
    // settings store gives such a write up, and the sound library's shared-memory pool falls back
    // to private memory. Windows has no such limit or signal.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
#ifdef __GLIBC__
    // Decoded pictures that are let go (a background once its backdrop is made, the panel's own
    // once composed) are blocks of hundreds of kB. A fixed threshold keeps each in a mapping of its
    // own that is returned on release; glibc's moving one would put the next ones in the heap, which
    // keeps what is freed.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
    // Without a session bus libdbus starts one of its own, by fork and exec of dbus-launch, when the
    // controller library first asks for it: a bus no other program knows serves nothing of the game,
    // and that forked child of a threaded program was seen to hang there, and the game with it. An
    // address that names no bus makes the ask fail at once; a session's own address is left alone.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    // Finding the pictures' pages reads each picture's length word, and the kernel maps the pages
    // around every read: about 2 MB, handed back at once. Left to the first decode, they came on top
    // of the whole window and were the process's peak; now they come while it is still small.
    klotzfall::render::releasePicturePages();
    // The command line is answered before the window system is reached, so that --help works
    // without a display; a plain start skips it.
    if (hasArguments(argc)) {
        const QCoreApplication reader(argc, argv);
        installTranslations(gameLanguage());
        if (const auto answer = answerCommandLine(QCoreApplication::arguments())) {
            std::fputs(answer->out.toLocal8Bit().constData(), stdout);
            std::fputs(answer->err.toLocal8Bit().constData(), stderr);
            return answer->status;
        }
    }
    beginDisplayCheck();
    Application app(argc, argv);
    endDisplayCheck();
    // Before the first window, so that every text it makes is in the game's language.
    installPluralForms();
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
