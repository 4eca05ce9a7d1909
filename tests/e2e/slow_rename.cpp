// Preloaded into the game by an end-to-end test (LD_PRELOAD), so that a signal can be sent while a
// settings write is certainly in progress: before a settings temporary ("Klotzfall.conf." and more)
// is renamed, its name is appended to the file KLOTZFALL_SLOW_RENAME_MARK names, and the rename
// waits KLOTZFALL_SLOW_RENAME_MS milliseconds (2000 unless set), signals or not.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

constexpr char kTemporaryPrefix[] = "Klotzfall.conf.";

void appendLine(const char* file, const char* text)
{
    const int fd = ::open(file, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    [[maybe_unused]] const ssize_t a = ::write(fd, text, std::strlen(text));
    [[maybe_unused]] const ssize_t b = ::write(fd, "\n", 1);
    ::close(fd);
}

void waitFor(long milliseconds)
{
    timespec deadline{};
    ::clock_gettime(CLOCK_MONOTONIC, &deadline);
    deadline.tv_sec += milliseconds / 1000;
    deadline.tv_nsec += (milliseconds % 1000) * 1000000;
    if (deadline.tv_nsec >= 1000000000) {
        deadline.tv_nsec -= 1000000000;
        ++deadline.tv_sec;
    }
    while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {}
}

}  // namespace

extern "C" int rename(const char* from, const char* to)
{
    using Rename = int (*)(const char*, const char*);
    static const auto realRename = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "rename"));
    const char* mark = std::getenv("KLOTZFALL_SLOW_RENAME_MARK");
    const char* slash = std::strrchr(from, '/');
    const char* name = slash != nullptr ? slash + 1 : from;
    if (mark != nullptr && std::strncmp(name, kTemporaryPrefix, sizeof kTemporaryPrefix - 1) == 0) {
        const int savedErrno = errno;
        appendLine(mark, from);
        const char* delay = std::getenv("KLOTZFALL_SLOW_RENAME_MS");
        waitFor(delay != nullptr ? std::atol(delay) : 2000);
        errno = savedErrno;
    }
    return realRename(from, to);
}
