#include "shell/platform/FirstFrameReport.h"

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace klotzfall::shell {

namespace {

// The process's start in milliseconds of the boot-time clock, from field 22 of /proc/self/stat.
bool processStartMs(double& startMs)
{
    std::ifstream file("/proc/self/stat");
    std::string line;
    if (!std::getline(file, line)) return false;
    // The command name in field 2 may hold blanks; the fields after it are counted from its ')'.
    const auto close = line.rfind(')');
    if (close == std::string::npos) return false;
    std::istringstream rest(line.substr(close + 1));
    std::string field;
    for (int index = 3; index <= 22 && rest >> field; ++index) {
        if (index == 22) {
            const long ticksPerSecond = sysconf(_SC_CLK_TCK);
            if (ticksPerSecond <= 0) return false;
            startMs = std::strtod(field.c_str(), nullptr) * 1000.0 / double(ticksPerSecond);
            return true;
        }
    }
    return false;
}

}  // namespace

void reportFirstFrame()
{
    static bool pending = std::getenv("KLOTZFALL_REPORT_FIRST_FRAME") != nullptr;
    if (!pending) return;
    pending = false;
    double startMs = 0;
    timespec now{};
    if (!processStartMs(startMs) || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return;
    const double nowMs = double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
    std::fprintf(stderr, "first frame %.1f ms after start\n", nowMs - startMs);
}

}  // namespace klotzfall::shell
