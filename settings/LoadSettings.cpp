/*
 * Fills GameState from the stored options and keeps the best score. Loading walks the tables of
 * choices and switches; saving a score reads the old best through the reader, compares, then
 * writes through a separate writer.
 */
#include "settings/LoadSettings.h"

#include <algorithm>
#include <charconv>

#include "game/Choices.h"

namespace klotzfall::settings {

using namespace game;

namespace {

void loadChoice(GameState& state, const ChoiceGroup& group, std::int32_t stored)
{
    const auto choice = std::find_if(group.choices.begin(), group.choices.end(),
                                     [stored](const Choice& c) { return c.storeValue == stored; });
    // A number outside the group's list takes the group's fallback, or leaves the field untouched
    // when there is none.
    if (choice != group.choices.end())
        state.*group.field = choice->value;
    else if (group.otherStoredValue)
        state.*group.field = *group.otherStoredValue;
}

}  // namespace

void LoadSettings(GameState& state, SettingsReader& store)
{
    for (const ChoiceGroup& group : kChoiceGroups) {
        if (const auto stored = store.ReadSetting(group.storeKey)) loadChoice(state, group, *stored);
    }
    for (const SwitchSetting& setting : kSwitches) {
        if (const auto stored = store.ReadSetting(setting.storeKey)) state.*setting.field = *stored;
    }
}

std::int32_t ReadBestScore(SettingsReader& store) { return store.ReadSetting(kBestKey).value_or(0); }

bool StoreBestScore(int score, SettingsReader& reader, SettingsWriter& writer, const std::function<void()>& playBest)
{
    // Deliberate: see docs/architecture.md, "Quirks".
    const auto best = static_cast<std::uint32_t>(ReadBestScore(reader));
    // A tie stops here, so it neither writes nor calls playBest. Taken as unsigned, -1 becomes
    // 4294967295 and passes any lower best.
    if (static_cast<std::uint32_t>(score) <= best) return false;

    char text[kBestCapacity + 1];
    const auto written = std::to_chars(text, text + sizeof text, score);
    writer.WriteSetting(kBestKey, std::string_view(text, static_cast<std::size_t>(written.ptr - text)));
    // Calling an empty std::function throws, so this test lets callers pass none.
    if (playBest) playBest();
    return true;
}

}  // namespace klotzfall::settings
