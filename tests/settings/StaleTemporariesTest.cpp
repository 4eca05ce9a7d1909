// The clean-up at start of what a broken-off settings write left: real files in a temporary
// folder, aged through their modification times.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "settings/StaleTemporaries.h"
#include "tests/settings/CapturedWarnings.h"
#include "tests/settings/SettingsFolder.h"

using namespace klotzfall::settings;

namespace {

enum class Kind { Regular, Link, Folder };

// Sets the entry's own modification time (a link's, not its target's) that many seconds back.
bool age(const QString& path, int seconds)
{
    timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) - seconds, 0}};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

bool makeRegular(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("[General]\nTileset=3\n") > 0;
}

bool existsAsEntry(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

struct Entry {
    const char* name;
    Kind kind;
    int ageSeconds;
    bool removed;
};

// The store's temporaries are the settings file's name, ".klotzfall-new-" and six letters.
constexpr Entry kEntries[] = {
    {"Klotzfall.conf.klotzfall-new-AbCdEf", Kind::Regular, 3600, true},
    {"Klotzfall.conf.klotzfall-new-zzzzzz", Kind::Regular, 70, true},
    {"Klotzfall.conf.klotzfall-new-QWERTY", Kind::Regular, 70, true},
    // Young: another running copy may be in the middle of its write.
    {"Klotzfall.conf.klotzfall-new-QwErTy", Kind::Regular, 50, false},
    {"Klotzfall.conf.klotzfall-new-FuTure", Kind::Regular, -3600, false},
    {"Klotzfall.conf", Kind::Regular, 3600, false},
    {"Klotzfall.conf.lock", Kind::Regular, 3600, false},
    // A player's own copies, however much they look like a temporary.
    {"Klotzfall.conf.backup", Kind::Regular, 3600, false},
    {"Klotzfall.conf.AbCdEf", Kind::Regular, 3600, false},
    {"Klotzfall.conf.klotzfall-new-AbCdE", Kind::Regular, 3600, false},
    {"Klotzfall.conf.klotzfall-new-AbCdEfG", Kind::Regular, 3600, false},
    {"Klotzfall.conf.klotzfall-new-Ab3dEf", Kind::Regular, 3600, false},
    {"Klotzfall.conf.klotzfall-new-Ab_dEf", Kind::Regular, 3600, false},
    {"Klotzfall.conf.klotzfall-newxAbCdEf", Kind::Regular, 3600, false},
    {"Klotzfall.confxklotzfall-new-AbCdEf", Kind::Regular, 3600, false},
    {"Other.conf.klotzfall-new-AbCdEf", Kind::Regular, 3600, false},
    {"xKlotzfall.conf.klotzfall-new-AbCdEf", Kind::Regular, 3600, false},
    {"Klotzfall.conf.klotzfall-new-LiNkEd", Kind::Link, 3600, false},
    {"Klotzfall.conf.klotzfall-new-FoLdEr", Kind::Folder, 3600, false},
};

TEST(StaleTemporariesTest, OnlyOldRegularFilesOfTheTemporaryNameGo)
{
    SettingsFolder folder;
    ASSERT_TRUE(QDir().mkpath(folder.folderPath()));
    // The link's target is an old file of a matching name elsewhere: neither it nor the link goes.
    const QString target = folder.root() + QStringLiteral("/Klotzfall.conf.klotzfall-new-TaRgEt");
    ASSERT_TRUE(makeRegular(target));
    ASSERT_TRUE(age(target, 3600));
    for (const Entry& entry : kEntries) {
        const QString path = folder.folderPath() + u'/' + QLatin1String(entry.name);
        switch (entry.kind) {
        case Kind::Regular: ASSERT_TRUE(makeRegular(path)) << entry.name; break;
        case Kind::Link: ASSERT_TRUE(QFile::link(target, path)) << entry.name; break;
        case Kind::Folder: ASSERT_TRUE(QDir().mkpath(path)) << entry.name; break;
        }
        ASSERT_TRUE(age(path, entry.ageSeconds)) << entry.name;
    }

    CapturedWarnings warnings;
    removeStaleTemporaries(folder.confPath());

    int removed = 0;
    for (const Entry& entry : kEntries) {
        SCOPED_TRACE(entry.name);
        const QString path = folder.folderPath() + u'/' + QLatin1String(entry.name);
        EXPECT_EQ(existsAsEntry(path), !entry.removed);
        if (!entry.removed) continue;
        ++removed;
        EXPECT_EQ(CapturedWarnings::messages().filter(path).size(), 1)
            << CapturedWarnings::messages().join(u'\n').toStdString();
    }
    EXPECT_EQ(CapturedWarnings::messages().size(), removed) << CapturedWarnings::messages().join(u'\n').toStdString();
    EXPECT_TRUE(QFileInfo(target).isFile());
}

TEST(StaleTemporariesTest, AnotherUsersTemporaryStays)
{
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
    SettingsFolder folder;
    ASSERT_TRUE(QDir().mkpath(folder.folderPath()));
    const QString path = folder.folderPath() + QStringLiteral("/Klotzfall.conf.NoBody");
    ASSERT_TRUE(makeRegular(path));
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
    ASSERT_TRUE(age(path, 3600));

    removeStaleTemporaries(folder.confPath());

    EXPECT_TRUE(existsAsEntry(path));
}

// At the first start there is no folder yet; the clean-up neither makes one nor complains.
TEST(StaleTemporariesTest, NoFolderIsNoFault)
{
    SettingsFolder folder;
    CapturedWarnings warnings;

    removeStaleTemporaries(folder.confPath());

    EXPECT_FALSE(QFileInfo::exists(folder.folderPath()));
    EXPECT_TRUE(CapturedWarnings::messages().isEmpty()) << CapturedWarnings::messages().join(u'\n').toStdString();
}

// A folder that cannot be read, or whose entries cannot be removed, costs a warning and nothing else.
TEST(StaleTemporariesTest, FailuresLeaveAWarning)
{
    if (::geteuid() == 0) GTEST_SKIP() << "root reads and writes every folder";
    for (const mode_t mode : {0000, 0500}) {
        SCOPED_TRACE(mode == 0 ? "unreadable folder" : "read-only folder");
        SettingsFolder folder;
        ASSERT_TRUE(QDir().mkpath(folder.folderPath()));
        const QString path = folder.folderPath() + QStringLiteral("/Klotzfall.conf.klotzfall-new-AbCdEf");
        ASSERT_TRUE(makeRegular(path));
        ASSERT_TRUE(age(path, 3600));
        const QByteArray folderName = QFile::encodeName(folder.folderPath());
        ASSERT_EQ(::chmod(folderName.constData(), mode), 0);
        CapturedWarnings warnings;

        removeStaleTemporaries(folder.confPath());

        ::chmod(folderName.constData(), 0700);
        EXPECT_TRUE(existsAsEntry(path));
        EXPECT_EQ(CapturedWarnings::messages().size(), 1) << CapturedWarnings::messages().join(u'\n').toStdString();
    }
}

}  // namespace
