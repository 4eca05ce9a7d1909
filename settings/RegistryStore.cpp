/*
 * Keeps each setting as the text of a registry key's default value and guards writes with a named
 * mutex that several processes share. A write goes through writeUnderLock: with the mutex held it
 * first flushes waiting_, then judges its condition against the registry and stores; with the
 * mutex busy it joins waiting_, and a hook is asked to have writeQueued called later. Reads take
 * no mutex themselves; readSetting and readGroup lay a waiting write over what is stored.
 * writeQueuedLocked needs the mutex held, and the destructor makes a last try at what still waits.
 */
#include "settings/RegistryStore.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <cwchar>
#include <utility>
#include <vector>

#include "settings/FileSystem.h"

namespace klotzfall::settings {

namespace {

// Owns one open registry handle and closes it at the end of its scope, so the early returns below
// leak nothing. Not copyable, as two owners would close the same handle twice.
class Key {
public:
    Key() = default;
    ~Key()
    {
        if (key_ != nullptr) RegCloseKey(key_);
    }
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;

    // For the open and create calls to fill in. Use it once per Key: a second open would overwrite
    // the first handle without closing it.
    HKEY* out() { return &key_; }
    HKEY get() const { return key_; }

private:
    HKEY key_ = nullptr;
};

// UTF-16 to UTF-8 in two passes, the first to learn the size. The length is passed explicitly, so
// the size counts no closing NUL; a failed conversion gives an empty string.
std::string narrow(std::wstring_view text)
{
    // The conversion call treats a length of 0 as an error, so empty text is answered here.
    if (text.empty()) return {};
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(std::max(size, 0)), '\0');
    if (size > 0)
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), size, nullptr,
                            nullptr);
    return result;
}

std::wstring wide(std::string_view text)
{
    if (text.empty()) return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring result(static_cast<std::size_t>(std::max(size, 0)), L'\0');
    if (size > 0) MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), size);
    return result;
}

// The system's message for code, with the code behind it: 5 gives "Access is denied.\r\n", which
// becomes "Access is denied (5)" on an English system. A code without a message gives "error
// (code)".
std::string reasonFor(LONG code)
{
    wchar_t* message = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address in message, hence
    // the cast of a pointer to a pointer. IGNORE_INSERTS keeps placeholders such as %1 from being
    // looked up in arguments that are not passed.
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
    std::string reason = length > 0 ? narrow(std::wstring_view(message, length)) : std::string();
    // The buffer comes from LocalAlloc. After a failure message is still null, which LocalFree
    // accepts.
    LocalFree(message);
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == '.'))
        reason.pop_back();
    return (reason.empty() ? "error" : reason) + " (" + std::to_string(code) + ")";
}

// The store's keys name a group's key with a slash ("Controls/Drop"); the registry's paths use a
// backslash, and a slash inside a key's name would be a name of its own.
std::wstring subkeyPath(const std::wstring& root, std::string_view key)
{
    std::wstring path = root + L'\\' + wide(key);
    std::replace(path.begin(), path.end(), L'/', L'\\');
    return path;
}

// The outcome of one read. Absent is the normal case of a setting not stored yet and carries no
// problem; text is filled for Text alone.
struct TextRead {
    enum Kind { Absent, Text, NotText, TooLong, Failed };
    Kind kind = Absent;
    std::wstring text;
    std::string problem;  // for NotText, TooLong and Failed
};

std::string typeName(DWORD type)
{
    switch (type) {
    case REG_NONE: return "REG_NONE";
    case REG_EXPAND_SZ: return "REG_EXPAND_SZ";
    case REG_BINARY: return "REG_BINARY";
    case REG_DWORD: return "REG_DWORD";
    case REG_DWORD_BIG_ENDIAN: return "REG_DWORD_BIG_ENDIAN";
    case REG_LINK: return "REG_LINK";
    case REG_MULTI_SZ: return "REG_MULTI_SZ";
    case REG_QWORD: return "REG_QWORD";
    default: return "type " + std::to_string(type);
    }
}

