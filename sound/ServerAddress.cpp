/*
 * Builds the server string from the environment, the machine id and a look at the disk, creating
 * nothing itself. The result is empty, the system-wide socket alone, or a per-user socket followed
 * by the system-wide one.
 */
#include "sound/ServerAddress.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

namespace klotzfall::sound {

namespace {

constexpr const char* kMachineIdFiles[] = {"/etc/machine-id", "/var/lib/dbus/machine-id"};
constexpr const char* kSystemServer = "unix:/var/run/pulse/native";

std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    // An unset variable and one set to nothing look the same to the callers.
    return value == nullptr ? std::string() : std::string(value);
}

std::string machineId()
{
    for (const char* path : kMachineIdFiles) {
        std::ifstream file(path);
        std::string id;
        // Extraction stops at white space, so the id comes without its line end; a file that
        // cannot be opened fails here too, and the next is tried.
        if (file >> id && !id.empty()) return id;
    }
    return {};
}

bool isFolder(const std::string& path)
{
    struct stat info {};
    // stat follows links: a link to a folder counts, a dangling one does not.
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::string serverAddress()
{
    if (!variable("PULSE_SERVER").empty() || !variable("XDG_RUNTIME_DIR").empty()) return {};
    std::string address;
    const std::string home = variable("HOME");
    const std::string id = machineId();
    if (!home.empty() && !id.empty()) {
        const std::string configHome = variable("XDG_CONFIG_HOME");
        // The two places a server without a runtime folder links its own from, the old one first.
        const std::string folders[] = {home + "/.pulse",
                                       (configHome.empty() ? home + "/.config" : configHome) + "/pulse"};
        for (const std::string& folder : folders) {
            const std::string runtime = folder + '/' + id + "-runtime";
            if (isFolder(runtime)) {
                // The closing space separates two servers: HOME=/home/u and id abc can give
                // "unix:/home/u/.pulse/abc-runtime/native unix:/var/run/pulse/native".
                address = "unix:" + runtime + "/native ";
                break;
            }
        }
    }
    return address + kSystemServer;
}

}  // namespace klotzfall::sound
