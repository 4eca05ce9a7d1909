// Where the settings file lives and whether it may be read or replaced. The store only ever opens
// a regular file of a sane size: a FIFO would block the game in open(), a device node must never
// be replaced by a text file, and a huge file would stall every read and write. Paths are kept as
// the bytes the system spells them with (see FileSystem.h), so that a folder whose name is not
// UTF-8 is that folder and not another one with U+FFFD in its name.
#pragma once

#include <string>

#include <QString>

#include "settings/FileSystem.h"

namespace klotzfall::settings {

// Far beyond what the game's few keys need; a larger file counts as damaged.
constexpr qint64 kMaxSettingsFileBytes = 64 * 1024;

// <XDG_CONFIG_HOME>, where a relative or empty XDG_CONFIG_HOME stands for <home>/.config: the top
// of the folders the store judges before it reads or writes (folderStatus). Empty, with a warning,
// when there is no home folder at all.
std::string configHomeName();
// <XDG_CONFIG_HOME>/Orvane/Klotzfall.conf, where a relative or empty XDG_CONFIG_HOME stands for
// <home>/.config as the XDG base-directory rules ask (homeFolder() says which home). Empty, with a
// warning, when there is no home folder at all.
std::string settingsFileName();
// The same below a configuration folder configHomeName() answered; empty for an empty one.
std::string settingsFileIn(const std::string& configHome);
// The same, as a QString for messages and Qt's file classes; bytes that are not UTF-8 are lost.
QString settingsFilePath();

struct SettingsFileCheck {
    enum Kind {
        Absent,      // nothing there yet (or a link of the user's to nothing yet): a write creates it
        Regular,     // a regular file (or a link that may be followed to one) within the size cap
        Oversized,   // beyond the cap: reads find nothing, a write starts afresh
        Refused,     // anything else (FIFO, device, folder, a link into no folder): never read nor written
        Unfollowed,  // a link that may not be followed (PathStatus::ForeignLink): never read nor written
    };
    Kind kind = Absent;
    // The file a write replaces or makes: the link's target when the path is a link.
    std::string target;
    // What the file-system unit found; its error says why when the look itself failed.
    PathStatus status;
};

SettingsFileCheck checkSettingsFile(const std::string& path);

// A path as the file-system unit takes it, and back.
std::string fileSystemName(const QString& path);
QString fromFileSystemName(const std::string& name);

}  // namespace klotzfall::settings