// The default value of the key at path below HKEY_CURRENT_USER.
TextRead readDefaultText(const std::wstring& path, std::size_t maxChars)
{
    TextRead read;
    Key key;
    LONG code = RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_QUERY_VALUE, key.out());
    // No such key, or below a key without a default value: both are Absent, not a failure.
    if (code == ERROR_FILE_NOT_FOUND) return read;
    if (code != ERROR_SUCCESS) {
        read.kind = TextRead::Failed;
        read.problem = "RegOpenKeyExW: " + reasonFor(code);
        return read;
    }
    // Another copy may change the value between asking its size and reading it: asked again then.
    for (int attempt = 0; attempt < 3; ++attempt) {
        DWORD type = 0;
        DWORD bytes = 0;
        code = RegQueryValueExW(key.get(), nullptr, nullptr, &type, nullptr, &bytes);
        if (code == ERROR_FILE_NOT_FOUND) return read;
        if (code != ERROR_SUCCESS) break;
        if (type != REG_SZ) {
            read.kind = TextRead::NotText;
            read.problem = "is " + typeName(type) + ", not a text (REG_SZ)";
            return read;
        }
        // The one extra character is the closing NUL. With maxChars 32768, a value of 32769
        // characters including its NUL still passes and one of 32770 is too long.
        if (bytes / sizeof(wchar_t) > maxChars + 1) {
            read.kind = TextRead::TooLong;
            read.problem = "holds " + std::to_string(bytes / sizeof(wchar_t)) + " characters, more than " +
                           std::to_string(maxChars);
            return read;
        }
        // One character more than asked for: a value written without its closing NUL gets one here.
        std::wstring text(bytes / sizeof(wchar_t) + 1, L'\0');
        DWORD got = bytes;
        code = RegQueryValueExW(key.get(), nullptr, nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &got);
        // The value grew since its size was asked, so the next round asks for the size again.
        if (code == ERROR_MORE_DATA) continue;
        if (code != ERROR_SUCCESS) break;
        // The value changed its type between the two calls; the next round sees the new type and
        // answers NotText.
        if (type != REG_SZ) continue;
        // "42" stored without a NUL has 4 bytes: the buffer holds 3 characters and is cut to 2
        // here. Stored with its NUL it has 6 bytes, is cut to 3 here and to 2 at the NUL below.
        text.resize(std::min<std::size_t>(got / sizeof(wchar_t), text.size()));
        // A text ends at its first NUL, as every reader of a REG_SZ reads it.
        text.resize(std::min(text.find(L'\0'), text.size()));
        read.kind = TextRead::Text;
        read.text = std::move(text);
        return read;
    }
    read.kind = TextRead::Failed;
    // Three rounds can end on a change of type with code still at success; ERROR_MORE_DATA then
    // stands in, so that the warning does not report a success as the reason.
    read.problem = "RegQueryValueExW: " + reasonFor(code == ERROR_SUCCESS ? ERROR_MORE_DATA : code);
    return read;
}

// What the game stores is ASCII: Windows writes that to the registry the same in every code page.
std::string shownPath(const std::wstring& path) { return "HKEY_CURRENT_USER\\" + narrow(path); }

// Empty when APPDATA is unset or empty; withLockQuietly turns that into Unavailable rather than
// using a path without a base.
std::string appDataFolder()
{
    const wchar_t* const appData = _wgetenv(L"APPDATA");
    if (appData == nullptr || *appData == L'\0') return {};
    return narrow(appData) + "\\Orvane";
}

}  // namespace

