#include "shell/platform/TickLog.h"

#include <time.h>

#include <cstdio>
#include <cstdlib>

namespace klotzfall::shell {

namespace {

std::FILE* openTickLog()
{
    const char* path = std::getenv("KLOTZFALL_TICK_LOG");
    return path != nullptr && *path != '\0' ? std::fopen(path, "a") : nullptr;
}

}  // namespace

void logTick()
{
    static std::FILE* const log = openTickLog();
    if (log == nullptr) return;
    timespec now{};
    if (clock_gettime(CLOCK_MONOTONIC, &now) != 0) return;
    std::fprintf(log, "%lld\n", static_cast<long long>(now.tv_sec) * 1000000LL + now.tv_nsec / 1000);
    // Flushed at once, so a reader sees each tick while the game runs.
    std::fflush(log);
}

}  // namespace klotzfall::shell
