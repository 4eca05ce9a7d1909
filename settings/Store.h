// What the shell keeps its settings in: the two primitives every settings rule goes through, the
// texts of a group as a whole, and a lock shared with every other copy of the game. Two stores
// stand behind it: the INI file (SettingsStore, Linux) and the registry (RegistryStore, Windows);
// makeSettingsStore() picks the one of the system the game runs on. Std only, so that the
// registry's store can be built and tested without Qt.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "settings/PendingWrites.h"
#include "settings/SettingsAccess.h"

namespace klotzfall::settings {

class Store : public SettingsReader, public SettingsWriter {
public:
    // Every text of group by its key within the group, read whole, without the numbers' capacity.
    virtual std::map<std::string, std::string> readTexts(std::string_view group) = 0;
    // The key's text as the store holds it, for a warning that quotes it; none when it holds none.
    virtual std::optional<std::string> readText(std::string_view key) = 0;
    // Runs work while this holds the lock every write of the store takes, waiting up to waitMs for
    // it and making the folder of the game's files first; answers whether work ran. What is queued
    // is written first. Work gets that folder as the file-system unit spells it.
    virtual bool withLock(int waitMs, const std::function<void(const std::string& folder)>& work) = 0;
    // The same, silent while another copy holds the lock, for a caller that tries again and says so
    // itself; answers whether work ran, the lock was busy, or it could not be had at all.
    enum class LockedRun { Ran, Busy, Unavailable };
    virtual LockedRun withLockQuietly(int waitMs, const std::function<void(const std::string& folder)>& work) = 0;

    // What is left of the exit's wait for the lock; the first call starts the exit's clock.
    virtual int exitWaitMs() = 0;
    // Writes an exit could not make for a busy lock, left for the next start or the copy that holds
    // the lock; answers whether they were left, and whether a kept game among them gave way to one
    // that waits already. A store that keeps no such file leaves nothing.
    struct PendingAdded {
        bool written = false;
        bool keptGameGaveWay = false;
    };
    virtual PendingAdded addPending(const PendingWrites& writes) = 0;
    // Where such writes wait; empty for a store that keeps them nowhere.
    virtual std::string pendingFileName() const = 0;
};

// The store of this system: the registry on Windows, the INI file elsewhere.
std::unique_ptr<Store> makeSettingsStore();

}  // namespace klotzfall::settings
