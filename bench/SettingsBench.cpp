// Costs of the settings reader on hostile files: its INI parser on inputs at the size cap built of
// what could make a parser look back or ahead, a write into a file at the cap, and a whole read of
// a file far beyond the cap; and how long an exit takes while another copy holds the lock.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "game/GameState.h"
#include "settings/GameSettings.h"
#include "settings/PlainIni.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"

#ifdef KLOTZFALL_SETTINGS_WRITER
#include "tests/settings/LockHolder.h"
#endif

using namespace klotzfall::settings;

namespace {

constexpr std::array<const char*, 10> kPatterns = {"\\", "\"", "a=\\x", "=", ",", "[", "%U", "a=1, ", "k\\/", "\\\n"};

// One pattern repeated up to the cap: a linear parser takes about the same time for each.
void BM_ParsePlainIniAtTheCap(benchmark::State& state)
{
    const QByteArray pattern(kPatterns[static_cast<std::size_t>(state.range(0))]);
    QByteArray bytes = "a=";
    while (bytes.size() < kMaxSettingsFileBytes) bytes += pattern;
    state.SetLabel(pattern.toStdString());
    for (auto _ : state) benchmark::DoNotOptimize(parsePlainIni(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ParsePlainIniAtTheCap)->DenseRange(0, static_cast<int>(kPatterns.size()) - 1);

// A write into a file at the cap: its lines are read three times (the file, the edited file and,
// to check it, what it reads back), and one line is replaced.
void BM_WithSettingAtTheCap(benchmark::State& state)
{
    QByteArray bytes = "[General]\nBest=1\n";
    while (bytes.size() < kMaxSettingsFileBytes - 32) bytes += "note" + QByteArray::number(bytes.size()) + "=a b c\n";
    for (auto _ : state) benchmark::DoNotOptimize(withSetting(bytes, {}, u"Best", u"12345"));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_WithSettingAtTheCap)->Unit(benchmark::kMicrosecond);

// A 100 MB settings file: the read looks at its size and finds nothing, without parsing it.
void BM_ReadSettingOfAHugeFile(benchmark::State& state)
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    QDir().mkpath(home.path() + QStringLiteral("/Orvane"));
    {
        QFile file(home.path() + QStringLiteral("/Orvane/Klotzfall.conf"));
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot write the settings file");
            return;
        }
        QByteArray chunk("[General]\nTileset=5\n");
        while (chunk.size() < (1 << 20)) chunk += "Junk" + QByteArray::number(chunk.size()) + "=xyz\n";
        for (int i = 0; i < 100; ++i) file.write(chunk);
    }
    SettingsStore store;
    for (auto _ : state) benchmark::DoNotOptimize(store.readSetting("Tileset"));
}
BENCHMARK(BM_ReadSettingOfAHugeFile)->Unit(benchmark::kMicrosecond);

// What start-up reads: every option and the best score, each from a fresh parse of a typical file.
void BM_LoadSettingsAtStartUp(benchmark::State& state)
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    QDir().mkpath(home.path() + QStringLiteral("/Orvane"));
    {
        QFile file(home.path() + QStringLiteral("/Orvane/Klotzfall.conf"));
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot write the settings file");
            return;
        }
        file.write("[General]\nBest=12345\nFontColor=1\nMAINFON=2\nSoundOn=1\nTileset=3\nisPaintResh=1\n");
    }
    SettingsStore store;
    for (auto _ : state) {
        klotzfall::game::GameState loaded;
        readOptions(loaded, store);
        benchmark::DoNotOptimize(readBestScore(store));
    }
}
BENCHMARK(BM_LoadSettingsAtStartUp)->Unit(benchmark::kMicrosecond);

#ifdef KLOTZFALL_SETTINGS_WRITER
// An exit with a best score waiting while another copy keeps the lock past it: the wait, then the
// best left in the pending file beside the settings. The exit is meant to take a second at most.
void BM_ExitAtAHeldLock(benchmark::State& state)
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    LockHolder holder(home.path());
    if (!holder.isHolding()) {
        state.SkipWithError("the other copy holds no lock");
        return;
    }
    int best = 100;
    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<SettingsStore>();
        storeBestScore(++best, *store);
        state.ResumeTiming();
        store.reset();
    }
}
BENCHMARK(BM_ExitAtAHeldLock)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
#endif

}  // namespace

BENCHMARK_MAIN();
