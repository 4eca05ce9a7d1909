// A link at the settings file's place. Followed, and written through with the target replaced and
// the link kept, only while it, each link after it and the file it leads to are the user's own (a
// dotfiles repository); anything else is neither read nor written. Real links in a temporary folder.
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <optional>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

#include "settings/SettingsStore.h"
#include "tests/settings/CapturedWarnings.h"
#include "tests/settings/SettingsFolder.h"

using namespace klotzfall::settings;

namespace {

// The owner for entries given away. The ids go to lchown as bare numbers, so no account of that
// number has to exist.
constexpr uid_t kNobody = 65534;

QString dotfilesPath(const SettingsFolder& folder) { return folder.root() + QStringLiteral("/dotfiles"); }
QString dotfilePath(const SettingsFolder& folder) { return dotfilesPath(folder) + QStringLiteral("/Klotzfall.conf"); }

// The default text carries a Tileset of 2 and no Best, so reading 2 shows the link was followed,
// and a write of Best has to add a line instead of changing one.
bool makeDotfile(const SettingsFolder& folder, const QByteArray& bytes = "[General]\nTileset=2\n")
{
    QDir().mkpath(dotfilesPath(folder));
    QFile file(dotfilePath(folder));
    // The mode is set outright because the one a new file gets depends on the umask, and the test
    // later expects exactly 0644.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
           ::chmod(QFile::encodeName(dotfilePath(folder)).constData(), 0644) == 0;
}

// The mode of what the path leads to, since stat follows links. The mask drops the file type:
// 0100644 & 07777 is 0644. A failed stat gives 0.
mode_t modeOf(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// The target goes into the link as it is spelled and need not exist, which the relative and the
// dangling case rely on.
bool symlinkAt(const QString& link, const QString& target)
{
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0;
}

// The entry itself, a link and not what it leads to, to another user.
bool giveAway(const QString& path) { return ::lchown(QFile::encodeName(path).constData(), kNobody, kNobody) == 0; }

// Empty for anything but a link, so a link replaced by a plain file shows up as a changed text.
// readlink puts no NUL at the end, hence the length.
QByteArray linkText(const QString& link)
{
    char text[4096];
    const ssize_t n = ::readlink(QFile::encodeName(link).constData(), text, sizeof text);
    return n < 0 ? QByteArray() : QByteArray(text, n);
}

// A file that can't be opened gives empty bytes, so a target that is missing before and after the
// write compares equal.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QDir lists a dangling link only with System, and names with a leading dot only with Hidden.
// Without the first the dangling case would seem to have an empty settings folder; without the
// second a leftover dot file would go unseen.
QStringList namesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

bool ownLink(const SettingsFolder& f) { return makeDotfile(f) && symlinkAt(f.confPath(), dotfilePath(f)); }

// Settings file's place to middle to dotfile. The middle link lies directly in the root, outside
// both folders whose names the test compares.
bool ownChain(const SettingsFolder& f)
{
    return makeDotfile(f) && symlinkAt(f.root() + QStringLiteral("/middle"), dotfilePath(f)) &&
           symlinkAt(f.confPath(), f.root() + QStringLiteral("/middle"));
}

struct LinkCase {
    const char* name;
    // Only root may give an entry to another user.
    bool needsRoot;
    // Puts the link at the settings file's place, and whatever it leads to.
    std::function<bool(const SettingsFolder&)> make;
    // If false, the test expects reads to find nothing and the target to keep its bytes.
    bool followed;
    bool toldNotFollowed;  // a link of the wrong owner, as against one that leads nowhere usable
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

const LinkCase kLinkCases[] = {
    {"OwnLinkToOwnFile", false, ownLink, true, false},
    {"RelativeOwnLink", false,
     [](const SettingsFolder& f) {
         // A relative target counts from the folder that holds the link, not from the working
         // directory, so ".." is the root here.
         return makeDotfile(f) && symlinkAt(f.confPath(), QStringLiteral("../dotfiles/Klotzfall.conf"));
     },
     true, false},
    {"ChainOfOwnLinks", false, ownChain, true, false},
    {"LinkToAFolder", false,
     [](const SettingsFolder& f) { return QDir().mkpath(dotfilesPath(f)) && symlinkAt(f.confPath(), dotfilesPath(f)); },
     false, false},
    {"DanglingLinkIntoNoFolder", false,
     [](const SettingsFolder& f) {
         return QDir().mkpath(dotfilesPath(f)) &&
                symlinkAt(f.confPath(), dotfilesPath(f) + QStringLiteral("/missing/Klotzfall.conf"));
     },
     false, false},
    {"DanglingLinkIntoAFolderOfAnotherUser", true,
     [](const SettingsFolder& f) {
         return QDir().mkpath(dotfilesPath(f)) && giveAway(dotfilesPath(f)) && symlinkAt(f.confPath(), dotfilePath(f));
     },
     false, true},
    {"LinkOfAnotherUser", true, [](const SettingsFolder& f) { return ownLink(f) && giveAway(f.confPath()); }, false,
     true},
    {"FileOfAnotherUser", true, [](const SettingsFolder& f) { return ownLink(f) && giveAway(dotfilePath(f)); }, false,
     true},
    {"ChainThroughALinkOfAnotherUser", true,
     [](const SettingsFolder& f) { return ownChain(f) && giveAway(f.root() + QStringLiteral("/middle")); }, false,
     true},
    // Far past the size cap, which would start an own file afresh: another's must stay whole.
    {"DocumentOfAnotherUser", true,
     [](const SettingsFolder& f) {
         QByteArray document;
         // The loop ends once the text has reached 1,048,576 bytes.
         for (int line = 0; document.size() < 1024 * 1024; ++line)
             document += "Line " + QByteArray::number(line) + " of somebody's document\n";
         return makeDotfile(f, document) && giveAway(dotfilePath(f)) && symlinkAt(f.confPath(), dotfilePath(f));
     },
     false, true},
};

class LinkedFileTest : public testing::TestWithParam<LinkCase> {};

// One read, one write and one more read through the same store, with the state of the disk taken
// before and compared after.
TEST_P(LinkedFileTest, IsReadAndWrittenThroughOnlyWhenItAndItsFileAreTheUsersOwn)
{
    const LinkCase& c = GetParam();
    if (c.needsRoot && ::geteuid() != 0) GTEST_SKIP() << "a link or file of another user needs root";
    SettingsFolder folder;
    // symlink makes no folders, so the link's own folder has to be there first.
    ASSERT_TRUE(QDir().mkpath(folder.folderPath()));
    ASSERT_TRUE(c.make(folder));
    const QByteArray linkBefore = linkText(folder.confPath());
    const QByteArray targetBefore = bytesOf(dotfilePath(folder));
    const QStringList dotfilesBefore = namesIn(dotfilesPath(folder));

    // Declared before the store, so it is in place for whatever the store reports from its
    // constructor on.
    CapturedWarnings warnings;
    SettingsStore store;
    const std::optional<std::int32_t> tileset = store.readSetting("Tileset");
    store.writeSetting("Best", "5");

    EXPECT_EQ(linkText(folder.confPath()), linkBefore) << "the link stays";
    // The link's name alone: no temporary or lock file may stay beside it.
    EXPECT_EQ(namesIn(folder.folderPath()), QStringList{QStringLiteral("Klotzfall.conf")});
    EXPECT_EQ(namesIn(dotfilesPath(folder)), dotfilesBefore) << "nothing is made or left beside the target";
    if (c.followed) {
        EXPECT_EQ(tileset, 2);
        // The whole file is compared, so the old line has to survive and the new one has to follow
        // it in the same section.
        EXPECT_EQ(bytesOf(dotfilePath(folder)), "[General]\nTileset=2\nBest=5\n");
        EXPECT_EQ(store.readSetting("Best"), 5);
        EXPECT_EQ(modeOf(dotfilePath(folder)), 0644u) << "the target keeps its mode";
        EXPECT_TRUE(warnings.messages().isEmpty()) << CapturedWarnings::text();
    } else {
        EXPECT_EQ(tileset, std::nullopt) << "a link that may not be followed reads as absent";
        EXPECT_EQ(bytesOf(dotfilePath(folder)), targetBefore);
        // The refused write may not live on in the store's memory either.
        EXPECT_EQ(store.readSetting("Best"), std::nullopt);
    }
    if (c.toldNotFollowed) {
        // Two reads and one write meet the refused link, yet exactly one message may name it.
        // Other warnings don't count here.
        EXPECT_EQ(warnings.messages().filter(QStringLiteral("not followed")).size(), 1)
            << "told once for the reads and the write:\n"
            << CapturedWarnings::text();
    }
}

// A link of the player's to a file not made yet in a folder of theirs (a dotfiles repository before
// the first write) is written through: the file is made where it leads, and the link stays.
TEST(DanglingOwnLinkTest, IsWrittenThroughAndTheFileMadeWhereItLeads)
{
    SettingsFolder folder;
    ASSERT_TRUE(QDir().mkpath(folder.folderPath()));
    ASSERT_TRUE(QDir().mkpath(dotfilesPath(folder)));
    ASSERT_TRUE(symlinkAt(folder.confPath(), QStringLiteral("../dotfiles/Klotzfall.conf")));

    CapturedWarnings warnings;
    SettingsStore store;
    EXPECT_EQ(store.readSetting("Best"), std::nullopt);
    store.writeSetting("Best", "5");

    EXPECT_EQ(linkText(folder.confPath()), "../dotfiles/Klotzfall.conf") << "the link stays";
    EXPECT_EQ(bytesOf(dotfilePath(folder)), "[General]\nBest=5\n");
    EXPECT_EQ(store.readSetting("Best"), 5);
    EXPECT_TRUE(warnings.messages().isEmpty()) << CapturedWarnings::text();
}

// The case names become test names, so they must be unique and hold no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(Links, LinkedFileTest, testing::ValuesIn(kLinkCases),
                         [](const testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

}  // namespace
