// Root run with a user's HOME: the lock file Qt makes for the store goes to that user while it is
// held, as every folder and file the store makes does (owners.sh runs the same with real processes
// of a second user; this sees the lock, which lives only while a write holds it).
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#include "settings/SettingsStore.h"

using namespace klotzfall::settings;

namespace {

constexpr uid_t kNobody = 65534;

class Environment {
public:
    Environment(const char* name, const QByteArray& value)
        : name_(name),
          previous_(qgetenv(name)),
          had_(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    ~Environment()
    {
        if (had_)
            qputenv(name_, previous_);
        else
            qunsetenv(name_);
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    const char* name_;
    QByteArray previous_;
    bool had_;
};

std::optional<uid_t> ownerOf(const std::string& path)
{
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) return std::nullopt;
    return status.st_uid;
}

TEST(StoreOwnerTest, AsRootWithAUsersHomeTheLockAndTheFolderAreTheirs)
{
    if (::geteuid() != 0) GTEST_SKIP() << "giving files to another user needs root";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string home = QFile::encodeName(dir.path()).toStdString() + "/home";
    ASSERT_EQ(::mkdir(home.c_str(), 0755), 0);
    ASSERT_EQ(::chown(home.c_str(), kNobody, kNobody), 0);
    const Environment homeFor("HOME", QByteArray::fromStdString(home));
    const Environment noConfigHome("XDG_CONFIG_HOME", QByteArray());

    SettingsStore store;
    std::optional<uid_t> lockOwner;
    std::string folder;
    ASSERT_TRUE(store.withLock(1000, [&](const std::string& at) {
        folder = at;
        lockOwner = ownerOf(at + "/Klotzfall.conf.lock");
    }));
    EXPECT_EQ(folder, home + "/.config/Orvane");
    EXPECT_EQ(lockOwner, kNobody) << "the lock file while it is held";
    EXPECT_EQ(ownerOf(home + "/.config"), kNobody);
    EXPECT_EQ(ownerOf(folder), kNobody);
}

}  // namespace
