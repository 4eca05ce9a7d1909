#include "shell/platform/QuitOnSignal.h"

#include <QObject>
#include <QSocketNotifier>

#ifdef Q_OS_WIN
#include <QGuiApplication>
#include <QSessionManager>
#else
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#endif

#include "logging/Logging.h"

namespace klotzfall::shell {

// Windows has none of these signals: a windowed program there ends through its window's close,
// or with the session, which Qt reports as a request to save before the system ends the process.
#ifdef Q_OS_WIN

void catchQuitSignals() {}

void watchQuitSignals(QObject* owner, std::function<void()> quit)
{
#if QT_CONFIG(sessionmanager)
    // Direct: the request is answered when the slot returns, and the system may end the process then.
    QObject::connect(
        qGuiApp, &QGuiApplication::commitDataRequest, owner,
        [quit = std::move(quit)](QSessionManager&) {
            qCWarning(logging::lcKlotzfall) << "session: Windows ends the session; the game ends as by File > Exit";
            quit();
        },
        Qt::DirectConnection);
#else
    (void)owner;
    (void)quit;
#endif
}

#else

namespace {

constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Set once before any handler is installed and never closed: a handler running late, during exit,
// must not write into whatever file might otherwise take the number.
int wakeWriteFd = -1;
int wakeReadFd = -1;

void onQuitSignal(int)
{
    // Only async-signal-safe calls here. A full pipe already holds a wake-up, so a failed write loses
    // nothing.
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(wakeWriteFd, &byte, 1);
    errno = savedErrno;
}

bool makeWakePipe()
{
    int fds[2];
    if (::pipe(fds) != 0) return false;
    for (const int fd : fds) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    wakeReadFd = fds[0];
    wakeWriteFd = fds[1];
    return true;
}

void drainWakePipe()
{
    char bytes[64];
    while (::read(wakeReadFd, bytes, sizeof bytes) > 0) {}
}

}  // namespace

void catchQuitSignals()
{
    if (wakeWriteFd >= 0) return;
    if (!makeWakePipe()) {
        qCWarning(logging::lcKlotzfall) << "signals: no pipe for the quit signals; they end the game at once";
        return;
    }
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    // A system call the handler interrupts is restarted where it can be, as it would be without one.
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : kQuitSignals) {
        struct sigaction inherited {};
        if (::sigaction(signalNumber, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN) continue;
        if (::sigaction(signalNumber, &action, nullptr) != 0)
            qCWarning(logging::lcKlotzfall) << "signals: cannot catch signal" << signalNumber;
    }
}

void watchQuitSignals(QObject* owner, std::function<void()> quit)
{
    if (wakeReadFd < 0) return;
    auto* notifier = new QSocketNotifier(wakeReadFd, QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [quit = std::move(quit)] {
        drainWakePipe();
        quit();
    });
}

#endif

}  // namespace klotzfall::shell
