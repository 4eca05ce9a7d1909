// Which server the effects ask for, by the surroundings the client library would otherwise act on.
#include <QDir>
#include <QTemporaryDir>
#include <QtGlobal>

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "sound/ServerAddress.h"

using klotzfall::sound::serverAddress;

namespace {

std::string machineId()
{
    std::ifstream file("/etc/machine-id");
    std::string id;
    file >> id;
    return id;
}

// Each test runs in a process of its own, so the variables need no restoring.
TEST(ServerAddress, TheLibraryChoosesWhereItMakesNoFolderOfItsOwn)
{
    qputenv("PULSE_SERVER", "unix:/somewhere");
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(serverAddress(), "");
    qunsetenv("PULSE_SERVER");
    qputenv("XDG_RUNTIME_DIR", "/run/user/1000");
    EXPECT_EQ(serverAddress(), "");
}

TEST(ServerAddress, WithoutARuntimeFolderTheSystemServerAfterARunningUsersOwn)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    qunsetenv("PULSE_SERVER");
    qunsetenv("XDG_RUNTIME_DIR");
    qunsetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toUtf8());
    EXPECT_EQ(serverAddress(), "unix:/var/run/pulse/native");

    const std::string id = machineId();
    if (id.empty()) GTEST_SKIP() << "no /etc/machine-id";
    const QString runtime = home.filePath(QStringLiteral(".config/pulse/%1-runtime").arg(QString::fromStdString(id)));
    ASSERT_TRUE(QDir().mkpath(runtime));
    EXPECT_EQ(serverAddress(), "unix:" + runtime.toStdString() + "/native unix:/var/run/pulse/native");
}

}  // namespace
