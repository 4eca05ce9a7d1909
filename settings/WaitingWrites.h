// The writes a store could not make yet because another copy held its lock: one per key, the
// latest winning, and a group's transforms run one after the other. Std only: the registry's store
// keeps them here and its owner asks for the retries; the INI store's WriteQueue keeps them the
// same way beside its own timer.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/SettingsAccess.h"

namespace klotzfall::settings {

struct WaitingWrite {
    std::string key;  // a group's write: the group's name and a slash
    std::string text;
    // Asked again, under the lock, against the store as it is when the write is finally made.
    std::function<bool(std::optional<std::int32_t>)> replaces;
    // A group's write instead: run, under the lock, on the group as it is then.
    GroupTransform transform;
};

class WaitingWrites final {
public:
    // Keeps write in place of any kept for its key; answers whether the key was not waiting yet.
    // A group's write runs after the one kept for the group, so that neither is lost, and both go
    // last, after every write kept meanwhile: a row of the table may follow the best it stored.
    bool keep(WaitingWrite write);
    // The write waiting for key, or null.
    const WaitingWrite* find(std::string_view key) const;
    bool isEmpty() const { return writes_.empty(); }
    // Hands every waiting write over, in the order they are to be made.
    std::vector<WaitingWrite> takeAll();

private:
    std::vector<WaitingWrite> writes_;
};

}  // namespace klotzfall::settings