// The mutex taken for one write, let go when it ends.
class RegistryStore::Hold {
public:
    // Takes nothing itself: make one only after takeLock has answered Taken. The destructor then
    // gives the mutex back on every way out, an exception from a callback included.
    explicit Hold(RegistryStore& store) : store_(store) {}
    ~Hold() { store_.releaseLock(); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

private:
    RegistryStore& store_;
};

RegistryStore::RegistryStore(RegistryHooks hooks, RegistryPlace place)
    : hooks_(std::move(hooks)),
      place_(std::move(place))
{}

// The warn hook may still be called from here, so whatever it refers to has to outlive the store.
RegistryStore::~RegistryStore()
{
    // False means that the mutex was busy for the whole wait or could not be had at all; each
    // write still queued is then named in a warning of its own.
    if (!writeQueued(kExitWaitMs)) {
        for (const WaitingWrite& write : waiting_.takeAll())
            warn("settings: no hold of " + narrow(place_.mutexName) + " within " + std::to_string(kExitWaitMs) +
                 " ms at exit - not written: " + write.key);
    }
    if (mutex_ != nullptr) CloseHandle(static_cast<HANDLE>(mutex_));
}

void RegistryStore::warn(const std::string& message) const
{
    if (hooks_.warn) hooks_.warn(message);
}

// After Taken the caller owes one releaseLock, which Hold does; after Busy or Unavailable it owes
// none. Unavailable has already been warned of here, Busy is left to the caller to report.
RegistryStore::LockTry RegistryStore::takeLock(int waitMs)
{
    // Made at the first write rather than at start, and made again after a failure: another
    // program may hold an object of that name for a while.
    if (mutex_ == nullptr) {
        // Opens the mutex if another copy has made it already. FALSE asks for no ownership, which
        // comes from the wait below whether the mutex is new or not.
        mutex_ = CreateMutexW(nullptr, FALSE, place_.mutexName.c_str());
        if (mutex_ == nullptr) {
            warn("settings: cannot make the mutex " + narrow(place_.mutexName) + " - " +
                 reasonFor(static_cast<LONG>(GetLastError())));
            return LockTry::Unavailable;
        }
    }
    // A negative wait becomes 0: cast to DWORD, -1 would be INFINITE and block the caller for as
    // long as another copy holds the mutex.
    switch (WaitForSingleObject(static_cast<HANDLE>(mutex_), static_cast<DWORD>(std::max(waitMs, 0)))) {
    case WAIT_OBJECT_0: return LockTry::Taken;
    case WAIT_ABANDONED:
        // A copy that ended while it wrote: its write is either whole or absent key by key, and
        // what it left is read as any other value.
        warn("settings: another copy ended while it held " + narrow(place_.mutexName) + " - taken over");
        return LockTry::Taken;
    case WAIT_TIMEOUT: return LockTry::Busy;
    default:
        warn("settings: cannot wait for " + narrow(place_.mutexName) + " - " +
             reasonFor(static_cast<LONG>(GetLastError())));
        return LockTry::Unavailable;
    }
}

// Has to run on the thread that took the mutex, as Windows lets no other thread release it.
void RegistryStore::releaseLock() { ReleaseMutex(static_cast<HANDLE>(mutex_)); }

// The queued write is shown only if its condition still holds against the registry's value of this
// moment, the same test writeQueuedLocked makes before storing it.
std::optional<std::int32_t> RegistryStore::readSetting(std::string_view key)
{
    const std::optional<std::int32_t> stored = readStored(key);
    const WaitingWrite* queued = waiting_.find(key);
    if (queued == nullptr || !queued->replaces(stored)) return stored;
    return parseSettingText(queued->text, settingCapacity(key));
}

// Reads the registry alone: a queued write does not show here, and a value that is damaged or
// cannot be read gives nullopt without a warning.
std::optional<std::string> RegistryStore::readText(std::string_view key)
{
    const TextRead read = readDefaultText(subkeyPath(place_.root, key), kMaxTextChars);
    if (read.kind != TextRead::Text) return std::nullopt;
    return narrow(read.text);
}

// The registry's own value, without the queue. Conditions judged under the mutex use this one,
// since what waited has been written by then.
std::optional<std::int32_t> RegistryStore::readStored(std::string_view key)
{
    const std::wstring path = subkeyPath(place_.root, key);
    const TextRead read = readDefaultText(path, kMaxTextChars);
    if (read.kind != TextRead::Text) {
        if (read.kind != TextRead::Absent) warn("settings: " + shownPath(path) + " " + read.problem + " - absent");
        return std::nullopt;
    }
    const std::size_t capacity = settingCapacity(key);
    // No character past the capacity is converted: each one becomes at least one byte.
    const std::string text = narrow(std::wstring_view(read.text).substr(0, capacity));
    return parseSettingText(text, capacity);
}

GroupEntries RegistryStore::readGroup(std::string_view group)
{
    GroupEntries stored = readStoredGroup(group);
    // Group writes are queued under the name with a slash at its end, "Scores/", so they are not
    // mistaken for a setting with the key "Scores".
    const WaitingWrite* queued = waiting_.find(std::string(group) + '/');
    if (queued == nullptr) return stored;
    // The transform runs at each such read and again at the write itself, so it must not count on
    // being called once. No result means that it would change nothing, and the stored entries
    // stand.
    std::optional<GroupEntries> made = queued->transform(stored);
    return made ? std::move(*made) : stored;
}

std::map<std::string, std::string> RegistryStore::readTexts(std::string_view group)
{
    std::map<std::string, std::string> texts;
    for (auto& [key, text] : readGroup(group))
        if (text) texts.emplace(std::move(key), std::move(*text));
    return texts;
}

// Lists the names first, then reads each key by its path. readGroup comes here without the mutex,
// so a key may vanish in between; it then reads as Absent and is skipped.
GroupEntries RegistryStore::readStoredGroup(std::string_view group)
{
    GroupEntries entries;
    const std::wstring path = subkeyPath(place_.root, group);
    Key key;
    const LONG code = RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_ENUMERATE_SUB_KEYS, key.out());
    if (code != ERROR_SUCCESS) {
        if (code != ERROR_FILE_NOT_FOUND) warn("settings: cannot open " + shownPath(path) + " - " + reasonFor(code));
        return entries;
    }
    // A key's name has at most 255 characters.
    std::vector<std::wstring> names;
    for (DWORD index = 0;; ++index) {
        wchar_t name[256];
        // Set anew in each round, because the call replaces it with the length of the name it
        // found, not counting the NUL.
        DWORD length = static_cast<DWORD>(std::size(name));
        const LONG listed = RegEnumKeyExW(key.get(), index, name, &length, nullptr, nullptr, nullptr, nullptr);
        if (listed == ERROR_NO_MORE_ITEMS) break;
        if (listed != ERROR_SUCCESS) {
            warn("settings: cannot list " + shownPath(path) + " - " + reasonFor(listed));
            break;
        }
        // Checked before adding: 1024 keys are all taken, and the warning comes when a 1025th is
        // found.
        if (names.size() == kMaxGroupKeys) {
            warn("settings: " + shownPath(path) + " holds more than " + std::to_string(kMaxGroupKeys) +
                 " keys - the rest is left out");
            break;
        }
        names.emplace_back(name, length);
    }
    for (const std::wstring& name : names) {
        const std::wstring entryPath = path + L'\\' + name;
        const TextRead read = readDefaultText(entryPath, kMaxTextChars);
        if (read.kind == TextRead::Text) {
            entries.emplace_back(narrow(name), narrow(read.text));
        } else if (read.kind != TextRead::Absent) {
            // Seen, with no text: a write keeps it as it is unless it must give its place up.
            warn("settings: " + shownPath(entryPath) + " " + read.problem + " - left out");
            entries.emplace_back(narrow(name), std::nullopt);
        }
    }
    // Sorted as text, so "10" comes before "2"; the result does not hang on the order in which the
    // registry lists the keys.
    std::sort(entries.begin(), entries.end());
    return entries;
}

