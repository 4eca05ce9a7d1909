// Where the settings file is: in the user's home from the password database when HOME says
// nothing, and in a configuration folder whose name is not UTF-8, as the very bytes of that name.
#include <dirent.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"

using namespace klotzfall::settings;

namespace {

// Environment variables as they were before the test, put back after it.
class KeptEnvironment {
public:
    KeptEnvironment(std::initializer_list<const char*> names)
    {
        for (const char* name : names) kept_.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
    }
    ~KeptEnvironment()
    {
        for (const Variable& variable : kept_) {
            if (variable.wasSet)
                qputenv(variable.name, variable.value);
            else
                qunsetenv(variable.name);
        }
    }
    KeptEnvironment(const KeptEnvironment&) = delete;
    KeptEnvironment& operator=(const KeptEnvironment&) = delete;

private:
    struct Variable {
        const char* name;
        bool wasSet;
        QByteArray value;
    };
    std::vector<Variable> kept_;
};

// The names in a folder, as the bytes the system holds.
std::vector<std::string> entriesOf(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* const dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Qt's QDir::homePath answers "/" then, so root stored in /.config and a user tried to.
TEST(SettingsPathTest, WithoutHomeTheFileIsInTheHomeOfThePasswordDatabase)
{
    const passwd* const entry = ::getpwuid(::geteuid());
    ASSERT_NE(entry, nullptr) << "no entry for this user";
    const std::string expected = std::string(entry->pw_dir) + "/.config/Orvane/Klotzfall.conf";
    const KeptEnvironment kept({"HOME", "XDG_CONFIG_HOME"});
    qunsetenv("XDG_CONFIG_HOME");
    for (const bool unset : {true, false}) {
        SCOPED_TRACE(unset ? "HOME unset" : "HOME empty");
        if (unset)
            qunsetenv("HOME");
        else
            qputenv("HOME", "");
        EXPECT_EQ(settingsFilePath(), QFile::decodeName(expected.c_str()));
        EXPECT_EQ(settingsFileName(), expected);
    }
}

// Decoded into a QString, such a name would come back as another folder with U+FFFD in its name.
TEST(SettingsPathTest, AConfigurationFolderWhoseNameIsNoUtf8IsUsedAsItsBytes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string root = QFile::encodeName(dir.path()).toStdString();
    const std::string configHome = root + "/\xff\xfe";
    const KeptEnvironment kept({"XDG_CONFIG_HOME"});
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(configHome));
    {
        SettingsStore store;
        store.writeSetting("Best", "7");
        store.writeSetting("Tileset", "3");
        EXPECT_EQ(store.readSetting("Best"), 7);
    }

    EXPECT_EQ(entriesOf(root), std::vector<std::string>{"\xff\xfe"}) << "no folder of another name";
    EXPECT_EQ(entriesOf(configHome + "/Orvane"), std::vector<std::string>{"Klotzfall.conf"})
        << "neither the lock file nor a temporary stays";
    std::ifstream file(configHome + "/Orvane/Klotzfall.conf", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()),
              "[General]\nBest=7\nTileset=3\n");
    SettingsStore nextRun;
    EXPECT_EQ(nextRun.readSetting("Tileset"), 3);
}

}  // namespace
