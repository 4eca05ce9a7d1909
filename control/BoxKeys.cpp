#include "control/BoxKeys.h"

namespace klotzfall::control {

void BoxKeys::opened(std::uint32_t nowMs)
{
    openedMs_ = nowMs;
    taken_.clear();
}

bool BoxKeys::pressWouldAct(int key, bool autoRepeat, std::uint32_t nowMs) const
{
    // A repeat belongs to its first press: it acts only where that press did.
    if (autoRepeat) return taken_.contains(key);
    // Unsigned, so that a clock that wraps around still counts the time since the box opened.
    return nowMs - openedMs_ >= kQuietMs;
}

bool BoxKeys::pressActs(int key, bool autoRepeat, std::uint32_t nowMs)
{
    const bool acts = pressWouldAct(key, autoRepeat, nowMs);
    if (acts && !autoRepeat) taken_.insert(key);
    return acts;
}

bool BoxKeys::releaseActs(int key, bool autoRepeat)
{
    if (autoRepeat) return taken_.contains(key);
    return taken_.erase(key) > 0;
}

}  // namespace klotzfall::control