// The condition holds for any stored value, so this write is not declined. Its outcome is dropped;
// a failure shows as a warning.
void RegistryStore::writeSetting(std::string_view key, std::string_view text)
{
    writeSettingIf(key, text, [](std::optional<std::int32_t>) { return true; });
}

WriteOutcome RegistryStore::writeSettingIf(std::string_view key, std::string_view text,
                                           const std::function<bool(std::optional<std::int32_t>)>& replaces)
{
    // With 300 stored and 500 queued, a write of 400 that must beat the old value is declined
    // while the mutex is busy, because readSetting answers 500. With the mutex held, readStored is
    // enough, as the queue has been flushed.
    return writeUnderLock(
        key, [&] { return replaces(readStored(key)); }, [&] { return replaces(readSetting(key)); },
        [&] { return writeText(key, text); },
        [&] {
            // Key and text are copied, since the caller's views may be gone when the write is
            // made.
            return WaitingWrite{std::string(key), std::string(text), replaces, {}};
        });
}

WriteOutcome RegistryStore::writeGroupIf(std::string_view group, const GroupTransform& transform,
                                         std::string_view /*pendingLine*/)
{
    // Filled by the first callback and stored by the third, so the entries written are those made
    // from the registry's state under this same hold of the mutex.
    std::optional<GroupEntries> made;
    return writeUnderLock(
        group,
        [&] {
            made = transform(readStoredGroup(group));
            return made.has_value();
        },
        [&] { return transform(readGroup(group)).has_value(); }, [&] { return writeGroup(group, *made); },
        [&] {
            return WaitingWrite{std::string(group) + '/', {}, {}, transform};
        });
}

