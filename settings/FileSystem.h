// The few file-system calls the settings store makes, with one implementation per system:
// FileSystemPosix.cpp and FileSystemWindows.cpp, chosen by the build. Standard C++ only, so that
// it is built and tested as a Windows program with the other platform-free layers. Paths are
// UTF-8. A call that fails says which system call failed and why, for the caller's warning.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace klotzfall::settings {

// What a path names, found without opening anything that could block (a FIFO) or act (a device).
struct PathStatus {
    enum Kind {
        Absent,   // nothing there, nor a folder on the way to it
        Regular,  // a regular file, or a link to one
        Other,    // a folder, a FIFO, a device, a dangling link, or a path that cannot be looked at
    };
    Kind kind = Absent;
    // The path itself is a link: a symbolic link, or on Windows any reparse point (a junction too).
    bool isLink = false;
    // For Regular: the file the path leads to, every link on the way resolved; else the path.
    std::string target;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;  // since 1970, of the file the path leads to
    std::string error;            // the failed call when a look went wrong, else empty
};

PathStatus pathStatus(const std::string& path);

// What a call that can fail leaves behind.
struct FileResult {
    bool done = false;
    std::string error;  // when not done: the failed call and the system's reason
};

struct FileRead {
    bool done = false;
    std::string bytes;
    std::string error;
};

// At most maxBytes of a regular file. Opened so that a FIFO put in the file's place since the last
// look does not block the open; anything but a regular file is refused unread. A read error after
// some bytes fails the whole read: part of a file is no file.
FileRead readAtMost(const std::string& path, std::size_t maxBytes);

// Writes bytes to a new file beside target and moves it over target in one step, so that a reader
// sees the whole old file or the whole new one, and a failure leaves target as it was and removes
// the new file. The new file is named target + "." + six ASCII letters, as QTemporaryFile named it
// before: a writer killed mid-write leaves such a file, and a clean-up looks for that name.
FileResult writeReplacing(const std::string& target, std::string_view bytes);

// Sets the modification time of the file path leads to, leaving its access time.
FileResult setModifiedTime(const std::string& path, std::int64_t modifiedNs);

}  // namespace klotzfall::settings
