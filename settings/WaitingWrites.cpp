/*
 * Keeps waiting writes in a vector whose order is the order takeAll() hands them over. A plain
 * replacement stays at its key's old place, while a joined group write moves to the end.
 */
#include "settings/WaitingWrites.h"

#include <algorithm>
#include <utility>

namespace klotzfall::settings {

bool WaitingWrites::keep(WaitingWrite write)
{
    const auto same = std::find_if(writes_.begin(), writes_.end(),
                                   [&write](const WaitingWrite& kept) { return kept.key == write.key; });
    if (same == writes_.end()) {
        writes_.push_back(std::move(write));
        return true;
    }
    if (write.transform && same->transform) {
        // The second transform gets the first one's result, or the untouched entries if the first
        // returned none; the joined one returns none only when both do.
        write.transform = [first = std::move(same->transform),
                           then = std::move(write.transform)](const GroupEntries& entries) {
            const std::optional<GroupEntries> made = first(entries);
            const std::optional<GroupEntries> after = then(made ? *made : entries);
            return after ? after : made;
        };
        writes_.erase(same);
        writes_.push_back(std::move(write));
    } else {
        *same = std::move(write);
    }
    return false;
}

const WaitingWrite* WaitingWrites::find(std::string_view key) const
{
    const auto kept =
        std::find_if(writes_.begin(), writes_.end(), [&key](const WaitingWrite& write) { return write.key == key; });
    // The pointer is good only until the next keep() or takeAll().
    return kept == writes_.end() ? nullptr : &*kept;
}

std::vector<WaitingWrite> WaitingWrites::takeAll() { return std::exchange(writes_, {}); }

}  // namespace klotzfall::settings