// wantedNow runs under the mutex and before write, which may rely on what it prepared.
// wantedAsRead judges without the mutex, with queued writes counted in. queued is called only when
// the write has to wait.
WriteOutcome RegistryStore::writeUnderLock(std::string_view name, const std::function<bool()>& wantedNow,
                                           const std::function<bool()>& wantedAsRead,
                                           const std::function<bool()>& write,
                                           const std::function<WaitingWrite()>& queued)
{
    // While writes already wait, the mutex is known to be busy: one try, and the retries do the rest.
    switch (takeLock(waiting_.isEmpty() ? kLockTryMs : 0)) {
    case LockTry::Taken: {
        const Hold hold(*this);
        // What waited goes first, so that this write is the key's last.
        writeQueuedLocked();
        if (!wantedNow()) return WriteOutcome::Declined;
        return write() ? WriteOutcome::Written : WriteOutcome::Failed;
    }
    case LockTry::Busy:
        // Compared with what this run has queued too: a lower best must not take a higher one's place.
        if (!wantedAsRead()) return WriteOutcome::Declined;
        if (waiting_.keep(queued()))
            warn("settings: " + narrow(place_.mutexName) + " is held by another copy - " + std::string(name) +
                 " kept to write when it is free");
        // Asked for at every queued write, so the hook has to bear being called while a retry is
        // already due.
        if (hooks_.retryLater) hooks_.retryLater();
        return WriteOutcome::Queued;
    // Without a usable mutex nothing is queued: the write is given up here and the caller learns
    // it from the outcome.
    case LockTry::Unavailable: break;
    }
    warn("settings: not written: " + std::string(name));
    return wantedAsRead() ? WriteOutcome::Failed : WriteOutcome::Declined;
}

// True means that nothing waits any more, not that each write reached the registry: one may have
// given way to a newer value or failed with a warning. False leaves the queue as it was for the
// next try.
bool RegistryStore::writeQueued(int waitMs)
{
    if (waiting_.isEmpty()) return true;
    if (takeLock(waitMs) != LockTry::Taken) return false;
    const Hold hold(*this);
    writeQueuedLocked();
    return true;
}

bool RegistryStore::withLock(int waitMs, const std::function<void(const std::string& folder)>& work)
{
    const LockedRun run = withLockQuietly(waitMs, work);
    // Only Busy is reported here; each way to Unavailable has given its own warning.
    if (run == LockedRun::Busy)
        warn("settings: no hold of " + narrow(place_.mutexName) + " within " + std::to_string(waitMs) + " ms");
    return run == LockedRun::Ran;
}

// The folder is settled before the mutex is taken, so a failure there holds up no other copy. work
// runs for Ran alone.
Store::LockedRun RegistryStore::withLockQuietly(int waitMs, const std::function<void(const std::string& folder)>& work)
{
    const std::string folder = place_.filesFolder.empty() ? appDataFolder() : place_.filesFolder;
    if (folder.empty()) {
        warn("settings: APPDATA is not set - no folder for the kept game");
        return LockedRun::Unavailable;
    }
    if (const FileResult made = makeFolders(folder); !made.done) {
        warn("settings: cannot make the folder " + folder + " - " + made.error);
        return LockedRun::Unavailable;
    }
    switch (takeLock(waitMs)) {
    case LockTry::Taken: break;
    case LockTry::Busy: return LockedRun::Busy;
    case LockTry::Unavailable: return LockedRun::Unavailable;
    }
    const Hold hold(*this);
    writeQueuedLocked();
    // work may write settings through this store: a thread that owns a Windows mutex gets it again
    // at once, and each inner Hold releases its own take.
    work(folder);
    return LockedRun::Ran;
}

