// Writes the best score through SettingsStore in a tight loop until it is killed, for the test
// that kills writers at random moments. A large padding entry makes every write take a while.
//   klotzfall_settings_writer <config folder> <padding bytes>
// Prints "ready <score>" once the first score of this run is on disk.
#include <cstdlib>
#include <iostream>
#include <string>

#include <QCoreApplication>
#include <QSettings>
#include <QString>

#include "settings/LoadSettings.h"
#include "settings/SettingsStore.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: klotzfall_settings_writer <config folder> <padding bytes>\n";
        return 2;
    }
    qputenv("XDG_CONFIG_HOME", argv[1]);
    SettingsStore store;
    if (!store.ReadSetting("Pad")) store.WriteSetting("Pad", std::string(std::strtoul(argv[2], nullptr, 10), 'p'));

    std::int32_t best = ReadBestScore(store);
    store.WriteSetting("Best", std::to_string(++best));
    std::cout << "ready " << best << std::endl;
    for (;;) store.WriteSetting("Best", std::to_string(++best));
}
