#include "settings/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "settings/TemporaryName.h"

namespace klotzfall::settings {

namespace {

std::string failed(const char* call, int code) { return std::string(call) + ": " + std::strerror(code); }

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

}  // namespace

PathStatus pathStatus(const std::string& path)
{
    PathStatus status;
    status.target = path;
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0) {
        if (errno != ENOENT) {
            status.kind = PathStatus::Other;
            status.error = failed("lstat", errno);
        }
        return status;
    }
    status.isLink = S_ISLNK(link.st_mode);
    struct stat file {};
    if (::stat(path.c_str(), &file) != 0) {
        status.kind = PathStatus::Other;
        status.error = failed("stat", errno);
        return status;
    }
    if (!S_ISREG(file.st_mode)) {
        status.kind = PathStatus::Other;
        return status;
    }
    if (status.isLink) {
        const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
        if (!resolved) {
            status.kind = PathStatus::Other;
            status.error = failed("realpath", errno);
            return status;
        }
        status.target = resolved.get();
    }
    status.kind = PathStatus::Regular;
    status.size = static_cast<std::uint64_t>(file.st_size);
    status.modifiedNs = nanoseconds(file.st_mtim);
    return status;
}

FileRead readAtMost(const std::string& path, std::size_t maxBytes)
{
    FileRead read;
    // O_NONBLOCK: a FIFO that took the file's place since the last look does not hold up the open.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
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
    std::size_t got = 0;
    while (got < maxBytes) {
        if (got == read.bytes.size()) read.bytes.resize(std::min(maxBytes, std::max(expected, 2 * got)));
        const ssize_t n = ::read(fd.get(), read.bytes.data() + got, read.bytes.size() - got);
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
    std::string name;
    int fd = -1;
    for (int attempt = 0; attempt < kTemporaryNameTries && fd < 0; ++attempt) {
        name = temporaryNameBeside(target);
        // 0600, as QTemporaryFile made it: the settings are the user's own.
        fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        result.error = failed("open", errno);
        return result;
    }
    Descriptor file(fd);
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t n = ::write(file.get(), bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.error = failed("write", errno);
            ::unlink(name.c_str());
            return result;
        }
        written += static_cast<std::size_t>(n);
    }
    if (file.close() != 0) {
        result.error = failed("close", errno);
        ::unlink(name.c_str());
        return result;
    }
    if (std::rename(name.c_str(), target.c_str()) != 0) {
        result.error = failed("rename", errno);
        ::unlink(name.c_str());
        return result;
    }
    result.done = true;
    return result;
}

FileResult setModifiedTime(const std::string& path, std::int64_t modifiedNs)
{
    FileResult result;
    const timespec times[2] = {
        {0, UTIME_OMIT}, {static_cast<time_t>(modifiedNs / 1000000000), static_cast<long>(modifiedNs % 1000000000)}};
    if (::utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) {
        result.error = failed("utimensat", errno);
        return result;
    }
    result.done = true;
    return result;
}

}  // namespace klotzfall::settings
