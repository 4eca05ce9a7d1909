#include "settings/FileSystem.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "settings/TemporaryName.h"

namespace klotzfall::settings {

namespace {

// Others may read, replace or remove the file while it is open here, as on POSIX; ReplaceFileW
// fails on a file held open without FILE_SHARE_DELETE.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// FILETIME counts 100 ns steps from 1601; this is 1970 in those steps.
constexpr std::int64_t kUnixEpochInFileTime = 116444736000000000;

// Sole owner of a file handle. INVALID_HANDLE_VALUE, which CreateFileW returns on failure, doubles
// as the closed state, so its result can be stored unchecked and tested with isOpen. Copying is
// barred because two owners would close the same handle twice.
class Handle {
public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
    ~Handle()
    {
        if (isOpen()) CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    bool isOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }
    void reset(HANDLE handle)
    {
        if (isOpen()) CloseHandle(handle_);
        handle_ = handle;
    }
    // Closes now, for a caller that must know whether the close went well.
    bool close()
    {
        const bool closed = CloseHandle(handle_) != 0;
        // Marked closed even if CloseHandle failed, so that the destructor does not close it a
        // second time.
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE handle_;
};

// The first call only measures, the second converts. Since length is given explicitly, no
// terminator is counted or written; a length of 0 makes the measuring call return 0 and yields an
// empty string.
std::string utf8(const wchar_t* text, int length)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(std::max(size, 0)), '\0');
    if (size > 0) WideCharToMultiByte(CP_UTF8, 0, text, length, narrow.data(), size, nullptr, nullptr);
    return narrow;
}

// Turns a system code into one line of text: on an English system, 5 gives "Access is denied."
// with a line break, which is trimmed to "Access is denied (5)". A code without a message becomes
// "error" and its number.
std::string reasonFor(DWORD code)
{
    wchar_t* message = nullptr;
    // With ALLOCATE_BUFFER the system stores a pointer to its own buffer in message, hence the
    // cast and the LocalFree below. IGNORE_INSERTS leaves placeholders such as %1 alone, as no
    // arguments are supplied for them. On failure message stays null, which LocalFree accepts.
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
    std::string reason = length > 0 ? utf8(message, static_cast<int>(length)) : std::string();
    LocalFree(message);
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == '.'))
        reason.pop_back();
    return (reason.empty() ? "error" : reason) + " (" + std::to_string(code) + ")";
}

std::string failed(const char* call, DWORD code) { return std::string(call) + ": " + reasonFor(code); }

// Hands back the same object, so a caller can record a failure and return it in one statement.
FileResult& fail(FileResult& result, const char* call, DWORD code)
{
    result.reason = reasonFor(code);
    result.error = std::string(call) + ": " + result.reason;
    return result;
}

// The path as Windows takes it; false, with the reason, when it is not UTF-8.
bool widePath(const std::string& path, std::wstring& wide, std::string& error)
{
    wide.clear();
    // MultiByteToWideChar rejects a length of 0, so an empty path is passed on as an empty wide
    // string.
    if (path.empty()) return true;
    // MB_ERR_INVALID_CHARS makes malformed UTF-8 an error; otherwise a substitute character would
    // slip in and the path could name a different file.
    const int size =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), static_cast<int>(path.size()), nullptr, 0);
    if (size <= 0) {
        error = failed("MultiByteToWideChar", GetLastError());
        return false;
    }
    wide.resize(static_cast<std::size_t>(size));
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), static_cast<int>(path.size()), wide.data(), size);
    return true;
}

// The file's own path, links resolved, without the "\\?\" that GetFinalPathNameByHandleW puts
// before it where the plain form is short enough for every call.
bool finalPath(HANDLE file, std::string& path, std::string& error)
{
    std::wstring wide(MAX_PATH, L'\0');
    for (;;) {
        // On success the length excludes the terminator; when the buffer is too small it includes
        // it. A 300-character path thus first returns 301 for the 260-character buffer, then 300,
        // which is below 301 and ends the loop.
        const DWORD length = GetFinalPathNameByHandleW(file, wide.data(), static_cast<DWORD>(wide.size()),
                                                       FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0) {
            error = failed("GetFinalPathNameByHandleW", GetLastError());
            return false;
        }
        if (length < wide.size()) {
            wide.resize(length);
            break;
        }
        wide.resize(length);
    }
    const std::wstring_view unc = L"\\\\?\\UNC\\";
    const std::wstring_view local = L"\\\\?\\";
    // Below 264 characters, dropping the four-character prefix leaves at most 259, which with its
    // terminator fits MAX_PATH. The network prefix is tested first because the local one is also
    // its beginning; it is replaced by the two backslashes that start a share's plain name.
    if (wide.size() < local.size() + MAX_PATH) {
        if (wide.starts_with(unc))
            wide.replace(0, unc.size(), L"\\\\");
        else if (wide.starts_with(local))
            wide.erase(0, local.size());
    }
    path = utf8(wide.data(), static_cast<int>(wide.size()));
    return true;
}

