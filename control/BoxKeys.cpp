#include "control/BoxKeys.h"

namespace klotzfall::control {

void BoxKeys::opened(std::uint32_t nowMs)
{
    openedMs_ = nowMs;
    taken_.clear();
    heldReleases_.clear();
}

bool BoxKeys::pressWouldAct(int key, bool autoRepeat, std::uint32_t nowMs, std::uint64_t eventTime) const
{
    const auto held = heldReleases_.find(key);
    const bool repeat = autoRepeat || (eventTime != 0 && held != heldReleases_.end() && held->second == eventTime);
    // A repeat belongs to its first press: it acts only where that press did.
    if (repeat) return taken_.contains(key);
    // Unsigned, so that a clock that wraps around still counts the time since the box opened.
    return nowMs - openedMs_ >= kQuietMs;
}

bool BoxKeys::pressActs(int key, bool autoRepeat, std::uint32_t nowMs, std::uint64_t eventTime)
{
    const bool acts = pressWouldAct(key, autoRepeat, nowMs, eventTime);
    if (acts) taken_.insert(key);
    return acts;
}

bool BoxKeys::releaseActs(int key, bool autoRepeat, std::uint64_t eventTime)
{
    if (autoRepeat) return taken_.contains(key);
    if (taken_.erase(key) > 0) return true;
    heldReleases_[key] = eventTime;
    return false;
}

}  // namespace klotzfall::control
