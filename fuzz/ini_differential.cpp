// The store's INI reader and writer against Qt's IniFormat on generated files, for a bounded time
// (KLOTZFALL_DIFF_SECONDS, 30 unless set) from a fresh seed (KLOTZFALL_DIFF_SEED repeats a run).
// On the first disagreement it prints the smallest file that still shows it and fails.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>

#include <QCoreApplication>

#include "fuzz/IniDifferential.h"

using namespace klotzfall::settings;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bool ok = false;
    int seconds = qEnvironmentVariableIntValue("KLOTZFALL_DIFF_SECONDS", &ok);
    if (!ok || seconds <= 0) seconds = 30;
    const QByteArray seedText = qgetenv("KLOTZFALL_DIFF_SEED");
    const std::uint64_t seed = seedText.isEmpty() ? std::random_device()() : seedText.toULongLong();
    std::printf("ini_differential: seed %llu, %d s\n", static_cast<unsigned long long>(seed), seconds);
    std::fflush(stdout);

    IniDifferential differential(seed);
    if (!differential.isValid()) {
        std::fprintf(stderr, "ini_differential: no temporary folder for Qt's files\n");
        return 2;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (const std::optional<std::string> report = differential.checkNextFile()) {
            std::fprintf(stderr, "ini_differential: the readers disagree on file %llu of seed %llu\n%s\n",
                         static_cast<unsigned long long>(differential.files()), static_cast<unsigned long long>(seed),
                         report->c_str());
            return 1;
        }
    }
    std::printf(
        "ini_differential: %llu files read and written, no disagreement; Qt read %lld texts and %lld "
        "values of other types\n",
        static_cast<unsigned long long>(differential.files()), differential.texts(), differential.nonTexts());
    return 0;
}
