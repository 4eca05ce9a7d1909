#include "settings/FileSystem.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "settings/TemporaryName.h"

namespace klotzfall::settings {

namespace {

// As many links as Linux itself follows in one look-up before it gives up with ELOOP.
constexpr int kMaxLinks = 40;

std::atomic<int> divertedWrites{-1};
std::atomic<ReadCall> readCall{nullptr};

std::string failed(const char* call, int code) { return std::string(call) + ": " + std::strerror(code); }

void fail(FileResult& result, const char* call, int code)
{
    result.reason = std::strerror(code);
    result.error = std::string(call) + ": " + result.reason;
}

// The user the store's folders and files belong to, and the group of what is made for them where
// the folder it is made in is not theirs: the program's own, or for root the home folder's owner.
struct Owner {
    uid_t user;
    gid_t group;
};

Owner storeOwner()
{
    const uid_t user = ::geteuid();
    if (user != 0) return {user, ::getegid()};
    const HomeFolder home = homeFolder();
    struct stat entry {};
    if (home.path.empty() || ::stat(home.path.c_str(), &entry) != 0) return {user, ::getegid()};
    return {entry.st_uid, entry.st_gid};
}

std::string notOurs(const std::string& what, uid_t owner, uid_t user)
{
    const bool forAnother = ::geteuid() != user;
    return what + " belongs to uid " + std::to_string(owner) + ", not to uid " + std::to_string(user) +
           (forAnother ? " whose home the game runs with" : " that the game runs as");
}

// The folder a path's last name lies in, as the path spells it.
std::string folderOf(const std::string& path)
{
    const std::size_t end = path.find_last_not_of('/');
    const std::size_t slash = end == std::string::npos ? std::string::npos : path.rfind('/', end);
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// As root, gives what was made at path, in folder, to the store's user: with the folder's group
// where the folder is theirs, else their home's. Done at once for anyone else and for root's own.
bool giveAway(int fd, const std::string& path, const std::string& folder)
{
    if (::geteuid() != 0) return true;
    const Owner owner = storeOwner();
    if (owner.user == 0) return true;
    struct stat holder {};
    const gid_t group =
        ::stat(folder.c_str(), &holder) == 0 && holder.st_uid == owner.user ? holder.st_gid : owner.group;
    if (fd >= 0) return ::fchown(fd, owner.user, group) == 0;
    return ::fchownat(AT_FDCWD, path.c_str(), owner.user, group, AT_SYMLINK_NOFOLLOW) == 0;
}

std::int64_t nanoseconds(const timespec& time) { return std::int64_t(time.tv_sec) * 1000000000 + time.tv_nsec; }

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    // Closes now, for a caller that must know whether the close went well.
    int close()
    {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// What the link holds; the size lstat gave is only a hint (it is 0 for the links in /proc).
bool readLink(const std::string& link, const struct stat& entry, std::string& text)
{
    text.resize(std::max<std::size_t>(static_cast<std::size_t>(entry.st_size) + 1, 256));
    for (;;) {
        const ssize_t n = ::readlink(link.c_str(), text.data(), text.size());
        if (n < 0) return false;
        if (static_cast<std::size_t>(n) < text.size()) {
            text.resize(static_cast<std::size_t>(n));
            return true;
        }
        text.resize(2 * text.size());
    }
}

// Where a link's text leads: a relative one from the link's own folder, as the system reads it.
std::string linkedPath(const std::string& link, const std::string& text)
{
    const std::size_t slash = link.rfind('/');
    if (text.starts_with('/') || slash == std::string::npos) return text;
    return link.substr(0, slash + 1) + text;
}

#ifdef __linux__
// Whether Qt, which decodes every name as UTF-8, gives these bytes back unchanged.
bool isUtf8(std::string_view text)
{
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        char32_t code = lead;
        if (lead >= 0x80) {
            if ((lead & 0xe0) == 0xc0) {
                length = 2;
                code = lead & 0x1f;
            } else if ((lead & 0xf0) == 0xe0) {
                length = 3;
                code = lead & 0x0f;
            } else if ((lead & 0xf8) == 0xf0) {
                length = 4;
                code = lead & 0x07;
            } else {
                return false;
            }
            if (i + length > text.size()) return false;
            for (std::size_t k = 1; k < length; ++k) {
                const auto next = static_cast<unsigned char>(text[i + k]);
                if ((next & 0xc0) != 0x80) return false;
                code = (code << 6) | (next & 0x3f);
            }
            // Overlong forms, UTF-16's surrogates and what lies past Unicode are no UTF-8 either.
            if (code < kSmallest[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return false;
        }
        i += length;
    }
    return true;
}
#endif

// A new file beside target holding bytes, closed; its name, or an empty one with the failure in
// result. like, when given, is the file it replaces: its permission bits, owner and group go over.
std::string writeNewFile(const std::string& target, std::string_view bytes, const struct stat* like, FileResult& result)
{
    std::string name;
    int fd = -1;
    for (int attempt = 0; attempt < kTemporaryNameTries && fd < 0; ++attempt) {
        name = temporaryNameBeside(target);
        // A new file is as readable as the umask allows, as any file the user makes; one that
        // replaces another stays private until it takes that file's mode below.
        fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, like != nullptr ? 0600 : 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        fail(result, "open", errno);
        return {};
    }
    Descriptor file(fd);
    const auto abandon = [&](const char* call) {
        fail(result, call, errno);
        ::unlink(name.c_str());
        return std::string();
    };
    // Root makes a new file for the user whose HOME it runs with, before a byte goes in, so that
    // even a temporary a killed write leaves is theirs to clean up.
    if (like == nullptr && !giveAway(file.get(), name, folderOf(name))) return abandon("fchown");
    const int diverted = divertedWrites.load();
    const int to = diverted >= 0 ? diverted : file.get();
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t n = ::write(to, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return abandon("write");
        written += static_cast<std::size_t>(n);
    }
    if (like != nullptr) {
        const uid_t user = ::geteuid();
        // Only root may give a file away; a user keeps its own file's group where it is a member,
        // and is refused quietly where it is not.
        if ((user == 0 || like->st_uid == user) && ::fchown(file.get(), like->st_uid, like->st_gid) != 0 && user == 0)
            return abandon("fchown");
        if (::fchmod(file.get(), like->st_mode & 0777) != 0) return abandon("fchmod");
    }
    if (file.close() != 0) return abandon("close");
    return name;
}

// A link of the user's that leads to a name not there: followed when the folder that name would
// be in is a folder of the user's, so that a write makes the file there.
PathStatus& missingTarget(PathStatus& status, const std::string& path, const std::string& target, uid_t user)
{
    const std::string folder = folderOf(target);
    struct stat holder {};
    if (::stat(folder.c_str(), &holder) != 0 || !S_ISDIR(holder.st_mode)) {
        status.kind = PathStatus::Other;
        status.error = "the link " + path + " leads to " + target + ", in no folder that is there";
        return status;
    }
    if (holder.st_uid != user) {
        status.kind = PathStatus::ForeignLink;
        status.error = notOurs("the folder " + folder + " that the link " + path + " leads into", holder.st_uid, user);
        return status;
    }
    status.kind = PathStatus::Absent;
    status.target = target;
    return status;
}

// Why the entry at path (looked at with lstat) may not be one of the store's folders; empty when
// it may, with path then the folder it leads to.
std::string refusedFolder(std::string& path, uid_t user)
{
    struct stat entry {};
    const std::string named = path;
    for (int links = 0;; ++links) {
        if (::lstat(path.c_str(), &entry) != 0) return failed("lstat", errno) + " at " + path;
        const char* const kind = S_ISLNK(entry.st_mode) ? "the link " : S_ISDIR(entry.st_mode) ? "the folder " : "";
        if (entry.st_uid != user) return notOurs(kind + path, entry.st_uid, user);
        if (!S_ISLNK(entry.st_mode)) break;
        if (links == kMaxLinks) return failed("readlink", ELOOP) + " at " + named;
        std::string text;
        if (!readLink(path, entry, text)) return failed("readlink", errno) + " at " + path;
        path = linkedPath(path, text);
    }
    if (!S_ISDIR(entry.st_mode)) return path + " is no folder";
    return {};
}

}  // namespace

PathStatus pathStatus(const std::string& path)
{
    PathStatus status;
    status.target = path;
    const uid_t user = storeOwner().user;
    std::string current = path;
    struct stat entry {};
    // Link by link rather than with stat and realpath, so that each link's owner is seen.
    for (int links = 0;; ++links) {
        if (::lstat(current.c_str(), &entry) != 0) {
            const int code = errno;
            if (links > 0 && code == ENOENT) return missingTarget(status, path, current, user);
            if (links > 0 || code != ENOENT) {
                status.kind = PathStatus::Other;
                status.error = failed("lstat", code);
            }
            return status;
        }
        if (!S_ISLNK(entry.st_mode)) break;
        status.isLink = true;
        if (entry.st_uid != user) {
            status.kind = PathStatus::ForeignLink;
            status.error = notOurs("the link " + current, entry.st_uid, user);
            return status;
        }
        if (links == kMaxLinks) {
            status.kind = PathStatus::Other;
            status.error = failed("readlink", ELOOP);
            return status;
        }
        std::string text;
        if (!readLink(current, entry, text)) {
            status.kind = PathStatus::Other;
            status.error = failed("readlink", errno);
            return status;
        }
        current = linkedPath(current, text);
    }
    if (!S_ISREG(entry.st_mode)) {
        status.kind = PathStatus::Other;
        return status;
    }
    if (status.isLink && entry.st_uid != user) {
        status.kind = PathStatus::ForeignLink;
        status.error = notOurs("the file " + current + " that the link " + path + " leads to", entry.st_uid, user);
        return status;
    }
    status.kind = PathStatus::Regular;
    status.target = current;
    status.size = static_cast<std::uint64_t>(entry.st_size);
    status.modifiedNs = nanoseconds(entry.st_mtim);
    return status;
}

FileRead readAtMost(const std::string& path, std::size_t maxBytes)
{
    FileRead read;
    // O_NONBLOCK: a FIFO that took the file's place since the last look does not hold up the open.
    // O_NOFOLLOW: nor does a link put there since lead the read elsewhere.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (fd.get() < 0) {
        read.error = failed("open", errno);
        return read;
    }
    struct stat opened {};
    if (::fstat(fd.get(), &opened) != 0) {
        read.error = failed("fstat", errno);
        return read;
    }
    if (!S_ISREG(opened.st_mode)) {
        read.error = "open: not a regular file";
        return read;
    }
    // Sized by what the file holds now, one byte more to see its end, rather than zeroing the
    // whole cap on every read; a file that grows meanwhile makes room for itself.
    const std::size_t expected = std::min(maxBytes, static_cast<std::size_t>(opened.st_size) + 1);
    const ReadCall replaced = readCall.load();
    const ReadCall readSome = replaced != nullptr ? replaced : &::read;
    std::size_t got = 0;
    while (got < maxBytes) {
        if (got == read.bytes.size()) read.bytes.resize(std::min(maxBytes, std::max(expected, 2 * got)));
        const ssize_t n = readSome(fd.get(), read.bytes.data() + got, read.bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            read.error = failed("read", errno);
            read.bytes.clear();
            return read;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    read.bytes.resize(got);
    read.done = true;
    return read;
}

FileResult writeReplacing(const std::string& target, std::string_view bytes)
{
    FileResult result;
    // The entry itself: rename replaces it and never what a link there points to.
    struct stat old {};
    const bool replacesAFile = ::lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    const std::string name = writeNewFile(target, bytes, replacesAFile ? &old : nullptr, result);
    if (name.empty()) return result;
    if (std::rename(name.c_str(), target.c_str()) != 0) {
        fail(result, "rename", errno);
        ::unlink(name.c_str());
        return result;
    }
    result.done = true;
    return result;
}

FileResult tryWriteBeside(const std::string& path, std::string_view bytes)
{
    FileResult result;
    const std::string name = writeNewFile(path, bytes, nullptr, result);
    if (name.empty()) return result;
    ::unlink(name.c_str());
    result.done = true;
    return result;
}

FileResult removeFile(const std::string& path)
{
    FileResult result;
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        fail(result, "unlink", errno);
        return result;
    }
    result.done = true;
    return result;
}

FileResult makeFolders(const std::string& path)
{
    FileResult result;
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode))
            result.done = true;
        else
            fail(result, "mkdir", ENOTDIR);
        return result;
    }
    if (errno != ENOENT) {
        fail(result, "stat", errno);
        return result;
    }
    const std::size_t end = path.find_last_not_of('/');
    const std::size_t slash = end == std::string::npos ? std::string::npos : path.rfind('/', end);
    if (slash != std::string::npos && slash > 0) {
        FileResult parent = makeFolders(path.substr(0, slash));
        if (!parent.done) return parent;
    }
    // EEXIST is another copy making it meanwhile; that copy gives it its owner.
    if (::mkdir(path.c_str(), 0700) != 0) {
        if (errno == EEXIST) {
            result.done = true;
        } else {
            fail(result, "mkdir", errno);
        }
        return result;
    }
    if (FileResult given = giveToStoreUser(path); !given.done) return given;
    result.done = true;
    return result;
}

FolderStatus folderStatus(const std::string& top, const std::string& folder)
{
    FolderStatus status;
    if (folder != top && !folder.starts_with(top + '/')) {
        status.kind = FolderStatus::Refused;
        status.error = folder + " is not below " + top;
        return status;
    }
    const uid_t user = storeOwner().user;
    std::string current = top;
    std::size_t next = top.size();
    for (;;) {
        // The folder a link there leads to; the walk goes on by the names as they are spelled.
        std::string resolved = current;
        struct stat entry {};
        if (::lstat(current.c_str(), &entry) != 0 && errno == ENOENT) {
            status.kind = FolderStatus::Missing;
            return status;
        }
        if (std::string why = refusedFolder(resolved, user); !why.empty()) {
            status.kind = FolderStatus::Refused;
            status.error = std::move(why);
            return status;
        }
        // The next name below, empty names of doubled slashes left out.
        const std::size_t start = folder.find_first_not_of('/', next);
        if (start == std::string::npos) return status;
        next = std::min(folder.find('/', start), folder.size());
        current = folder.substr(0, next);
    }
}

FileResult giveToStoreUser(const std::string& path)
{
    FileResult result;
    if (!giveAway(-1, path, folderOf(path))) {
        fail(result, "fchownat", errno);
        return result;
    }
    result.done = true;
    return result;
}

std::int64_t storeUser() { return storeOwner().user; }

FileResult setModifiedTime(const std::string& path, std::int64_t modifiedNs)
{
    FileResult result;
    const timespec times[2] = {
        {0, UTIME_OMIT}, {static_cast<time_t>(modifiedNs / 1000000000), static_cast<long>(modifiedNs % 1000000000)}};
    if (::utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) {
        fail(result, "utimensat", errno);
        return result;
    }
    result.done = true;
    return result;
}

HomeFolder homeFolder()
{
    HomeFolder home;
    const char* const variable = std::getenv("HOME");
    if (variable != nullptr && *variable != '\0') {
        home.path = variable;
        return home;
    }
    const uid_t user = ::geteuid();
    const long hint = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(hint > 0 ? static_cast<std::size_t>(hint) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    int code = 0;
    while ((code = ::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found)) == ERANGE &&
           buffer.size() < (std::size_t(1) << 20))
        buffer.resize(2 * buffer.size());
    if (found == nullptr || entry.pw_dir == nullptr || *entry.pw_dir == '\0') {
        home.error =
            code != 0 ? failed("getpwuid_r", code) : "getpwuid_r: no home folder for uid " + std::to_string(user);
        return home;
    }
    home.path = entry.pw_dir;
    return home;
}

Utf8Name::Utf8Name(const std::string& path) : name_(path)
{
#ifdef __linux__
    const std::size_t slash = path.rfind('/');
    if (isUtf8(path) || slash == std::string::npos || !isUtf8(std::string_view(path).substr(slash + 1))) return;
    folder_ = ::open(slash == 0 ? "/" : path.substr(0, slash).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder_ >= 0) name_ = "/proc/self/fd/" + std::to_string(folder_) + path.substr(slash);
#endif
}

Utf8Name::~Utf8Name()
{
    if (folder_ >= 0) ::close(folder_);
}

void divertWritesForTests(int descriptor) { divertedWrites.store(descriptor); }

void replaceReadsForTests(ReadCall call) { readCall.store(call); }

}  // namespace klotzfall::settings
