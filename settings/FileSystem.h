// The few file-system calls the settings store makes, with one implementation per system:
// FileSystemPosix.cpp and FileSystemWindows.cpp, chosen by the build. Standard C++ only, so that
// it is built and tested as a Windows program with the other platform-free layers. Paths are bytes
// as the system spells them: UTF-8 on Windows, and on POSIX whatever bytes the name holds, UTF-8 or
// not. A call that fails says which system call failed and why, for the caller's warning.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#ifndef _WIN32
#include <sys/types.h>
#endif

namespace klotzfall::settings {

// What a path names, found without opening anything that could block (a FIFO) or act (a device).
// On POSIX a link is followed only when it, every link after it and the regular file at the end
// belong to the store's user (storeUser: the user the program runs as, or for root the owner of
// the home folder): a link another user planted in a folder of theirs never leads a write to a
// file it may not replace, nor a read to one it may not show. A link of the user's to a name not
// there yet, in a folder of theirs, is followed too, so that a write makes the file there (a kept
// game the start took away through the player's link). Only links at the path's last name are
// judged here; folderStatus judges the folders. On Windows links are followed as the system does.
struct PathStatus {
    enum Kind {
        Absent,   // nothing there (nor a folder on the way), or a link that may be followed to nothing yet
        Regular,  // a regular file, or a link that may be followed to one
        Other,  // a folder, a FIFO, a device, a link into no folder, a loop of links, or a path that cannot be looked at
        ForeignLink,  // a link that is not followed: it or what it leads to belongs to another user
    };
    Kind kind = Absent;
    // The path itself is a link: a symbolic link, or on Windows any reparse point (a junction too).
    bool isLink = false;
    // For Regular, and Absent through a link: the file the path leads to, every link on the way
    // resolved; else the path.
    std::string target;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;  // since 1970, of the file the path leads to
    // The failed call when a look went wrong; for ForeignLink, which entry belongs to whom.
    std::string error;
};

PathStatus pathStatus(const std::string& path);

// What a call that can fail leaves behind.
struct FileResult {
    bool done = false;
    std::string error;   // when not done: the failed call and the system's reason
    std::string reason;  // the system's reason alone ("No space left on device"), alike for every call
};

struct FileRead {
    bool done = false;
    std::string bytes;
    std::string error;
};

// At most maxBytes of a regular file. Opened so that a FIFO put in the file's place since the last
// look does not block the open; anything but a regular file is refused unread, and on POSIX so is
// a link (the caller hands over the target pathStatus resolved). A read error after some bytes
// fails the whole read: part of a file is no file.
FileRead readAtMost(const std::string& path, std::size_t maxBytes);

// Writes bytes to a new file beside target and moves it over target in one step, so that a reader
// sees the whole old file or the whole new one, and a failure leaves target as it was and removes
// the new file. The new file is named target + kTemporaryInfix + six ASCII letters: a writer killed
// mid-write leaves such a file, and a clean-up looks for that name. On POSIX the new file takes the
// old one's permission bits and, where the program is root or owns it, its owner and group (as root
// a failure of that fails the write: a file of the user's must not become root's). A file that did
// not exist is made 0644 less the umask and, as root, given to the store's user (storeUser), so
// that root running with a user's HOME leaves the user's files the user's.
FileResult writeReplacing(const std::string& target, std::string_view bytes);

// Writes bytes to a new file beside path, as writeReplacing would, and removes it again: why writes
// there fail now, for a caller whose own write failed without saying why (Qt's lock file).
FileResult tryWriteBeside(const std::string& path, std::string_view bytes);

// Removes the entry path names (a link itself, never what it leads to); done when nothing was there.
FileResult removeFile(const std::string& path);

// Makes the folder path and each missing folder on the way to it; done when it is there already.
// Each folder made is 0700 less the umask (the XDG rules' mode for a configuration folder) and, as
// root, belongs to the store's user (storeUser).
FileResult makeFolders(const std::string& path);

// Whether the folders from top down to folder (top, then each folder below it on the way) may hold
// the store's files. Each one that is there must be a folder of the store's user, or a link of
// theirs that leads, through links of theirs, to a folder of theirs (storeUser says who). So root
// run with a user's HOME works in that user's folders, and a link the user planted towards another
// user's folder, or a root-only one, leads nowhere. On Windows every folder may hold them (Usable).
struct FolderStatus {
    enum Kind {
        Usable,   // every folder is there and may hold the files
        Missing,  // the ones there may; the first missing one and those below are to be made
        Refused,  // a folder, a link or what it leads to belongs to another user, or is no folder
    };
    Kind kind = Usable;
    std::string error;  // for Refused: which entry and why; for a failed look, the failed call
};

FolderStatus folderStatus(const std::string& top, const std::string& folder);

// The user whose folders the store uses and to whom what it makes belongs: on POSIX the user the
// program runs as (its effective uid), and for root the owner of the home folder (homeFolder), the
// user whose HOME it runs with; root in its own home is root. -1 on Windows, which has no such rule.
std::int64_t storeUser();

// As root, gives the entry path names (a link itself, never what it leads to) to the store's user,
// with the group of the folder it lies in where that folder is theirs, else their home's; for
// anyone else, and for root at home, does nothing. For a file the game has Qt make (the lock file).
FileResult giveToStoreUser(const std::string& path);

// Sets the modification time of the file path leads to, leaving its access time.
FileResult setModifiedTime(const std::string& path, std::int64_t modifiedNs);

struct HomeFolder {
    std::string path;   // empty when none was found
    std::string error;  // then why
};

// The user's home folder. POSIX: HOME unless it is unset or empty, else the password database's
// entry for the effective user, so that a game started without HOME never stores in "/" nor as
// another user. Windows: USERPROFILE, else HOMEDRIVE and HOMEPATH.
HomeFolder homeFolder();

// A UTF-8 name for path, for Qt's file classes (the store's QLockFile), which spell every name in
// UTF-8 and so cannot reach a folder named by other bytes. On Linux such a path is reached through
// a descriptor of its folder held open while this lives, /proc/self/fd/<n>/<file name>; any other
// path, and on other systems every path, is its own name.
class Utf8Name {
public:
    explicit Utf8Name(const std::string& path);
    ~Utf8Name();
    Utf8Name(const Utf8Name&) = delete;
    Utf8Name& operator=(const Utf8Name&) = delete;

    const std::string& name() const { return name_; }

private:
    std::string name_;
    int folder_ = -1;
};

#ifndef _WIN32
// For tests only: while descriptor is not -1, the bytes of every new file are written to it instead
// of to the new file. Pointed at /dev/full, a write meets a full disk with the system's own error.
void divertWritesForTests(int descriptor);

// For tests only: the call readAtMost reads with in place of the system's read, answering and
// setting errno as read does; nullptr puts the system's back. A stand-in can be interrupted at will,
// where a signal would have to land while a read of a regular file waits.
using ReadCall = ssize_t (*)(int descriptor, void* buffer, std::size_t size);
void replaceReadsForTests(ReadCall call);
#endif

}  // namespace klotzfall::settings
