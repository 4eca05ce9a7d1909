// Measures a program's first frame from outside: reads a small block of the screen where its
// window will appear, starts the program, and polls that block until it changes. Prints the
// program's pid and then the milliseconds from just before the start to the first change.
//
//   klotzfall_first_frame_probe X Y PROGRAM [ARGS...]
//
// The program keeps running; closing it is the caller's business. Without a window manager a
// window appears where the program puts it, over the root window's pattern, which the first
// frame covers.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <spawn.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

extern char** environ;

namespace {

constexpr int kBlock = 4;
constexpr double kTimeoutMs = 15000;
constexpr long kPollNs = 200000;

double nowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

std::vector<unsigned long> readBlock(Display* display, int x, int y)
{
    std::vector<unsigned long> pixels;
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, kBlock, kBlock, AllPlanes, ZPixmap);
    if (image == nullptr) return pixels;
    for (int dy = 0; dy < kBlock; ++dy)
        for (int dx = 0; dx < kBlock; ++dx) pixels.push_back(XGetPixel(image, dx, dy));
    XDestroyImage(image);
    return pixels;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s X Y PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const int x = std::atoi(argv[1]);
    const int y = std::atoi(argv[2]);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "first_frame_probe: cannot open the display\n");
        return 1;
    }
    const std::vector<unsigned long> before = readBlock(display, x, y);
    const double start = nowMs();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[3], nullptr, nullptr, argv + 3, environ) != 0) {
        std::fprintf(stderr, "first_frame_probe: cannot start %s\n", argv[3]);
        return 1;
    }
    std::printf("pid %d\n", int(pid));
    std::fflush(stdout);
    const timespec pause{0, kPollNs};
    while (nowMs() - start < kTimeoutMs) {
        if (readBlock(display, x, y) != before) {
            std::printf("outside first frame %.1f ms\n", nowMs() - start);
            return 0;
        }
        nanosleep(&pause, nullptr);
    }
    std::printf("outside first frame none within %.0f ms\n", kTimeoutMs);
    return 1;
}
