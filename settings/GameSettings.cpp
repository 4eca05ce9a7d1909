/*
 * Carries options and the best score between a settings store and the game: tables pair each store
 * key with a GameState field, so loading is a walk over them, while the score is written back as
 * decimal text under a condition.
 */
#include "settings/GameSettings.h"

#include <algorithm>
#include <charconv>

#include "catalogue/Choices.h"

namespace klotzfall::settings {

using namespace game;

namespace {

// A number that matches no choice falls back to the group's otherStoredValue; without one the
// field keeps what it held.
void loadChoice(GameState& state, const ChoiceGroup& group, std::int32_t stored)
{
    const auto choice = std::find_if(group.choices.begin(), group.choices.end(),
                                     [stored](const Choice& c) { return c.storeValue == stored; });
    if (choice != group.choices.end())
        state.*group.field = choice->value;
    else if (group.otherStoredValue)
        state.*group.field = *group.otherStoredValue;
}

}  // namespace

// A missing key leaves its field untouched, so state must already hold the defaults.
void readOptions(GameState& state, SettingsReader& store)
{
    for (const ChoiceGroup& group : kChoiceGroups) {
        if (const auto stored = store.readSetting(group.storeKey)) loadChoice(state, group, *stored);
    }
    for (const SwitchSetting& setting : kSwitches) {
        if (const auto stored = store.readSetting(setting.storeKey)) state.*setting.field = *stored;
    }
}

std::int32_t readBestScore(SettingsReader& store) { return store.readSetting(kBestKey).value_or(0); }

WriteOutcome storeBestScore(int score, SettingsWriter& store)
{
    char text[kBestCapacity + 1];
    // to_chars adds no terminating zero, so the length comes from written.ptr.
    const auto written = std::to_chars(text, text + sizeof text, score);
    // Compared unsigned, a score of -1 counts as 4294967295 and replaces a stored 500; an equal
    // score is not written.
    return store.writeSettingIf(kBestKey, std::string_view(text, static_cast<std::size_t>(written.ptr - text)),
                                [score](std::optional<std::int32_t> stored) {
                                    // Deliberate: see docs/architecture.md, "Quirks".
                                    return static_cast<std::uint32_t>(score) >
                                           static_cast<std::uint32_t>(stored.value_or(0));
                                });
}

}  // namespace klotzfall::settings
