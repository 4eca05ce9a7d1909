// The settings store's file-system unit on real files in a temporary folder: what a path is and
// which links it follows, a bounded read, the replacing write with the mode and owner it keeps and
// the reason it gives when it fails, the folders, the home folder, the modification time. Built for
// Linux and, with mingw-w64, for Windows, where scripts/windows-check runs it under wine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#endif

#include "settings/FileSystem.h"
#include "settings/TemporaryName.h"

using namespace klotzfall::settings;
namespace fs = std::filesystem;

namespace {

// The unit takes UTF-8; std::filesystem takes a narrow string in the system's code page on Windows.
fs::path fromUtf8(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

std::string utf8(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::random_device random;
        path_ =
            fs::temp_directory_path() / ("klotzfall-fs-" + std::to_string(random()) + "-" +
                                         std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        fs::create_directories(path_);
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::string at(const std::string& name) const { return utf8(path_ / fromUtf8(name)); }

    // Every name in the folder, so that a test sees what a write left behind.
    std::set<std::string> names() const
    {
        std::set<std::string> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(path_))
            found.insert(utf8(entry.path().filename()));
        return found;
    }

private:
    fs::path path_;
};

void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream file(fromUtf8(path), std::ios::binary | std::ios::trunc);
    file << bytes;
}

std::string fileBytes(const std::string& path)
{
    std::ifstream file(fromUtf8(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

struct StatusCase {
    const char* name;
    // Makes what the case looks at and answers its path; an empty answer skips the case.
    std::function<std::string(const TemporaryFolder&)> make;
    PathStatus::Kind kind;
    bool isLink;
    bool failedCall;  // a system call's failure is reported
};

void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }

class PathStatusTest : public testing::TestWithParam<StatusCase> {};

TEST_P(PathStatusTest, SaysWhatThePathIs)
{
    const StatusCase& c = GetParam();
    TemporaryFolder folder;
    const std::string path = c.make(folder);
    if (path.empty())
        GTEST_SKIP() << "it cannot be made here: a symbolic link on Windows needs a privilege (wine makes none), "
                        "and a file of another user needs root";

    const PathStatus status = pathStatus(path);
    EXPECT_EQ(status.kind, c.kind) << status.error;
    EXPECT_EQ(status.isLink, c.isLink);
    EXPECT_EQ(!status.error.empty(), c.failedCall) << status.error;
    if (c.kind == PathStatus::Absent && c.isLink) {
        EXPECT_NE(status.target, path) << "the name the link leads to";
    } else if (c.kind != PathStatus::Regular) {
        EXPECT_EQ(status.target, path);
    }
}

std::string regularFile(const TemporaryFolder& folder)
{
    writeFile(folder.at("file"), "12345");
    return folder.at("file");
}

// A symbolic link, or an empty path where none can be made: Windows asks for a privilege or
// developer mode, and std::filesystem of mingw-w64 makes none at all.
std::string linkTo(const TemporaryFolder& folder, const std::string& target, bool toFolder)
{
    const std::string link = folder.at("link");
#ifdef _WIN32
    // Wine 8's CreateSymbolicLinkW is a stub that answers success and makes nothing, so the link is
    // looked for; wine makes no junction either (FSCTL_SET_REPARSE_POINT is not supported).
    const DWORD flags = SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE | (toFolder ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0);
    const bool made = CreateSymbolicLinkW(fromUtf8(link).c_str(), fromUtf8(target).c_str(), flags) != 0 &&
                      GetFileAttributesW(fromUtf8(link).c_str()) != INVALID_FILE_ATTRIBUTES &&
                      (GetFileAttributesW(fromUtf8(link).c_str()) & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
#else
    std::error_code failed;
    if (toFolder)
        fs::create_directory_symlink(target, link, failed);
    else
        fs::create_symlink(target, link, failed);
    const bool made = !failed;
#endif
    return made ? link : std::string();
}

#ifndef _WIN32
constexpr uid_t kNobody = 65534;

std::string symlinkAt(const TemporaryFolder& folder, const std::string& name, const std::string& target)
{
    return ::symlink(target.c_str(), folder.at(name).c_str()) == 0 ? folder.at(name) : std::string();
}

// Gives the entry itself, a link and not what it leads to, to another user; that needs root.
bool giveAway(const std::string& path) { return ::geteuid() == 0 && ::lchown(path.c_str(), kNobody, kNobody) == 0; }
#endif

std::vector<StatusCase> statusCases()
{
    std::vector<StatusCase> cases = {
        {"RegularFile", regularFile, PathStatus::Regular, false, false},
        {"MissingFile", [](const TemporaryFolder& f) { return f.at("missing"); }, PathStatus::Absent, false, false},
        {"MissingFolderOnTheWay", [](const TemporaryFolder& f) { return f.at("missing/file"); }, PathStatus::Absent,
         false, false},
        {"Folder",
         [](const TemporaryFolder& f) {
             fs::create_directory(fromUtf8(f.at("folder")));
             return f.at("folder");
         },
         PathStatus::Other, false, false},
        {"LinkToARegularFile", [](const TemporaryFolder& f) { return linkTo(f, regularFile(f), false); },
         PathStatus::Regular, true, false},
        {"LinkToAFolder",
         [](const TemporaryFolder& f) {
             fs::create_directory(fromUtf8(f.at("folder")));
             return linkTo(f, f.at("folder"), true);
         },
         PathStatus::Other, true, false},
    };
#ifdef _WIN32
    cases.push_back(
        {"Device", [](const TemporaryFolder&) { return std::string("NUL"); }, PathStatus::Other, false, false});
    cases.push_back({"DanglingLink", [](const TemporaryFolder& f) { return linkTo(f, f.at("missing"), false); },
                     PathStatus::Other, true, true});
#else
    // A link of the user's to a name not there yet, in a folder of theirs, leads to where a write
    // makes the file; one into no folder, or into another user's, leads nowhere.
    cases.push_back({"DanglingLink", [](const TemporaryFolder& f) { return linkTo(f, f.at("missing"), false); },
                     PathStatus::Absent, true, false});
    cases.push_back({"DanglingLinkIntoNoFolder",
                     [](const TemporaryFolder& f) { return linkTo(f, f.at("missing/file"), false); }, PathStatus::Other,
                     true, true});
    cases.push_back({"DanglingLinkIntoAFolderOfAnotherUser",
                     [](const TemporaryFolder& f) {
                         fs::create_directory(fromUtf8(f.at("theirs")));
                         return giveAway(f.at("theirs")) ? symlinkAt(f, "link", f.at("theirs/file")) : std::string();
                     },
                     PathStatus::ForeignLink, true, true});
    cases.push_back({"Fifo",
                     [](const TemporaryFolder& f) {
                         return ::mkfifo(f.at("fifo").c_str(), 0600) == 0 ? f.at("fifo") : std::string();
                     },
                     PathStatus::Other, false, false});
    cases.push_back({"FileUsedAsAFolder", [](const TemporaryFolder& f) { return regularFile(f) + "/file"; },
                     PathStatus::Other, false, true});
    // A link is followed only while it, each link after it and the file at the end are ours.
    cases.push_back({"ChainOfOwnLinks",
                     [](const TemporaryFolder& f) {
                         symlinkAt(f, "second", regularFile(f));
                         return symlinkAt(f, "first", f.at("second"));
                     },
                     PathStatus::Regular, true, false});
    cases.push_back({"LoopOfLinks",
                     [](const TemporaryFolder& f) {
                         symlinkAt(f, "b", f.at("a"));
                         return symlinkAt(f, "a", f.at("b"));
                     },
                     PathStatus::Other, true, true});
    cases.push_back({"LinkOfAnotherUser",
                     [](const TemporaryFolder& f) {
                         const std::string link = symlinkAt(f, "link", regularFile(f));
                         return giveAway(link) ? link : std::string();
                     },
                     PathStatus::ForeignLink, true, true});
    cases.push_back({"LinkToAFileOfAnotherUser",
                     [](const TemporaryFolder& f) {
                         const std::string file = regularFile(f);
                         return giveAway(file) ? symlinkAt(f, "link", file) : std::string();
                     },
                     PathStatus::ForeignLink, true, true});
    cases.push_back({"ChainThroughALinkOfAnotherUser",
                     [](const TemporaryFolder& f) {
                         const std::string second = symlinkAt(f, "second", regularFile(f));
                         return giveAway(second) ? symlinkAt(f, "first", second) : std::string();
                     },
                     PathStatus::ForeignLink, true, true});
    // Whose a file is only matters behind a link: the file at the path itself is the user's choice.
    cases.push_back({"FileOfAnotherUser",
                     [](const TemporaryFolder& f) { return giveAway(regularFile(f)) ? f.at("file") : std::string(); },
                     PathStatus::Regular, false, false});
#endif
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Paths, PathStatusTest, testing::ValuesIn(statusCases()),
                         [](const testing::TestParamInfo<StatusCase>& info) { return std::string(info.param.name); });

// Size and target belong to the file the path leads to; a link's target is the file itself, a
// relative link read from the link's own folder, whatever the working folder is.
TEST(LinkStatusTest, ALinkLeadsToItsFile)
{
    TemporaryFolder folder;
    const std::string file = regularFile(folder);
    const std::string link = linkTo(folder, file, false);
    if (link.empty())
        GTEST_SKIP() << "no symbolic link can be made here: Windows needs a privilege, and wine makes none";
    std::vector<std::string> links = {link};
#ifndef _WIN32
    fs::create_directory(fromUtf8(folder.at("sub")));
    links.push_back(symlinkAt(folder, "sub/relative", "../file"));
    links.push_back(symlinkAt(folder, "chain", "sub/relative"));
#endif

    for (const std::string& each : links) {
        SCOPED_TRACE(each);
        const PathStatus status = pathStatus(each);
        ASSERT_EQ(status.kind, PathStatus::Regular) << status.error;
        EXPECT_TRUE(status.isLink);
        EXPECT_EQ(status.size, 5u);
        EXPECT_TRUE(fs::equivalent(fromUtf8(status.target), fromUtf8(file))) << status.target;
        EXPECT_EQ(fromUtf8(status.target).filename(), fromUtf8(file).filename()) << status.target;
    }
    EXPECT_EQ(pathStatus(file).size, 5u);
}

TEST(ReadAtMostTest, ReadsAWholeFileOrItsFirstBytes)
{
    TemporaryFolder folder;
    std::string bytes(70 * 1024, '\0');
    std::mt19937 random(7);
    for (char& b : bytes) b = static_cast<char>(random());
    writeFile(folder.at("file"), bytes);
    writeFile(folder.at("empty"), "");

    const FileRead whole = readAtMost(folder.at("file"), bytes.size() + 1);
    ASSERT_TRUE(whole.done) << whole.error;
    EXPECT_EQ(whole.bytes, bytes);

    const FileRead part = readAtMost(folder.at("file"), 64 * 1024 + 1);
    ASSERT_TRUE(part.done) << part.error;
    EXPECT_EQ(part.bytes, bytes.substr(0, 64 * 1024 + 1));
    EXPECT_EQ(pathStatus(folder.at("file")).size, bytes.size());

    const FileRead empty = readAtMost(folder.at("empty"), 10);
    ASSERT_TRUE(empty.done) << empty.error;
    EXPECT_EQ(empty.bytes, "");
}

#ifdef __linux__
// The read is sized by the file's size; a file that says it holds nothing and yet has bytes (all of
// /proc) makes it grow as it goes.
TEST(ReadAtMostTest, AFileLargerThanItsSizeSaysIsReadWhole)
{
    const std::string path = "/proc/self/cmdline";
    ASSERT_EQ(pathStatus(path).size, 0u);
    const std::string expected = fileBytes(path);
    ASSERT_FALSE(expected.empty());
    const FileRead read = readAtMost(path, 64 * 1024);
    ASSERT_TRUE(read.done) << read.error;
    EXPECT_EQ(read.bytes, expected);
    EXPECT_EQ(readAtMost(path, 3).bytes, expected.substr(0, 3));
}
#endif

// On POSIX a link too: the store reads the target pathStatus found, so a link there is one put in
// its place since, which may lead anywhere.
TEST(ReadAtMostTest, RefusesWhatIsNoRegularFile)
{
    TemporaryFolder folder;
    fs::create_directory(fromUtf8(folder.at("folder")));
    std::vector<std::string> paths = {folder.at("missing"), folder.at("folder")};
#ifndef _WIN32
    paths.push_back(symlinkAt(folder, "link", regularFile(folder)));
#endif
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const FileRead read = readAtMost(path, 10);
        EXPECT_FALSE(read.done);
        EXPECT_FALSE(read.error.empty());
        EXPECT_EQ(read.bytes, "");
    }
}

#ifndef _WIN32
// A FIFO with no writer would block a plain open for ever.
TEST(ReadAtMostTest, AFifoIsRefusedWithoutWaitingForAWriter)
{
    TemporaryFolder folder;
    const std::string fifo = folder.at("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::packaged_task<FileRead()> task([&] { return readAtMost(fifo, 10); });
    std::future<FileRead> answer = task.get_future();
    std::thread reader(std::move(task));
    const bool answered = answer.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    if (!answered) ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK));  // lets a blocked open return
    reader.join();
    ASSERT_TRUE(answered) << "the read waited for a writer";
    const FileRead read = answer.get();
    EXPECT_FALSE(read.done);
    EXPECT_FALSE(read.error.empty());
}
#endif

#ifndef _WIN32
// Reads in parts of kReadPart bytes and is interrupted at its call kInterruptedCall, as a read is
// that a signal meets; errno then keeps EINTR through the reads that follow, which succeed. A read
// loop that took that stale errno for another interruption would never see the end: past kLastCall
// calls the stand-in ends the file, so that such a loop stops and shows what it kept.
constexpr std::size_t kReadPart = 1000;
constexpr int kInterruptedCall = 2;
constexpr int kLastCall = 50;
int readCalls = 0;

ssize_t interruptedRead(int descriptor, void* buffer, std::size_t size)
{
    ++readCalls;
    if (readCalls == kInterruptedCall) {
        errno = EINTR;
        return -1;
    }
    if (readCalls > kLastCall) {
        errno = 0;
        return 0;
    }
    return ::read(descriptor, buffer, std::min(size, kReadPart));
}

class InterruptedReads {
public:
    InterruptedReads()
    {
        readCalls = 0;
        replaceReadsForTests(&interruptedRead);
    }
    ~InterruptedReads() { replaceReadsForTests(nullptr); }
    InterruptedReads(const InterruptedReads&) = delete;
    InterruptedReads& operator=(const InterruptedReads&) = delete;
};

TEST(ReadAtMostTest, AReadInterruptedBetweenItsPartsIsMadeAgainAndEndsAtTheEnd)
{
    TemporaryFolder folder;
    std::string bytes(2500, '\0');
    std::mt19937 random(11);
    for (char& b : bytes) b = static_cast<char>(random());
    writeFile(folder.at("file"), bytes);

    const InterruptedReads interrupted;
    const FileRead read = readAtMost(folder.at("file"), 64 * 1024);
    ASSERT_TRUE(read.done) << read.error;
    EXPECT_EQ(read.bytes.size(), bytes.size());
    EXPECT_TRUE(read.bytes == bytes) << "the bytes read are not the file's";
    // Three parts, the interrupted call and the one that finds the end.
    EXPECT_EQ(readCalls, 5) << "the read went on past the file's end";
}
#endif

TEST(WriteReplacingTest, ReplacesAnExistingFileOrMakesANewOneAndLeavesNothingElse)
{
    for (const bool existing : {true, false}) {
        SCOPED_TRACE(existing ? "over an existing file" : "no file yet");
        TemporaryFolder folder;
        const std::string target = folder.at("Klotzfall.conf");
        if (existing) writeFile(target, "[General]\nTileset=1\nSoundOn=0\n");

        const FileResult result = writeReplacing(target, "[General]\nTileset=2\n");
        ASSERT_TRUE(result.done) << result.error;
        EXPECT_EQ(fileBytes(target), "[General]\nTileset=2\n");
        EXPECT_EQ(folder.names(), std::set<std::string>{"Klotzfall.conf"});
#ifndef _WIN32
        if (!existing) {
            struct stat status {};
            ASSERT_EQ(::stat(target.c_str(), &status), 0);
            const mode_t mask = ::umask(0);
            ::umask(mask);
            EXPECT_EQ(status.st_mode & 07777, 0644u & ~mask) << "as any file the user makes";
        }
#endif
    }
}

#ifndef _WIN32
// A file the player made readable to others, or read-only, stays so. A read-only file is still
// replaced, as Qt's own settings replace it by rename.
TEST(WriteReplacingTest, KeepsThePermissionBitsOfTheFileItReplaces)
{
    for (const mode_t mode : {0644, 0444, 0600, 0640}) {
        SCOPED_TRACE("mode " + std::to_string(mode >> 6) + std::to_string((mode >> 3) & 7) + std::to_string(mode & 7));
        TemporaryFolder folder;
        const std::string target = folder.at("Klotzfall.conf");
        writeFile(target, "[General]\nTileset=1\n");
        ASSERT_EQ(::chmod(target.c_str(), mode), 0);

        const FileResult result = writeReplacing(target, "[General]\nTileset=2\n");
        ASSERT_TRUE(result.done) << result.error;
        EXPECT_EQ(fileBytes(target), "[General]\nTileset=2\n");
        struct stat status {};
        ASSERT_EQ(::stat(target.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, mode);
        EXPECT_EQ(folder.names(), std::set<std::string>{"Klotzfall.conf"});
    }
}

// Root writing a user's file (the game run with sudo and the user's HOME) leaves it the user's.
TEST(WriteReplacingTest, AsRootTheFileKeepsItsOwnerAndGroup)
{
    if (::geteuid() != 0) GTEST_SKIP() << "a file of another user needs root";
    TemporaryFolder folder;
    const std::string target = folder.at("Klotzfall.conf");
    writeFile(target, "old");
    ASSERT_EQ(::chown(target.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);

    const FileResult result = writeReplacing(target, "new");
    ASSERT_TRUE(result.done) << result.error;
    struct stat status {};
    ASSERT_EQ(::stat(target.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, kNobody);
    EXPECT_EQ(status.st_gid, kNobody);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(fileBytes(target), "new");
}

// Makes every file write of this process fail past a few bytes, whoever the user is.
class FileSizeLimit {
public:
    FileSizeLimit()
    {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit tight = previous_;
        tight.rlim_cur = 8;
        ::setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

// Sends the bytes of new files to /dev/full, where every write meets a full disk.
class FullDisk {
public:
    FullDisk() : fd_(::open("/dev/full", O_WRONLY | O_CLOEXEC)) { divertWritesForTests(fd_); }
    ~FullDisk()
    {
        divertWritesForTests(-1);
        if (fd_ >= 0) ::close(fd_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool isOpen() const { return fd_ >= 0; }

private:
    int fd_;
};

// The system's reason for a failed write is handed on alone, so that the store can tell each cause
// once; the old file stays and nothing is left beside it. The trial write does the same.
TEST(WriteFailureTest, SaysTheSystemsReasonAndLeavesTheFileAsItWas)
{
    struct Fault {
        const char* name;
        bool fullDisk;
        const char* reason;
    };
    for (const Fault& fault :
         {Fault{"file-size limit", false, "File too large"}, Fault{"full disk", true, "No space left on device"}}) {
        for (const bool replacing : {true, false}) {
            SCOPED_TRACE(std::string(fault.name) + (replacing ? ", writeReplacing" : ", tryWriteBeside"));
            TemporaryFolder folder;
            const std::string target = folder.at("Klotzfall.conf");
            writeFile(target, "old");
            FileResult result;
            {
                std::optional<FileSizeLimit> limit;
                std::optional<FullDisk> full;
                if (fault.fullDisk) {
                    full.emplace();
                    ASSERT_TRUE(full->isOpen()) << "no /dev/full";
                } else {
                    limit.emplace();
                }
                const std::string bytes = "[General]\nTileset=2\nBest=100\n";
                result = replacing ? writeReplacing(target, bytes) : tryWriteBeside(target, bytes);
            }
            EXPECT_FALSE(result.done);
            EXPECT_EQ(result.reason, fault.reason);
            EXPECT_EQ(result.error, "write: " + result.reason);
            EXPECT_EQ(fileBytes(target), "old");
            EXPECT_EQ(folder.names(), std::set<std::string>{"Klotzfall.conf"});
        }
    }
}
#endif

TEST(WriteFailureTest, ATrialWriteThatWorksLeavesNothing)
{
    TemporaryFolder folder;
    const std::string target = folder.at("Klotzfall.conf");
    writeFile(target, "old");
    const FileResult result = tryWriteBeside(target, "a few bytes");
    EXPECT_TRUE(result.done) << result.error;
    EXPECT_EQ(fileBytes(target), "old");
    EXPECT_EQ(folder.names(), std::set<std::string>{"Klotzfall.conf"});
}

TEST(MakeFoldersTest, MakesEachMissingFolderAndRefusesAFileInTheWay)
{
    TemporaryFolder folder;
    const FileResult made = makeFolders(folder.at("a/b/c"));
    ASSERT_TRUE(made.done) << made.error;
    EXPECT_TRUE(fs::is_directory(fromUtf8(folder.at("a/b/c"))));
    const FileResult again = makeFolders(folder.at("a/b"));
    EXPECT_TRUE(again.done) << again.error;

    writeFile(folder.at("file"), "kept");
    for (const std::string& path : {folder.at("file"), folder.at("file/inner")}) {
        SCOPED_TRACE(path);
        const FileResult blocked = makeFolders(path);
        EXPECT_FALSE(blocked.done);
        EXPECT_FALSE(blocked.reason.empty()) << blocked.error;
    }
    EXPECT_EQ(fileBytes(folder.at("file")), "kept");
    EXPECT_EQ(folder.names(), (std::set<std::string>{"a", "file"}));
}

TEST(RemoveFileTest, RemovesAFileIsDoneWhenNothingIsThereAndLeavesAFolder)
{
    TemporaryFolder folder;
    const std::string file = regularFile(folder);
    const FileResult removed = removeFile(file);
    ASSERT_TRUE(removed.done) << removed.error;
    EXPECT_FALSE(fs::exists(fromUtf8(file)));
    const FileResult again = removeFile(file);
    EXPECT_TRUE(again.done) << again.error;
    const FileResult nowhere = removeFile(folder.at("no/such/file"));
    EXPECT_TRUE(nowhere.done) << nowhere.error;

    fs::create_directory(fromUtf8(folder.at("folder")));
    const FileResult refused = removeFile(folder.at("folder"));
    EXPECT_FALSE(refused.done);
    EXPECT_FALSE(refused.reason.empty()) << refused.error;
    EXPECT_TRUE(fs::is_directory(fromUtf8(folder.at("folder"))));
}

TEST(RemoveFileTest, RemovesALinkAndNotWhatItLeadsTo)
{
    TemporaryFolder folder;
    const std::string file = regularFile(folder);
    const std::string link = linkTo(folder, file, false);
    if (link.empty())
        GTEST_SKIP() << "no symbolic link can be made here: Windows needs a privilege, and wine makes none";
    const FileResult removed = removeFile(link);
    ASSERT_TRUE(removed.done) << removed.error;
    EXPECT_EQ(folder.names(), (std::set<std::string>{"file"}));
    EXPECT_EQ(fileBytes(file), "12345");
}

#ifndef _WIN32
// HOME for one test, put back after it.
class HomeFor {
public:
    explicit HomeFor(const std::string& home)
    {
        if (const char* value = std::getenv("HOME")) previous_ = value;
        ::setenv("HOME", home.c_str(), 1);
    }
    ~HomeFor()
    {
        if (previous_)
            ::setenv("HOME", previous_->c_str(), 1);
        else
            ::unsetenv("HOME");
    }
    HomeFor(const HomeFor&) = delete;
    HomeFor& operator=(const HomeFor&) = delete;

private:
    std::optional<std::string> previous_;
};

struct FolderCase {
    const char* name;
    // Makes top and what lies below it in the temporary folder; false skips the case (it needs root).
    std::function<bool(const TemporaryFolder&)> make;
    FolderStatus::Kind kind;
};

void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

class FolderStatusTest : public testing::TestWithParam<FolderCase> {};

// top is the temporary folder's "config", the folder judged "config/Orvane".
TEST_P(FolderStatusTest, JudgesEveryFolderFromTheTopDown)
{
    const FolderCase& c = GetParam();
    TemporaryFolder folder;
    if (!c.make(folder)) GTEST_SKIP() << "a folder or link of another user needs root";
    const HomeFor home(folder.at(""));
    const FolderStatus status = folderStatus(folder.at("config"), folder.at("config/Orvane"));
    EXPECT_EQ(status.kind, c.kind) << status.error;
    EXPECT_EQ(status.kind == FolderStatus::Refused, !status.error.empty()) << status.error;
}

bool makeFolder(const TemporaryFolder& f, const std::string& name)
{
    return fs::create_directories(fromUtf8(f.at(name)));
}

const FolderCase kFolderCases[] = {
    {"BothThere", [](const TemporaryFolder& f) { return makeFolder(f, "config/Orvane"); }, FolderStatus::Usable},
    {"NoTopYet", [](const TemporaryFolder&) { return true; }, FolderStatus::Missing},
    {"NoSubfolderYet", [](const TemporaryFolder& f) { return makeFolder(f, "config"); }, FolderStatus::Missing},
    {"OwnLinkToOwnFolder",
     [](const TemporaryFolder& f) {
         return makeFolder(f, "config") && makeFolder(f, "dotfiles/orvane") &&
                !symlinkAt(f, "config/Orvane", "../dotfiles/orvane").empty();
     },
     FolderStatus::Usable},
    {"TopAnOwnLink",
     [](const TemporaryFolder& f) { return makeFolder(f, "real/Orvane") && !symlinkAt(f, "config", "real").empty(); },
     FolderStatus::Usable},
    {"DanglingLink",
     [](const TemporaryFolder& f) {
         return makeFolder(f, "config") && !symlinkAt(f, "config/Orvane", f.at("missing")).empty();
     },
     FolderStatus::Refused},
    {"FileInTheWay",
     [](const TemporaryFolder& f) {
         makeFolder(f, "config");
         writeFile(f.at("config/Orvane"), "x");
         return true;
     },
     FolderStatus::Refused},
    {"OwnLinkToAFolderOfAnotherUser",
     [](const TemporaryFolder& f) {
         return makeFolder(f, "config") && makeFolder(f, "theirs") && giveAway(f.at("theirs")) &&
                !symlinkAt(f, "config/Orvane", f.at("theirs")).empty();
     },
     FolderStatus::Refused},
    {"LinkOfAnotherUserToOwnFolder",
     [](const TemporaryFolder& f) {
         return makeFolder(f, "config") && makeFolder(f, "dotfiles") &&
                !symlinkAt(f, "config/Orvane", f.at("dotfiles")).empty() && giveAway(f.at("config/Orvane"));
     },
     FolderStatus::Refused},
    {"SubfolderOfAnotherUser",
     [](const TemporaryFolder& f) { return makeFolder(f, "config/Orvane") && giveAway(f.at("config/Orvane")); },
     FolderStatus::Refused},
    {"TopOfAnotherUser",
     [](const TemporaryFolder& f) { return makeFolder(f, "config/Orvane") && giveAway(f.at("config")); },
     FolderStatus::Refused},
};

INSTANTIATE_TEST_SUITE_P(Folders, FolderStatusTest, testing::ValuesIn(kFolderCases),
                         [](const testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

TEST(FolderStatusTest, RefusesAFolderNotBelowTheTop)
{
    TemporaryFolder folder;
    makeFolder(folder, "config");
    makeFolder(folder, "elsewhere");
    EXPECT_EQ(folderStatus(folder.at("config"), folder.at("elsewhere")).kind, FolderStatus::Refused);
    EXPECT_EQ(folderStatus(folder.at("config"), folder.at("configuration")).kind, FolderStatus::Refused);
}

mode_t modeOf(const std::string& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

TEST(MakeFoldersTest, MakesEachFolder0700)
{
    TemporaryFolder folder;
    const mode_t mask = ::umask(022);
    const FileResult made = makeFolders(folder.at("a/b"));
    ::umask(mask);
    ASSERT_TRUE(made.done) << made.error;
    EXPECT_EQ(modeOf(folder.at("a")), 0700u);
    EXPECT_EQ(modeOf(folder.at("a/b")), 0700u);
}

// Root run with another user's HOME: the store's user is the home's owner, and every folder and
// file the unit makes is theirs, with their folder's group; a file it replaces keeps its own.
TEST(StoreUserTest, AsRootWithAUsersHomeWhatIsMadeIsTheirs)
{
    if (::geteuid() != 0) GTEST_SKIP() << "giving files to another user needs root";
    TemporaryFolder folder;
    const std::string home = folder.at("home");
    ASSERT_TRUE(makeFolder(folder, "home"));
    ASSERT_EQ(::chown(home.c_str(), kNobody, kNobody), 0);
    const HomeFor homeFor(home);
    EXPECT_EQ(storeUser(), std::int64_t(kNobody));

    const std::string config = home + "/.config/Orvane";
    ASSERT_TRUE(makeFolders(config).done);
    ASSERT_TRUE(writeReplacing(config + "/Klotzfall.conf", "[General]\n").done);
    writeFile(config + "/Klotzfall.conf.lock", "1\n");
    ASSERT_TRUE(giveToStoreUser(config + "/Klotzfall.conf.lock").done);
    writeFile(config + "/Klotzfall.game", "root's own");
    ASSERT_TRUE(writeReplacing(config + "/Klotzfall.game", "replaced").done);

    for (const std::string& made :
         {home + "/.config", config, config + "/Klotzfall.conf", config + "/Klotzfall.conf.lock"}) {
        SCOPED_TRACE(made);
        struct stat status {};
        ASSERT_EQ(::lstat(made.c_str(), &status), 0);
        EXPECT_EQ(status.st_uid, kNobody);
        EXPECT_EQ(status.st_gid, kNobody);
    }
    struct stat replaced {};
    ASSERT_EQ(::lstat((config + "/Klotzfall.game").c_str(), &replaced), 0);
    EXPECT_EQ(replaced.st_uid, 0u) << "a replaced file keeps its owner";
    EXPECT_EQ(folderStatus(home + "/.config", config).kind, FolderStatus::Usable);

    // Root at home (its own HOME) gives nothing away.
    const HomeFor rootsHome(folder.at(""));
    EXPECT_EQ(storeUser(), 0);
    ASSERT_TRUE(writeReplacing(folder.at("own"), "x").done);
    struct stat own {};
    ASSERT_EQ(::lstat(folder.at("own").c_str(), &own), 0);
    EXPECT_EQ(own.st_uid, 0u);
}

// HOME while it names something; without it (unset or empty) the password database's entry, never
// "/" as Qt's QDir::homePath answers then.
TEST(HomeFolderTest, IsHomeOrElseTheUsersEntryInThePasswordDatabase)
{
    struct KeptHome {
        std::optional<std::string> value;
        KeptHome()
        {
            if (const char* home = std::getenv("HOME")) value = home;
        }
        ~KeptHome()
        {
            if (value)
                ::setenv("HOME", value->c_str(), 1);
            else
                ::unsetenv("HOME");
        }
    } kept;
    const passwd* const entry = ::getpwuid(::geteuid());
    ASSERT_NE(entry, nullptr) << "no entry for this user";
    const std::string fromDatabase = entry->pw_dir;
    ASSERT_NE(fromDatabase, "/some/where");

    ::setenv("HOME", "/some/where", 1);
    EXPECT_EQ(homeFolder().path, "/some/where");
    ::setenv("HOME", "", 1);
    EXPECT_EQ(homeFolder().path, fromDatabase);
    ::unsetenv("HOME");
    const HomeFolder unset = homeFolder();
    EXPECT_EQ(unset.path, fromDatabase) << unset.error;
}
#else
TEST(HomeFolderTest, IsTheUsersProfile)
{
    const HomeFolder home = homeFolder();
    EXPECT_FALSE(home.path.empty()) << home.error;
    EXPECT_TRUE(fs::is_directory(fromUtf8(home.path))) << home.path;
}
#endif

#ifdef __linux__
// Qt spells every name in UTF-8; a folder named by other bytes (bytes that are no character,
// an overlong form, half of a UTF-16 pair) is reached through a descriptor of it instead.
TEST(Utf8NameTest, ReachesAFolderWhoseNameIsNoUtf8)
{
    TemporaryFolder folder;
    for (const std::string& plain : {folder.at("Klotzfall.conf.lock"), folder.at("Gr\xc3\xbc\xc3\x9f"
                                                                                 "e/x.lock")})
        EXPECT_EQ(Utf8Name(plain).name(), plain);

    for (const std::string odd : {"\xff\xfe", "\xc0\xaf", "\xed\xa0\x80"}) {
        SCOPED_TRACE(testing::PrintToString(odd));
        const std::string oddFolder = folder.at(odd);
        ASSERT_EQ(::mkdir(oddFolder.c_str(), 0700), 0);
        const std::string lock = oddFolder + "/Klotzfall.conf.lock";
        {
            const Utf8Name name(lock);
            EXPECT_NE(name.name(), lock);
            EXPECT_TRUE(std::all_of(name.name().begin(), name.name().end(), [](char c) {
                return static_cast<unsigned char>(c) < 0x80;
            })) << name.name();
            writeFile(name.name(), "through the folder");
        }
        EXPECT_EQ(fileBytes(lock), "through the folder");
    }
    EXPECT_EQ(folder.names().size(), 3u);
}
#endif

TEST(WriteReplacingTest, AFailedWriteLeavesTheFolderAsItWas)
{
    TemporaryFolder folder;
    fs::create_directory(fromUtf8(folder.at("folder")));
    writeFile(folder.at("folder/inside"), "kept");

    const FileResult intoMissing = writeReplacing(folder.at("missing/Klotzfall.conf"), "x");
    EXPECT_FALSE(intoMissing.done);
    EXPECT_FALSE(intoMissing.error.empty());

    const FileResult overFolder = writeReplacing(folder.at("folder"), "x");
    EXPECT_FALSE(overFolder.done);
    EXPECT_FALSE(overFolder.error.empty());

    EXPECT_EQ(folder.names(), std::set<std::string>{"folder"});
    EXPECT_EQ(fileBytes(folder.at("folder/inside")), "kept");
}

// On Windows a file another program holds open without letting it be deleted cannot be replaced;
// either way the file is whole, old or new, and no temporary file of ours stays. (Wine's
// ReplaceFileW leaves a backup of its own, rf*.tmp, when it fails so; that one is not ours.)
TEST(WriteReplacingTest, AFileHeldOpenIsReplacedWholeOrNotAtAll)
{
    TemporaryFolder folder;
    const std::string target = folder.at("Klotzfall.conf");
    writeFile(target, "old");
    std::ifstream reader(fromUtf8(target), std::ios::binary);
    ASSERT_TRUE(reader.is_open());

    const FileResult result = writeReplacing(target, "new");
    reader.close();
    EXPECT_EQ(fileBytes(target), result.done ? "new" : "old") << result.error;
    EXPECT_EQ(result.error.empty(), result.done);
    std::set<std::string> ours;
    for (const std::string& name : folder.names()) {
        if (name.starts_with("Klotzfall.conf")) ours.insert(name);
    }
    EXPECT_EQ(ours, std::set<std::string>{"Klotzfall.conf"});
}

// A name outside ASCII must reach the system as itself, not as its UTF-8 bytes read in a code page.
TEST(WriteReplacingTest, ANameBeyondAsciiKeepsItsLetters)
{
    TemporaryFolder folder;
    const std::string name =
        "Gr\xc3\xbc\xc3\x9f"
        "e-\xe2\x9c\x93.conf";  // Grüße-✓.conf
    const FileResult result = writeReplacing(folder.at(name), "bytes");
    ASSERT_TRUE(result.done) << result.error;
    EXPECT_EQ(folder.names(), std::set<std::string>{name});
    const FileRead read = readAtMost(folder.at(name), 10);
    ASSERT_TRUE(read.done) << read.error;
    EXPECT_EQ(read.bytes, "bytes");
    EXPECT_EQ(pathStatus(folder.at(name)).kind, PathStatus::Regular);
}

// Clean-ups look for exactly this form, so a writer killed mid-write leaves nothing they miss.
TEST(TemporaryNameTest, IsTheTargetThenTheInfixAndSixLetters)
{
    const std::regex form(R"(/x/Klotzfall\.conf\.klotzfall-new-[A-Za-z]{6})");
    std::set<std::string> names;
    for (int i = 0; i < 50; ++i) {
        const std::string name = temporaryNameBeside("/x/Klotzfall.conf");
        EXPECT_TRUE(std::regex_match(name, form)) << name;
        EXPECT_TRUE(isTemporaryNameOf(name.substr(3), "Klotzfall.conf")) << name;
        names.insert(name);
    }
    EXPECT_GT(names.size(), 45u) << "the names hardly vary";
}

TEST(SetModifiedTimeTest, SetsTheTimeThatPathStatusReads)
{
    TemporaryFolder folder;
    const std::string file = regularFile(folder);
    constexpr std::int64_t kTime = 1000000000LL * 1000000000 + 123456700;  // 2001-09-09, 100 ns steps
    const FileResult result = setModifiedTime(file, kTime);
    ASSERT_TRUE(result.done) << result.error;
    EXPECT_EQ(pathStatus(file).modifiedNs, kTime);
    EXPECT_EQ(fileBytes(file), "12345");

    const FileResult missing = setModifiedTime(folder.at("missing"), kTime);
    EXPECT_FALSE(missing.done);
    EXPECT_FALSE(missing.error.empty());
}

}  // namespace
