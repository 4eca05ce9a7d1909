// The two store primitives every settings operation goes through, and the lenient parsing of a
// stored text. Kept free of Qt so the loading rules can be tested and fuzzed against any store.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace klotzfall::settings {

// How many characters of a stored text are read: the store was designed around fixed buffers.
constexpr std::size_t kSettingCapacity = 7;
constexpr std::size_t kBestCapacity = 11;

// kBestCapacity for the best-score key, kSettingCapacity for every other key.
std::size_t settingCapacity(std::string_view key);

// The keys of one group and their texts, in the order they are written. A key whose stored value
// is no text (a list, a serialized value) comes with none: it is there, but cannot be read.
using GroupEntries = std::vector<std::pair<std::string, std::optional<std::string>>>;
// A group's new keys made from its present ones; none leaves the group as it is.
using GroupTransform = std::function<std::optional<GroupEntries>(const GroupEntries&)>;

class SettingsReader {
public:
    virtual ~SettingsReader() = default;
    // The key's number, read up to the key's capacity (7 characters, 11 for "Best") and parsed
    // leniently; none when absent. A write of this run still waiting to be written counts as done.
    virtual std::optional<std::int32_t> readSetting(std::string_view key) = 0;
    // Every key of group, by name; a write of this run still waiting counts as done.
    virtual GroupEntries readGroup(std::string_view group) = 0;
};

// What became of a write.
enum class WriteOutcome {
    Declined,  // replaces said no: nothing to write
    Written,   // on disk now
    Queued,    // another writer holds the file's lock: kept, and written as soon as the lock is free
    Failed,    // could not be written, and is not kept
};

class SettingsWriter {
public:
    virtual ~SettingsWriter() = default;
    // Replaces the key's text, now or, while another writer holds the file, as soon as it lets go;
    // a later text for the key takes the place of one still waiting. A failed write is absorbed.
    virtual void writeSetting(std::string_view key, std::string_view text) = 0;
    // Reads the key afresh and writes text only when replaces(stored value) says so, as one step
    // that no other writer, in this process or another, can come between. A queued write asks
    // replaces again, against the file as it is then, when it is finally written.
    virtual WriteOutcome writeSettingIf(std::string_view key, std::string_view text,
                                        const std::function<bool(std::optional<std::int32_t>)>& replaces) = 0;
    // Reads group afresh and gives it what transform makes of it, as one step like writeSettingIf:
    // keys transform leaves out are removed, whatever they hold, and keys it gives a new text are
    // written; a key it hands back as it was given (or with no text) keeps its line as it stands.
    // Queued the same way while the file is busy; a later group write then works on what the
    // earlier one made. pendingLine makes the write again in a later run should it still wait at
    // exit (PendingWrites.h); with none it is given up then.
    virtual WriteOutcome writeGroupIf(std::string_view group, const GroupTransform& transform,
                                      std::string_view pendingLine) = 0;
};

// Reads at most `capacity` characters of `text`: skips leading blanks (space, tab, newline,
// vertical tab, form feed, carriage return), takes an optional sign, then the decimal digits up
// to the first character that is not one. A text without digits reads as 0. A number beyond the
// signed 32-bit range saturates at INT32_MIN or INT32_MAX, as the C run-time's strtol family
// does. Always holds a number; the optional lets a reader hand the result on unchanged.
std::optional<std::int32_t> parseSettingText(std::string_view text, std::size_t capacity);

}  // namespace klotzfall::settings
