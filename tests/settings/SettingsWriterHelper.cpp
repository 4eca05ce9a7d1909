// A second copy of the game's settings code in a process of its own, for the tests that need two
// processes on one settings file, or a process that starts with a given environment.
//   klotzfall_settings_writer <config home | -> pad <bytes>      Best+1 in a tight loop until killed,
//       beside a padding entry that makes each write take a while; "ready <score>" after the first
//   klotzfall_settings_writer <config home | -> store <score>    StoreBestScore once: "stored" / "kept"
//   klotzfall_settings_writer <config home | -> write <key> <text>
//   klotzfall_settings_writer <config home | -> race <count>   after a line on stdin, stores count
//       rising scores, each 10 above the last give or take a little, as the other copy does, and reads the best back after each store; prints "lower <n>", the
//       number of reads that found a lower best score than one seen stored before
//   klotzfall_settings_writer <config home | -> faults <fault>...   writes Best=1, Best=2, ... one per
//       fault: "fsize" under a file-size limit of 8 bytes, "full" with the bytes sent to /dev/full
//       (a full disk), "none" as it comes
// "-" keeps the environment's XDG_CONFIG_HOME.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <random>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>

#include "settings/FileSystem.h"
#include "settings/GameSettings.h"
#include "settings/SettingsStore.h"
#include "tests/settings/StoreTestSupport.h"

using namespace klotzfall::settings;

namespace {

int usage()
{
    std::cerr << "usage: klotzfall_settings_writer <config home|-> pad <bytes> | store <score> | write <key> <text> | "
                 "race <count> | faults <fsize|full|none>...\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 4) return usage();
    if (std::strcmp(argv[1], "-") != 0) qputenv("XDG_CONFIG_HOME", argv[1]);
    const std::string command = argv[2];
    SettingsStore store;

    if (command == "pad") {
        if (!store.readSetting("Pad")) store.writeSetting("Pad", std::string(std::strtoul(argv[3], nullptr, 10), 'p'));
        std::int32_t best = readBestScore(store);
        store.writeSetting("Best", std::to_string(++best));
        std::cout << "ready " << best << std::endl;
        for (;;) store.writeSetting("Best", std::to_string(++best));
    }
    if (command == "store") {
        std::cout << (storeBestScore(std::atoi(argv[3]), store, {}) ? "stored" : "kept") << std::endl;
        return 0;
    }
    if (command == "write" && argc == 5) {
        store.writeSetting(argv[3], argv[4]);
        return 0;
    }
    if (command == "race") {
        const int count = std::atoi(argv[3]);
        std::string go;
        std::getline(std::cin, go);
        // The best score may only ever rise: every read is checked against the highest score this
        // copy has seen stored, its own or the other's.
        int lower = 0;
        std::int32_t highest = 0;
        std::mt19937 random(static_cast<unsigned>(QCoreApplication::applicationPid()));
        std::uniform_int_distribution<int> noise(0, 29);
        for (int i = 1; i <= count; ++i) {
            // Close to the other copy's scores but now above, now below them.
            const int score = 10 * i + noise(random);
            if (storeBestScore(score, store, {})) highest = std::max(highest, score);
            const std::int32_t best = readBestScore(store);
            if (best < highest) ++lower;
            highest = std::max(highest, best);
        }
        std::cout << "lower " << lower << std::endl;
        return 0;
    }
    if (command == "faults") {
        for (int i = 3; i < argc; ++i) {
            const std::string fault = argv[i];
            const std::string best = std::to_string(i - 2);
            if (fault == "fsize") {
                const FileSizeLimit limit;
                store.writeSetting("Best", best);
            } else if (fault == "full") {
                const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
                if (full < 0) return 1;
                divertWritesForTests(full);
                store.writeSetting("Best", best);
                divertWritesForTests(-1);
                ::close(full);
            } else {
                store.writeSetting("Best", best);
            }
        }
        return 0;
    }
    return usage();
}
