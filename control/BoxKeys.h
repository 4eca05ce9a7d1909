// Which key presses a box that follows the end of a game takes. A player still dropping pieces
// when the game ends would otherwise close the game-over box, and the table after it, before
// reading either: a key that was down when the box opened, its repeats, and every press in the
// first kQuietMs after it opened do nothing there; later presses act as the box's keys always did.
// The shell tells it of each key event with the time of a monotonic clock; it knows nothing of Qt.
#pragma once

#include <cstdint>
#include <map>
#include <set>

namespace klotzfall::control {

class BoxKeys {
public:
    // Long enough to see the box appear and stop pressing, short enough not to feel stuck.
    static constexpr std::uint32_t kQuietMs = 500;

    // The box has just appeared; keys held now are not known to it, and are told apart by their
    // events: their repeats, and a release with no press the box took.
    void opened(std::uint32_t nowMs);
    // Whether a press of key (a key code of the shell's choosing) at nowMs acts in the box.
    // eventTime is the window system's time of the event, 0 where it has none: X marks a held key's
    // repeat by a release and a press at the same time, which the toolkit does not always see as one.
    bool pressActs(int key, bool autoRepeat, std::uint32_t nowMs, std::uint64_t eventTime);
    // The same answer without taking the press: for the shell's look ahead at a key's shortcut.
    bool pressWouldAct(int key, bool autoRepeat, std::uint32_t nowMs, std::uint64_t eventTime) const;
    // Whether a release of key acts: only that of a press that acted.
    bool releaseActs(int key, bool autoRepeat, std::uint64_t eventTime);

private:
    std::uint32_t openedMs_ = 0;
    // Keys whose press the box took and that are still down.
    std::set<int> taken_;
    // The time of the last release of each key the box did not take: a press at that same time is
    // its repeat.
    std::map<int, std::uint64_t> heldReleases_;
};

}  // namespace klotzfall::control
