// Clean-up of the temporary files a settings write leaves when the game dies in the middle of one
// (a crash, a SIGKILL, a power cut): the write makes the new file under the settings file's name
// followed by a dot and six random letters, then renames it over the old one.
#pragma once

#include <QString>

namespace klotzfall::settings {

// A write holds its temporary for milliseconds; one that has not changed for a minute is dead.
constexpr int kStaleTemporarySeconds = 60;

// Removes, beside settingsPath, the regular files of the store's user (storeUser: root run with a
// user's HOME cleans up for that user) whose names are exactly the settings file's name,
// kTemporaryInfix and six ASCII letters, and that are older than a minute by their modification
// time. Links, folders, other names and other users' files are left alone, and so is a folder the
// store may not use (folderStatus). Each removal, and each one that fails, leaves a warning.
void removeStaleTemporaries(const QString& settingsPath);

}  // namespace klotzfall::settings
