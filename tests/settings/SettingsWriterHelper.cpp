// A second copy of the game's settings code in a process of its own, for the tests that need two
// processes on one settings file, or a process that starts with a given environment.
//   klotzfall_settings_writer <config home | -> pad <bytes>      Best+1 in a tight loop until killed,
//       beside a padding entry that makes each write take a while; "ready <score>" after the first
//       is on disk
//   klotzfall_settings_writer <config home | -> store <score>    StoreBestScore once:
//       "stored" / "kept" / "queued" / "failed"
//   klotzfall_settings_writer <config home | -> write <key> <text>
//   klotzfall_settings_writer <config home | -> race <count>   after a line on stdin, stores count
//       rising scores, each 10 above the last give or take a little, as the other copy does, and reads the best back after each store; prints "lower <n>", the
//       number of reads that found a lower best score than one seen stored before
//   klotzfall_settings_writer <config home | -> faults <fault>...   writes Best=1, Best=2, ... one per
//       fault: "fsize" under a file-size limit of 8 bytes, "full" with the bytes sent to /dev/full
//       (a full disk), "none" as it comes
//   klotzfall_settings_writer <config home | -> hold [<hold ms> <free ms> [<first hold ms>]]
//       takes the settings file's lock as another copy in the middle of a write would, says
//       "holding", and keeps it until a line or the end of stdin; with the times, holds and frees it
//       by turns until then, the first time for as long as the third time says
//   klotzfall_settings_writer <config home | -> play <games> <seed>   plays as the game does on its
//       event loop: every few milliseconds a game ends with a rising score give or take a little,
//       stored as the best, and an option is chosen; then prints "told <highest best the player was
//       told of> pending <n> stored <n> lies <stored answers the file did not hold right after>
//       p95 <us> slowest <us>", the calls' times, and exits, leaving what is queued to the store's exit
//   klotzfall_settings_writer <config home | -> games <count> <copy>   after a line on stdin, ends
//       count games with rising scores as the game does: each stored as the best, then entered in the table, as
//       row "<score> <game number> <copy> ..."; reads the table back after each and counts the rows
//       that left it without ten above them; prints "lost <n>", then the scores on one line, and
//       exits, leaving what is queued to the store's exit
//   klotzfall_settings_writer <config home | -> take go   after a line on stdin, takes the kept game
//       as a start of the game does: "resumed <score>" or "new"
//   klotzfall_settings_writer <config home | -> fresh <ticks>   keeps a game just begun that has
//       been played for ticks, as an exit with Keep Game on does: "kept" / "not kept"
//   klotzfall_settings_writer <config home | -> keep <file>   keeps the game whose text the file
//       holds as another copy's exit does: "kept" or "not kept"
//   klotzfall_settings_writer <config home | -> leave <score> <tileset> <file>   ends a game as the
//       game does (the best, a row of the table), chooses a tile set and exits with the game the
//       file holds kept; prints "left <ms the exit took>"
//   klotzfall_settings_writer <config home | -> games-read <count>   as count short games do: reads
//       the options and the table, stores a best score, enters a row and chooses a tile set, each time
// "-" keeps the environment's XDG_CONFIG_HOME.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTimer>

#include "game/Pieces.h"
#include "game/Playfield.h"
#include "settings/FileSystem.h"
#include "settings/GameSettings.h"
#include "settings/KeptGameStore.h"
#include "settings/ScoreStore.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"
#include "tests/settings/StoreTestSupport.h"

using namespace klotzfall::settings;

