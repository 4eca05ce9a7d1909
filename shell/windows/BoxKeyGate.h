// Keeps the keys of the end of a game away from a box that opens right after it (the game-over
// box, the table after it): control::BoxKeys decides, this applies its answers to the box's key
// events. Clicks are not filtered: a click is never a key of play still held.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>

#include "control/BoxKeys.h"

class QWidget;

namespace klotzfall::shell {

class BoxKeyGate final : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<std::uint32_t()>;

    // Guards the key events of box's window; the box calls opened and closed from its setVisible.
    explicit BoxKeyGate(QWidget* box);

    void opened();
    void closed();

    // The milliseconds every gate reads; empty gives back the monotonic clock. For tests, which
    // never wait on the wall clock.
    static void setClock(Clock clock);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* box_;
    control::BoxKeys keys_;
    bool open_ = false;
};

}  // namespace klotzfall::shell
