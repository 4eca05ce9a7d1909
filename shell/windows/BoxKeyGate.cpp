/*
 * Filters key events for one box while it is open. opened() gives the key rules the opening time
 * and hooks the gate into the whole application; eventFilter then narrows the events to the box's
 * own window, asks the rules about each and swallows those that must not act. closed() unhooks it.
 */
#include "shell/windows/BoxKeyGate.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QWidget>

#include "logging/Logging.h"

namespace klotzfall::shell {

namespace {

BoxKeyGate::Clock& clock()
{
    // One clock for all gates, so setClock also changes the time of gates already made.
    static BoxKeyGate::Clock chosen;
    return chosen;
}

std::uint32_t nowMs()
{
    if (clock()) return clock()();
    static const QElapsedTimer since = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    // The count wraps to 0 after 2^32 ms, about 49.7 days.
    return static_cast<std::uint32_t>(since.elapsed());
}

}  // namespace

BoxKeyGate::BoxKeyGate(QWidget* box) : QObject(box), box_(box) {}

void BoxKeyGate::setClock(Clock chosen) { clock() = std::move(chosen); }

void BoxKeyGate::opened()
{
    // A second opened() without closed() restarts the rules' time but installs no second filter.
    keys_.opened(nowMs());
    // The application's filter sees a key before the box's focus widget does, whichever it is.
    if (!open_) QCoreApplication::instance()->installEventFilter(this);
    open_ = true;
}

void BoxKeyGate::closed()
{
    if (open_) QCoreApplication::instance()->removeEventFilter(this);
    open_ = false;
}

bool BoxKeyGate::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) return false;
    // Key events also pass through the QWindow, which is no widget; they are judged only at the
    // widgets.
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != box_) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    bool acts = true;
    switch (type) {
    case QEvent::ShortcutOverride:
        // Taken here, a shortcut of the box (a button's mnemonic) does not fire; the key press follows.
        if (keys_.pressWouldAct(key->key(), key->isAutoRepeat(), nowMs(), key->timestamp())) return false;
        event->accept();
        return true;
    case QEvent::KeyPress: acts = keys_.pressActs(key->key(), key->isAutoRepeat(), nowMs(), key->timestamp()); break;
    // Only KeyRelease gets here, as other types returned above.
    default: acts = keys_.releaseActs(key->key(), key->isAutoRepeat(), key->timestamp()); break;
    }
    if (!acts && type == QEvent::KeyPress && !key->isAutoRepeat())
        qCDebug(logging::lcKlotzfall) << box_->metaObject()->className() << "leaves out a key held or pressed early"
                                      << key->key();
    // True stops the event before the box sees it.
    return !acts;
}

}  // namespace klotzfall::shell