// Call with the mutex held. Every condition and transform is judged anew, against the registry as
// it is now and not as it was when the write was queued.
void RegistryStore::writeQueuedLocked()
{
    for (const WaitingWrite& write : waiting_.takeAll()) {
        if (write.transform) {
            // Drops the slash that marks a group: "Scores/" becomes "Scores".
            const std::string_view group = std::string_view(write.key).substr(0, write.key.size() - 1);
            if (const std::optional<GroupEntries> made = write.transform(readStoredGroup(group)))
                writeGroup(group, *made);
            continue;
        }
        // Another copy may have stored a higher best meanwhile; then it stays.
        if (!write.replaces(readStored(write.key))) {
            warn("settings: " + write.key + " not written: the registry holds a value it gives way to since");
            continue;
        }
        writeText(write.key, write.text);
    }
}

bool RegistryStore::writeText(std::string_view key, std::string_view text)
{
    const std::wstring path = subkeyPath(place_.root, key);
    Key opened;
    // Opens the key or makes it, together with any missing key above it, so the first write needs
    // no setup.
    LONG code = RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE,
                                nullptr, opened.out(), nullptr);
    if (code == ERROR_SUCCESS) {
        const std::wstring value = wide(text);
        // The size is in bytes and includes the closing NUL: "12" is written as (2 + 1) * 2 = 6
        // bytes.
        code = RegSetValueExW(opened.get(), nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                              static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    }
    if (code != ERROR_SUCCESS) {
        warn("settings: writing " + shownPath(path) + " failed - " + reasonFor(code));
        return false;
    }
    return true;
}

// Makes the group's subkeys match entries: with 1, 2 and 3 stored and 1 and 2 given, it writes 1
// and 2, then removes 3. An entry without a text keeps its key untouched; empty entries remove
// every listed subkey but leave the group's own key.
bool RegistryStore::writeGroup(std::string_view group, const GroupEntries& entries)
{
    const std::wstring path = subkeyPath(place_.root, group);
    Key opened;
    LONG code = RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                KEY_READ | KEY_WRITE | DELETE, nullptr, opened.out(), nullptr);
    if (code != ERROR_SUCCESS) {
        warn("settings: writing " + shownPath(path) + " failed - " + reasonFor(code));
        return false;
    }
    // Listed in full before anything changes, since removing keys while listing would shift the
    // indices and skip some.
    std::vector<std::wstring> names;
    for (DWORD index = 0;; ++index) {
        wchar_t name[256];
        DWORD length = static_cast<DWORD>(std::size(name));
        code = RegEnumKeyExW(opened.get(), index, name, &length, nullptr, nullptr, nullptr, nullptr);
        if (code != ERROR_SUCCESS) break;
        names.emplace_back(name, length);
    }
    if (code != ERROR_NO_MORE_ITEMS) {
        warn("settings: cannot list " + shownPath(path) + " - " + reasonFor(code) + " - not written");
        return false;
    }
    // The new texts first, the keys that go after: a reader that comes between, without the mutex,
    // sees each key's old text or its new one and at worst a row about to go, never a row missing.
    bool written = true;
    // A failed text does not stop the others; it only turns the answer to false.
    for (const auto& [key, text] : entries) {
        if (text && !writeText(std::string(group) + '/' + key, *text)) written = false;
    }
    // The registry's names know no case: "drop" is the key "Drop".
    const auto kept = [&entries](const std::wstring& name) {
        return std::any_of(entries.begin(), entries.end(), [&name](const auto& entry) {
            return CompareStringOrdinal(name.c_str(), -1, wide(entry.first).c_str(), -1, TRUE) == CSTR_EQUAL;
        });
    };
    for (const std::wstring& name : names) {
        if (kept(name)) continue;
        if (const LONG removed = RegDeleteTreeW(opened.get(), name.c_str()); removed != ERROR_SUCCESS) {
            warn("settings: cannot remove " + shownPath(path + L'\\' + name) + " - " + reasonFor(removed));
            written = false;
        }
    }
    return written;
}

}  // namespace klotzfall::settings