namespace {

using Clock = std::chrono::steady_clock;

// Far above a stale lock's half second, for the first write of a writer after a killed one.
constexpr int kReadyWaitMs = 20000;

int keepFresh(SettingsStore& store, int ticks)
{
    using namespace klotzfall::game;
    GameState state;
    resetPlayfield(state);
    // Two spawns into an empty well, seeded as a clock would: a game just started.
    static_cast<void>(spawnPiece(state, 12345 + 7919));
    static_cast<void>(spawnPiece(state, 12345 + 2 * 7919));
    state.playTicks = ticks;
    KeptByThisRun ours;
    std::cout << (storeKeptGame(store, keptGameOf(state), ours) ? "kept" : "not kept") << std::endl;
    return 0;
}

int usage()
{
    std::cerr << "usage: klotzfall_settings_writer <config home|-> pad <bytes> | store <score> | write <key> <text> | "
                 "race <count> | faults <fsize|full|none>... | hold [<hold ms> <free ms>] | play <games> <seed> | "
                 "games <count> <copy> | take go | fresh <ticks> | keep <file> | leave <score> <tileset> <file> | "
                 "games-read <count>\n";
    return 2;
}

const char* outcomeWord(WriteOutcome outcome)
{
    switch (outcome) {
    case WriteOutcome::Declined: return "kept";
    case WriteOutcome::Written: return "stored";
    case WriteOutcome::Queued: return "queued";
    case WriteOutcome::Failed: return "failed";
    }
    return "?";
}

int hold(int firstHoldMs, int holdMs, int freeMs)
{
    const QString path = settingsFilePath();
    QDir().mkpath(QFileInfo(path).path());
    std::atomic<bool> done = false;
    std::thread watcher([&done] {
        std::string line;
        std::getline(std::cin, line);
        done = true;
    });
    // Until the time is up, or for ever with none; a line on stdin ends it at once.
    const auto waitUnlessDone = [&done](int ms) {
        const auto until = Clock::now() + std::chrono::milliseconds(ms);
        while (!done && (ms == 0 || Clock::now() < until)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    QLockFile lock(path + QStringLiteral(".lock"));
    bool said = false;
    while (!done) {
        if (!lock.tryLock(1)) continue;
        if (!said) {
            std::cout << "holding" << std::endl;
            said = true;
            waitUnlessDone(firstHoldMs);
        } else {
            waitUnlessDone(holdMs);
        }
        lock.unlock();
        if (freeMs > 0) waitUnlessDone(freeMs);
    }
    watcher.join();
    return 0;
}

int play(QCoreApplication& app, SettingsStore& store, int games, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> noise(0, 150);
    std::uniform_int_distribution<int> pause(5, 25);
    std::uniform_int_distribution<int> tileset(0, 9);
    std::vector<long long> callsUs;
    int told = 0;
    int pending = 0;
    int stored = 0;
    int lies = 0;
    int game = 0;
    QTimer gameOver;
    gameOver.setSingleShot(true);
    QObject::connect(&gameOver, &QTimer::timeout, [&] {
        ++game;
        const int score = 100 * game + noise(random);
        auto start = Clock::now();
        const WriteOutcome outcome = storeBestScore(score, store);
        callsUs.push_back(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count());
        if (outcome == WriteOutcome::Written) {
            ++stored;
            // The file itself, without this run's queue: a best said to be stored must be there.
            SettingsStore file;
            if (static_cast<std::uint32_t>(readBestScore(file)) < static_cast<std::uint32_t>(score)) ++lies;
        }
        if (outcome == WriteOutcome::Queued) ++pending;
        if (outcome == WriteOutcome::Written || outcome == WriteOutcome::Queued) told = std::max(told, score);
        start = Clock::now();
        store.writeSetting("Tileset", std::to_string(tileset(random)));
        callsUs.push_back(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count());
        if (game < games)
            gameOver.start(pause(random));
        else
            app.quit();
    });
    gameOver.start(pause(random));
    app.exec();
    std::sort(callsUs.begin(), callsUs.end());
    std::cout << "told " << told << " pending " << pending << " stored " << stored << " lies " << lies << " p95 "
              << callsUs[callsUs.size() * 95 / 100] << " slowest " << callsUs.back() << std::endl;
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3) return usage();
    if (std::strcmp(argv[1], "-") != 0) qputenv("XDG_CONFIG_HOME", argv[1]);
    const std::string command = argv[2];
    if (command == "hold" && argc >= 3 && argc <= 6) {
        const int holdMs = argc >= 5 ? std::atoi(argv[3]) : 0;
        return hold(argc == 6 ? std::atoi(argv[5]) : holdMs, holdMs, argc >= 5 ? std::atoi(argv[4]) : 0);
    }
    if (argc < 4) return usage();
    if (command == "leave" && argc == 6) {
        QFile file(QString::fromLocal8Bit(argv[5]));
        if (!file.open(QIODevice::ReadOnly)) return 1;
        const KeptGameRead read = parseKeptGame(file.readAll().toStdString());
        if (!read.game) return 1;
        auto leaving = std::make_unique<SettingsStore>();
        const int score = std::atoi(argv[3]);
        storeBestScore(score, *leaving);
        recordScore({score, 1, 1, 60, endedNow()}, *leaving);
        leaving->writeSetting("Tileset", argv[4]);
        const auto start = Clock::now();
        KeptByThisRun ours;
        storeKeptGame(*leaving, *read.game, ours);
        leaving.reset();
        std::cout << "left " << std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count()
                  << std::endl;
        return 0;
    }
    SettingsStore store;

    if (command == "pad") {
        if (!store.readSetting("Pad")) store.writeSetting("Pad", std::string(std::strtoul(argv[3], nullptr, 10), 'p'));
        std::int32_t best = readBestScore(store);
        store.writeSetting("Best", std::to_string(++best));
        if (!store.writeQueued(kReadyWaitMs)) return 1;
        std::cout << "ready " << best << std::endl;
        for (;;) store.writeSetting("Best", std::to_string(++best));
    }
    if (command == "store") {
        std::cout << outcomeWord(storeBestScore(std::atoi(argv[3]), store)) << std::endl;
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
            if (storeBestScore(score, store) == WriteOutcome::Written) highest = std::max(highest, score);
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
    if (command == "games" && argc == 5) {
        const int count = std::atoi(argv[3]);
        const int copy = std::atoi(argv[4]);
        std::string go;
        std::getline(std::cin, go);
        std::mt19937 random(static_cast<unsigned>(QCoreApplication::applicationPid()));
        std::uniform_int_distribution<int> noise(0, 29);
        ScoreTable seen;
        int lost = 0;
        std::string scores;
        // Rising, so that nearly every game enters the table and pushes an older one out, now the
        // other copy's, now this one's. The last digit names the copy: no two copies' scores are equal.
        for (int game = 1; game <= count; ++game) {
            const int score = 100 * game + 10 * noise(random) + copy;
            storeBestScore(score, store);
            recordScore({score, game, copy, game % 3600, endedNow()}, store);
            scores += std::to_string(score) + (game < count ? " " : "");
            // A row may leave only when ten rows above it push it out.
            const ScoreTable now = readScoreTable(store);
            for (const ScoreRow& row : seen)
                if (std::find(now.begin(), now.end(), row) == now.end() &&
                    (now.size() < kScoreTableRows || now.back().score < row.score))
                    ++lost;
            seen = now;
        }
        std::cout << "lost " << lost << '\n' << scores << std::endl;
        return 0;
    }
    if (command == "take") {
        std::string go;
        std::getline(std::cin, go);
        const std::optional<KeptGame> kept = takeKeptGame(store).game;
        std::cout << (kept ? "resumed " + std::to_string(kept->score) : std::string("new")) << std::endl;
        return 0;
    }
    if (command == "fresh" && argc == 4) return keepFresh(store, std::atoi(argv[3]));
    if (command == "keep") {
        QFile file(QString::fromLocal8Bit(argv[3]));
        if (!file.open(QIODevice::ReadOnly)) return 1;
        const KeptGameRead read = parseKeptGame(file.readAll().toStdString());
        if (!read.game) return 1;
        KeptByThisRun ours;
        std::cout << (storeKeptGame(store, *read.game, ours) ? "kept" : "not kept") << std::endl;
        return 0;
    }
    if (command == "games-read") {
        for (int game = 1; game <= std::atoi(argv[3]); ++game) {
            klotzfall::game::GameState state;
            readOptions(state, store);
            readScoreTable(store);
            storeBestScore(game, store);
            recordScore({game, 1, 1, 1, endedNow()}, store);
            store.writeSetting("Tileset", std::to_string(game % 10));
        }
        return 0;
    }
    if (command == "play" && argc == 5)
        return play(app, store, std::atoi(argv[3]), static_cast<unsigned>(std::strtoul(argv[4], nullptr, 10)));
    return usage();
}
