// Arbitrary bytes as the settings file, then what the game does with it: load the look and the
// switches, read the best score, store a better one and write a choice. Every choice field must
// land on a value its menu knows, and the file each write leaves must read back what was written
// and every other key as before.
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "catalogue/Choices.h"
#include "settings/GameSettings.h"
#include "settings/SettingsStore.h"

using namespace klotzfall::game;
using namespace klotzfall::settings;

namespace {

QTemporaryDir* scratch = nullptr;
unsigned long runs = 0;

bool knows(const ChoiceGroup& group, int value)
{
    for (const Choice& c : group.choices)
        if (c.value == value) return true;
    return false;
}

void check(bool holds)
{
    if (!holds) std::abort();
}

const std::vector<std::string_view>& gameKeys()
{
    static const std::vector<std::string_view> keys = [] {
        std::vector<std::string_view> all;
        for (const ChoiceGroup& group : kChoiceGroups) all.push_back(group.storeKey);
        for (const SwitchSetting& setting : kSwitches) all.push_back(setting.storeKey);
        all.push_back(kBestKey);
        return all;
    }();
    return keys;
}

std::vector<std::optional<std::int32_t>> everyKey(SettingsStore& store)
{
    std::vector<std::optional<std::int32_t>> values;
    for (const std::string_view key : gameKeys()) values.push_back(store.readSetting(key));
    return values;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    scratch = new QTemporaryDir();
    return scratch->isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A folder per run: QSettings caches a parsed file and trusts the cache while the size and the
    // modification time (in milliseconds) look the same, which equal-sized inputs written within
    // one millisecond would defeat.
    const QString root = scratch->path() + QStringLiteral("/%1").arg(++runs);
    QDir().mkpath(root + QStringLiteral("/Orvane"));
    {
        QFile file(root + QStringLiteral("/Orvane/Klotzfall.conf"));
        if (!file.open(QIODevice::WriteOnly)) return 0;
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root));

    {
        SettingsStore store;
        GameState state;
        readOptions(state, store);
        check(knows(kTilesetGroup, state.tilesetId));
        check(knows(kThemeGroup, state.themeId));
        check(knows(kBackgroundGroup, state.backgroundId));

        const auto best = static_cast<std::uint32_t>(readBestScore(store));
        const int better = static_cast<int>(best + 1);
        const std::vector<std::optional<std::int32_t>> before = everyKey(store);
        const bool stored = storeBestScore(better, store) == WriteOutcome::Written;
        check(stored == (best != std::numeric_limits<std::uint32_t>::max()));
        if (stored) check(readBestScore(store) == better);

        store.writeSetting("MAINFON", "0");
        check(store.readSetting("MAINFON") == 0);
        // Each write changes its own key only.
        const std::vector<std::optional<std::int32_t>> after = everyKey(store);
        for (std::size_t k = 0; k < before.size(); ++k)
            if (gameKeys()[k] != kBestKey && gameKeys()[k] != "MAINFON") check(after[k] == before[k]);
    }
    // The next run of the game reads the file afresh; a copy under another path is not in the cache.
    const QString nextRoot = root + QStringLiteral("-next");
    QDir().mkpath(nextRoot + QStringLiteral("/Orvane"));
    QFile::copy(root + QStringLiteral("/Orvane/Klotzfall.conf"), nextRoot + QStringLiteral("/Orvane/Klotzfall.conf"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(nextRoot));
    {
        SettingsStore nextRun;
        GameState state;
        readOptions(state, nextRun);
        check(state.backgroundId == 131);
        check(knows(kTilesetGroup, state.tilesetId));
        check(knows(kThemeGroup, state.themeId));
    }
    QDir(root).removeRecursively();
    QDir(nextRoot).removeRecursively();
    return 0;
}
