// The floor for the whole-process figures: a window built like the game's main window (a one-line
// menu bar, a 500 x 500 view at the top-left corner of the screen) with the same 50 ms precise
// tick, whose tick does nothing but log. What the game costs above this is the game's own work.
//
// It honours the game's two measuring switches:
//   KLOTZFALL_REPORT_FIRST_FRAME=1  prints "first-frame-ms <ms>" on stderr when the first paint ends
//   KLOTZFALL_TICK_LOG=<file>       appends the CLOCK_MONOTONIC time in microseconds at every tick
// and P pauses and resumes the tick, as in the game.
#include <time.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QBasicTimer>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QShowEvent>
#include <QTimerEvent>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

constexpr int kViewSize = 500;
constexpr int kTickMs = 50;
constexpr QColor kFill(0, 0, 0);
// Field 22 of /proc/<pid>/stat is the process's start in clock ticks since boot.
constexpr int kStartTimeField = 22;

double ClockMs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

// The kernel's start time of this process in milliseconds of CLOCK_BOOTTIME; it counts from the
// exec, before the loader and Qt's own start-up, which is what a user waits through.
bool ProcessStartMs(double& startMs)
{
    std::ifstream file("/proc/self/stat");
    std::string line;
    if (!std::getline(file, line)) return false;
    // The command name in field 2 may hold blanks, so the fields are counted from its ')'.
    const auto close = line.rfind(')');
    if (close == std::string::npos) return false;
    std::istringstream rest(line.substr(close + 1));
    std::string field;
    for (int index = 3; index <= kStartTimeField && rest >> field; ++index) {
        if (index != kStartTimeField) continue;
        const long ticksPerSecond = sysconf(_SC_CLK_TCK);
        if (ticksPerSecond <= 0) return false;
        startMs = std::strtod(field.c_str(), nullptr) * 1000.0 / double(ticksPerSecond);
        return true;
    }
    return false;
}

void ReportFirstFrame()
{
    static bool reported = false;
    if (reported || std::getenv("KLOTZFALL_REPORT_FIRST_FRAME") == nullptr) return;
    reported = true;
    double startMs = 0;
    if (!ProcessStartMs(startMs)) return;
    std::fprintf(stderr, "first-frame-ms %.1f\n", ClockMs(CLOCK_BOOTTIME) - startMs);
}

// One line per tick, flushed at once so that a reader sees every tick while the program runs.
class TickLog {
public:
    TickLog()
    {
        if (const char* path = std::getenv("KLOTZFALL_TICK_LOG"); path != nullptr && *path != '\0')
            file_.reset(std::fopen(path, "a"));
    }

    void Append()
    {
        if (!file_) return;
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::fprintf(file_.get(), "%lld\n", (long long)now.tv_sec * 1000000LL + now.tv_nsec / 1000);
        std::fflush(file_.get());
    }

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Closer> file_;
};

class FloorView : public QWidget {
public:
    explicit FloorView(QWidget* parent) : QWidget(parent)
    {
        setFixedSize(kViewSize, kViewSize);
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void TogglePause()
    {
        if (tickTimer_.isActive())
            tickTimer_.stop();
        else
            tickTimer_.start(kTickMs, Qt::PreciseTimer, this);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), kFill);
        painter.end();
        ReportFirstFrame();
    }

    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        setFocus();
        // The game starts its tick when it first appears; so does the floor.
        if (!started_) {
            started_ = true;
            TogglePause();
        }
    }

    void timerEvent(QTimerEvent* event) override
    {
        if (event->timerId() == tickTimer_.timerId())
            tickLog_.Append();
        else
            QWidget::timerEvent(event);
    }

private:
    QBasicTimer tickTimer_;
    TickLog tickLog_;
    bool started_ = false;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Klotzfall empty window"));
    auto* view = new FloorView(&window);
    window.setCentralWidget(view);

    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("&File"));
    QAction* pause = menu->addAction(QStringLiteral("Pause\tP"));
    pause->setShortcut(QKeySequence(Qt::Key_P));
    QObject::connect(pause, &QAction::triggered, view, &FloorView::TogglePause);
    QAction* exit = menu->addAction(QStringLiteral("E&xit"));
    QObject::connect(exit, &QAction::triggered, &window, &QWidget::close);

    window.menuBar()->setNativeMenuBar(false);
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window.move(0, 0);
    window.show();
    return app.exec();
}