// An existing file, or with FILE_FLAG_BACKUP_SEMANTICS a folder, opened for access and shared with
// every other opener; INVALID_HANDLE_VALUE, with GetLastError's code, when it cannot be.
HANDLE openExisting(const std::wstring& wide, DWORD access, DWORD flags)
{
    return CreateFileW(wide.c_str(), access, kShareAll, nullptr, OPEN_EXISTING, flags, nullptr);
}

// Counts from 1970 in nanoseconds: 10,000,000 steps past the epoch constant give 1,000,000,000,
// one second. Earlier times come out negative.
std::int64_t nanoseconds(const FILETIME& time)
{
    const std::int64_t steps = (std::int64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    return (steps - kUnixEpochInFileTime) * 100;
}

// A new file beside target holding bytes, closed; false, with the failure in result and nothing
// left behind, when it cannot be made.
bool writeNewFile(const std::string& target, std::string_view bytes, std::wstring& wideName, FileResult& result)
{
    Handle file;
    DWORD code = ERROR_SUCCESS;
    for (int attempt = 0; attempt < kTemporaryNameTries && !file.isOpen(); ++attempt) {
        // Each attempt takes a fresh name, and wideName keeps the last one for the caller to move
        // or delete.
        if (!widePath(temporaryNameBeside(target), wideName, result.error)) return false;
        // CREATE_NEW fails on an existing name instead of opening it, so no other file is
        // overwritten. Share mode 0 keeps other openers out until the file is complete. The handle
        // held before is never open here, so reset closes nothing and the last error read next is
        // CreateFileW's.
        file.reset(
            CreateFileW(wideName.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        code = GetLastError();
        // Only a name already taken is worth another try.
        if (!file.isOpen() && code != ERROR_FILE_EXISTS && code != ERROR_ALREADY_EXISTS) break;
    }
    if (!file.isOpen()) {
        fail(result, "CreateFileW", code);
        return false;
    }
    // Closes before deleting, because a file opened with share mode 0 cannot be deleted while that
    // handle is open. Callers pass GetLastError() as an argument, so it is read before either call
    // here can change it.
    const auto abandon = [&](const char* call, DWORD why) {
        if (file.isOpen()) file.close();
        DeleteFileW(wideName.c_str());
        fail(result, call, why);
        return false;
    };
    for (std::size_t written = 0; written < bytes.size();) {
        // WriteFile takes a 32-bit count, so large data goes out in pieces of at most 1 GiB: 2.5
        // GiB takes at least three writes. The loop advances by what was really written, and empty
        // data leaves an empty file.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - written, 1u << 30));
        DWORD n = 0;
        if (!WriteFile(file.get(), bytes.data() + written, chunk, &n, nullptr))
            return abandon("WriteFile", GetLastError());
        written += n;
    }
    // The exclusive handle must be gone before the file can be moved. If closing fails, the handle
    // is already marked closed, and abandon only deletes the file.
    if (!file.close()) return abandon("CloseHandle", GetLastError());
    return true;
}

}  // namespace

PathStatus pathStatus(const std::string& path)
{
    PathStatus status;
    status.target = path;
    std::wstring wide;
    if (!widePath(path, wide, status.error)) {
        status.kind = PathStatus::Other;
        return status;
    }
    // FILE_FLAG_OPEN_REPARSE_POINT opens a link itself; FILE_FLAG_BACKUP_SEMANTICS lets a folder be
    // opened at all, so that it is reported as what it is.
    const Handle self(
        openExisting(wide, FILE_READ_ATTRIBUTES, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS));
    if (!self.isOpen()) {
        const DWORD code = GetLastError();
        if (code != ERROR_FILE_NOT_FOUND && code != ERROR_PATH_NOT_FOUND) {
            status.kind = PathStatus::Other;
            status.error = failed("CreateFileW", code);
        }
        return status;
    }
    // A device (NUL, CON) or a pipe is no disk file, and no link either.
    if (GetFileType(self.get()) != FILE_TYPE_DISK) {
        status.kind = PathStatus::Other;
        return status;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(self.get(), &info)) {
        status.kind = PathStatus::Other;
        status.error = failed("GetFileInformationByHandle", GetLastError());
        return status;
    }
    status.isLink = (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    Handle followed;
    if (status.isLink) {
        followed.reset(openExisting(wide, FILE_READ_ATTRIBUTES, FILE_FLAG_BACKUP_SEMANTICS));
        if (!followed.isOpen() || !GetFileInformationByHandle(followed.get(), &info)) {
            status.kind = PathStatus::Other;
            status.error = failed(followed.isOpen() ? "GetFileInformationByHandle" : "CreateFileW", GetLastError());
            return status;
        }
    }
    const HANDLE file = status.isLink ? followed.get() : self.get();
    // A link may lead to a device; a folder is a disk file but no regular one.
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 || GetFileType(file) != FILE_TYPE_DISK) {
        status.kind = PathStatus::Other;
        return status;
    }
    if (status.isLink && !finalPath(file, status.target, status.error)) {
        status.target = path;
        status.kind = PathStatus::Other;
        return status;
    }
    status.kind = PathStatus::Regular;
    status.size = (std::uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    status.modifiedNs = nanoseconds(info.ftLastWriteTime);
    return status;
}

FileRead readAtMost(const std::string& path, std::size_t maxBytes)
{
    FileRead read;
    std::wstring wide;
    if (!widePath(path, wide, read.error)) return read;
    const Handle file(openExisting(wide, GENERIC_READ, FILE_ATTRIBUTE_NORMAL));
    if (!file.isOpen()) {
        read.error = failed("CreateFileW", GetLastError());
        return read;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(file.get()) != FILE_TYPE_DISK || !GetFileInformationByHandle(file.get(), &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        read.error = "CreateFileW: not a regular file";
        return read;
    }
    // Sized by what the file holds now, one byte more to see its end, rather than zeroing the
    // whole cap on every read; a file that grows meanwhile makes room for itself.
    const std::uint64_t size = (std::uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    const std::size_t expected = static_cast<std::size_t>(std::min<std::uint64_t>(maxBytes, size + 1));
    std::size_t got = 0;
    while (got < maxBytes) {
        if (got == read.bytes.size()) read.bytes.resize(std::min(maxBytes, std::max(expected, 2 * got)));
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(read.bytes.size() - got, 1u << 30));
        DWORD n = 0;
        if (!ReadFile(file.get(), read.bytes.data() + got, chunk, &n, nullptr)) {
            read.error = failed("ReadFile", GetLastError());
            read.bytes.clear();
            return read;
        }
        if (n == 0) break;
        got += n;
    }
    read.bytes.resize(got);
    read.done = true;
    return read;
}

FileResult writeReplacing(const std::string& target, std::string_view bytes)
{
    FileResult result;
    std::wstring wideTarget;
    if (!widePath(target, wideTarget, result.error)) return result;
    // Wine's ReplaceFileW moves a folder aside for the file instead of failing as Windows does.
    const DWORD attributes = GetFileAttributesW(wideTarget.c_str());
    // INVALID_FILE_ATTRIBUTES has every bit set, the directory bit too, so it is ruled out first;
    // otherwise a missing target would look like a folder. Returning now also means there is no
    // new file to remove.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        result.reason = "the target is a folder";
        result.error = "ReplaceFileW: " + result.reason;
        return result;
    }
    std::wstring wideName;
    if (!writeNewFile(target, bytes, wideName, result)) return result;
    // ReplaceFileW keeps the old file's attributes and permissions, but needs an old file.
    if (!ReplaceFileW(wideTarget.c_str(), wideName.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                      nullptr)) {
        DWORD code = GetLastError();
        // No old file to replace, as on a first save: a plain move gives the new file its name.
        // MOVEFILE_REPLACE_EXISTING covers a target that appears between the two calls.
        if (code == ERROR_FILE_NOT_FOUND) {
            if (MoveFileExW(wideName.c_str(), wideTarget.c_str(), MOVEFILE_REPLACE_EXISTING)) {
                result.done = true;
                return result;
            }
            code = GetLastError();
            fail(result, "MoveFileExW", code);
        } else {
            fail(result, "ReplaceFileW", code);
        }
        // Reached when neither way worked, after the failure has been recorded.
        DeleteFileW(wideName.c_str());
        return result;
    }
    result.done = true;
    return result;
}

FileResult tryWriteBeside(const std::string& path, std::string_view bytes)
{
    FileResult result;
    std::wstring wideName;
    if (!writeNewFile(path, bytes, wideName, result)) return result;
    DeleteFileW(wideName.c_str());
    result.done = true;
    return result;
}

FileResult removeFile(const std::string& path)
{
    FileResult result;
    std::wstring wide;
    if (!widePath(path, wide, result.error)) return result;
    if (!DeleteFileW(wide.c_str())) {
        const DWORD code = GetLastError();
        if (code != ERROR_FILE_NOT_FOUND && code != ERROR_PATH_NOT_FOUND) return fail(result, "DeleteFileW", code);
    }
    result.done = true;
    return result;
}

FileResult makeFolders(const std::string& path)
{
    FileResult result;
    std::wstring wide;
    if (!widePath(path, wide, result.error)) return result;
    std::error_code code;
    // The error_code overload reports file-system failures without throwing. The code is tested
    // rather than the return value, which is false when the folder already exists.
    std::filesystem::create_directories(std::filesystem::path(wide), code);
    if (code) {
        result.reason = code.message();
        result.error = "create_directories: " + result.reason;
        return result;
    }
    result.done = true;
    return result;
}

// Windows keeps no owner in the sense the POSIX rules judge; folders are followed as the system does.
FolderStatus folderStatus(const std::string&, const std::string&) { return {}; }

std::int64_t storeUser() { return -1; }

FileResult giveToStoreUser(const std::string&)
{
    FileResult result;
    result.done = true;
    return result;
}

FileResult setModifiedTime(const std::string& path, std::int64_t modifiedNs)
{
    FileResult result;
    std::wstring wide;
    if (!widePath(path, wide, result.error)) return result;
    const Handle file(openExisting(wide, FILE_WRITE_ATTRIBUTES, FILE_FLAG_BACKUP_SEMANTICS));
    if (!file.isOpen()) {
        return fail(result, "CreateFileW", GetLastError());
    }
    const std::int64_t steps = modifiedNs / 100 + kUnixEpochInFileTime;
    FILETIME time{};
    time.dwLowDateTime = static_cast<DWORD>(steps & 0xffffffff);
    time.dwHighDateTime = static_cast<DWORD>(steps >> 32);
    if (!SetFileTime(file.get(), nullptr, nullptr, &time)) {
        return fail(result, "SetFileTime", GetLastError());
    }
    result.done = true;
    return result;
}

HomeFolder homeFolder()
{
    HomeFolder home;
    // An unset variable and an empty one both give an empty string, so the tests below treat them
    // alike.
    const auto variable = [](const wchar_t* name) {
        const wchar_t* const value = _wgetenv(name);
        return value == nullptr ? std::string() : utf8(value, static_cast<int>(wcslen(value)));
    };
    home.path = variable(L"USERPROFILE");
    if (home.path.empty()) {
        const std::string drive = variable(L"HOMEDRIVE");
        const std::string folder = variable(L"HOMEPATH");
        // HOMEPATH has no drive of its own: C: and \Users\me make C:\Users\me. A drive without a
        // folder is not accepted as a home.
        if (!folder.empty()) home.path = drive + folder;
    }
    if (home.path.empty()) home.error = "neither USERPROFILE nor HOMEPATH is set";
    return home;
}

// Windows names are UTF-16, which UTF-8 spells whole: every path is its own name.
Utf8Name::Utf8Name(const std::string& path) : name_(path) {}

// folder_ stays -1 here, so there is no descriptor to close.
Utf8Name::~Utf8Name() = default;

}  // namespace klotzfall::settings
