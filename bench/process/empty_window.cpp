// The floors for the whole-process figures: a window built like the game's main window (a one-line
// menu bar, a 500 x 500 view at the top-left corner of the screen) with the same 50 ms precise
// tick, whose tick does nothing but log. What the game costs above this is the game's own work.
// Built with KLOTZFALL_REPAINT_FLOOR, each tick also shows its 300 x 500 board area again from an
// image made once: what redrawing the whole board costs at the least. Built with
// KLOTZFALL_KEY_FLOOR, it shows that board area again on every key instead: the floor of a key's
// lag to the screen. Built with KLOTZFALL_PRESENT_FLOOR, each tick changes an 80 x 22 rectangle of
// a window image of its own (about what a falling piece's tick changes) and shows it through the
// game's own present path (shell/DirectPresent, Qt's flush where that declines): the least a tick
// that shows a piece's move costs.
//
// "--zoom=<percent>" makes the view and the board area that much larger, as the game's Zoom does,
// for the figures of the game at that size.
//
// It honours the game's two measuring switches:
//   KLOTZFALL_REPORT_FIRST_FRAME=1  prints the ms from the process's start to its first paint
//   KLOTZFALL_TICK_LOG=<file>       appends the CLOCK_MONOTONIC time in microseconds at every tick
// through the game's own code for them. Its menu bar is the game's, made from the same tables and
// key bindings; of its commands only Pause (pausing and resuming the tick) and Exit act.

#include <QAction>
#include <QApplication>
#include <QBasicTimer>
#include <QImage>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QRect>
#include <QShowEvent>
#include <QString>
#include <QTimerEvent>
#include <QWidget>
#include <functional>
#include <span>

#include "catalogue/MenuCommands.h"
#ifdef KLOTZFALL_PRESENT_FLOOR
#include "shell/windows/DirectPresent.h"
#endif
#include "shell/input/KeyBindings.h"
#include "shell/platform/FirstFrameReport.h"
#include "shell/platform/TickLog.h"

using namespace klotzfall::control;
using namespace klotzfall::shell;

namespace {

constexpr int kViewSize = 500;
constexpr int kTickMs = 50;
constexpr QColor kFill(0, 0, 0);
constexpr QRect kBoardArea(0, 0, 300, 500);

// The zoom in percent from "--zoom=<percent>"; 100 without it or for anything else.
int zoomFrom(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (!arg.startsWith(QStringLiteral("--zoom="))) continue;
        bool ok = false;
        const int zoom = arg.mid(7).toInt(&ok);
        if (ok && zoom >= 100 && zoom <= 400) return zoom;
    }
    return 100;
}
#ifdef KLOTZFALL_REPAINT_FLOOR
constexpr bool kRepaintBoard = true;
#else
constexpr bool kRepaintBoard = false;
#endif
#ifdef KLOTZFALL_KEY_FLOOR
constexpr bool kRepaintOnKey = true;
#else
constexpr bool kRepaintOnKey = false;
#endif
#ifdef KLOTZFALL_PRESENT_FLOOR
constexpr bool kPresentPerTick = true;
#else
constexpr bool kPresentPerTick = false;
#endif
// Where the present floor's tick changes its window image: a piece's move in the board's middle.
constexpr QRect kTickChange(110, 240, 80, 22);

// A board-sized picture with detail in every row, so no part of the copy is trivially uniform.
QImage makeBoardPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x % 256, y % 256, (x ^ y) % 256));
    return image;
}

class FloorView : public QWidget {
public:
    FloorView(int zoom, QWidget* parent)
        : QWidget(parent),
          boardArea_(0, 0, kBoardArea.width() * zoom / 100, kBoardArea.height() * zoom / 100),
          board_(kRepaintBoard || kRepaintOnKey ? makeBoardPicture(boardArea_.size()) : QImage())
    {
        setFixedSize(kViewSize * zoom / 100, kViewSize * zoom / 100);
        if (kPresentPerTick) {
            window_ = QImage(size(), QImage::Format_RGB32);
            window_.fill(kFill);
        }
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void togglePause()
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
        if (kRepaintBoard || kRepaintOnKey) painter.drawImage(boardArea_.topLeft(), board_);
        if (kPresentPerTick) painter.drawImage(event->rect(), window_, event->rect());
        painter.end();
        reportFirstFrame();
    }

    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        setFocus();
        // The game starts its tick when it first appears; so does the floor.
        if (!started_) {
            started_ = true;
            togglePause();
        }
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (!kRepaintOnKey) return QWidget::keyPressEvent(event);
        // At once, as the game draws a move: a queued update would wait for the event loop's turn.
        repaint(boardArea_);
    }

    void timerEvent(QTimerEvent* event) override
    {
        if (event->timerId() == tickTimer_.timerId()) {
            logTick();
            if (kRepaintBoard) update(boardArea_);
            if (kPresentPerTick) presentTick();
        } else
            QWidget::timerEvent(event);
    }

private:
    // Alternates the rectangle between two fills, so that every tick sends changed pixels.
    void presentTick()
    {
        ++ticks_;
        QPainter(&window_).fillRect(kTickChange, ticks_ % 2 == 0 ? kFill : QColor(200, 120, 40));
        if (!presenter_.present(*this, window_, kTickChange)) update(kTickChange);
    }

    QBasicTimer tickTimer_;
    QRect boardArea_;
    QImage board_;
    QImage window_;  // the present floor's window image
#ifdef KLOTZFALL_PRESENT_FLOOR
    DirectPresenter presenter_;
#else
    struct NoPresenter {
        bool present(QWidget&, const QImage&, const QRect&) { return false; }
    } presenter_;
#endif
    int ticks_ = 0;
    bool started_ = false;
};

// The game's menu bar, built as MainWindow::createMenus builds it, with its commands sent to run.
void buildMenus(QMenuBar* bar, const KeyBindings& keys, const std::function<void(int)>& run)
{
    const auto add = [&](QMenu* menu, const MenuItem& item) {
        QAction* action = menu->addAction(keys.menuText(item));
        keys.bindAction(*action, item.commandId);
        QObject::connect(action, &QAction::triggered, action, [run, id = item.commandId] { run(id); });
    };
    const auto addAll = [&](QMenu* menu, std::span<const MenuItem> items) {
        for (const MenuItem& item : items) add(menu, item);
    };
    addAll(bar->addMenu(QString::fromUtf8(kFileMenuTitle)), kFileItems);
    QMenu* options = bar->addMenu(QString::fromUtf8(kOptionsMenuTitle));
    for (const ChoiceMenu& menu : kChoiceMenus) addAll(options->addMenu(QString::fromUtf8(menu.title)), menu.items);
    addAll(options, kSwitchItems);
    add(options, kControlsItem);
    add(options, kPauseItem);
    addAll(bar->addMenu(QString::fromUtf8(kHelpMenuTitle)), kHelpItems);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(kRepaintBoard     ? QStringLiteral("Klotzfall repainting window")
                          : kRepaintOnKey   ? QStringLiteral("Klotzfall key window")
                          : kPresentPerTick ? QStringLiteral("Klotzfall presenting window")
                                            : QStringLiteral("Klotzfall empty window"));
    auto* view = new FloorView(zoomFrom(argc, argv), &window);
    window.setCentralWidget(view);

    const KeyBindings keys;
    buildMenus(window.menuBar(), keys, [&window, view](int commandId) {
        if (commandId == kPauseCommand) view->togglePause();
        if (commandId == kExitCommand) window.close();
    });

    window.menuBar()->setNativeMenuBar(false);
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window.move(0, 0);
    window.show();
    return app.exec();
}
