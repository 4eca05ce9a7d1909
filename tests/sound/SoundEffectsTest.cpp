// The play, stop and mute ordering of SoundEffects, through a back end that records its calls.
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "sound/SoundEffects.h"

using namespace klotzfall::sound;

namespace {

// Writes each play and stop into a log as text, such as "play DOWN", in the order they arrive.
// Calls to has() are not logged, so a lookup never shows up in the expected sequences.
class RecordingBackend final : public EffectBackend {
public:
    RecordingBackend(std::set<std::string, std::less<>> loaded, std::vector<std::string>& log)
        : loaded_(std::move(loaded)),
          log_(log)
    {}

    bool has(std::string_view name) const override { return loaded_.contains(name); }
    void play(std::string_view name) override { log_.push_back("play " + std::string(name)); }
    void stop(std::string_view name) override { log_.push_back("stop " + std::string(name)); }

private:
    // The transparent std::less<> lets has() search by string_view without building a string.
    std::set<std::string, std::less<>> loaded_;
    // Held by reference because SoundEffects takes ownership of the back end, while the test still
    // has to read the log.
    std::vector<std::string>& log_;
};

struct Call {
    std::string_view name;
    // Zero plays; the cases expect any other value, negative ones included, to mute.
    int soundMuted;
};

struct OrderCase {
    const char* title;
    std::vector<Call> calls;
    std::vector<std::string> expected;
    // A row that names no set gets all three effects; an explicit {} means none are loaded.
    std::set<std::string, std::less<>> loaded = {"DOWN", "REMOVE", "BEST"};
};

// GoogleTest finds this by argument-dependent lookup and prints the title for a failing case.
void PrintTo(const OrderCase& c, std::ostream* out) { *out << c.title; }

class SoundEffectsOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(SoundEffectsOrder, BackendSeesExactlyTheseCalls)
{
    const OrderCase& c = GetParam();
    // Declared before effects so that it outlives the back end writing to it.
    std::vector<std::string> log;
    SoundEffects effects(std::make_unique<RecordingBackend>(c.loaded, log));
    for (const Call& call : c.calls) effects.playSoundEffect(call.name, call.soundMuted);
    // Compared while effects still lives, so calls made during its destruction are not covered.
    EXPECT_EQ(log, c.expected);
}

const OrderCase kOrderCases[] = {
    {"FirstEffectJustPlays", {{"DOWN", 0}}, {"play DOWN"}},
    {"NewEffectStopsThePlayingOneFirst", {{"DOWN", 0}, {"BEST", 0}}, {"play DOWN", "stop DOWN", "play BEST"}},
    {"SameEffectAgainRestarts", {{"REMOVE", 0}, {"REMOVE", 0}}, {"play REMOVE", "stop REMOVE", "play REMOVE"}},
    {"FourRowLandingCutsEachOff",
     {{"DOWN", 0}, {"REMOVE", 0}, {"REMOVE", 0}, {"REMOVE", 0}, {"REMOVE", 0}},
     {"play DOWN", "stop DOWN", "play REMOVE", "stop REMOVE", "play REMOVE", "stop REMOVE", "play REMOVE",
      "stop REMOVE", "play REMOVE"}},
    {"MutedPlaysNothing", {{"DOWN", 1}, {"REMOVE", 1}, {"BEST", 1}}, {}},
    {"AnyNonZeroMutes", {{"DOWN", -1}, {"DOWN", 2}, {"DOWN", 2147483647}}, {}},
    {"MutingLeavesThePlayingEffectAlone", {{"DOWN", 0}, {"REMOVE", 1}, {"BEST", 1}}, {"play DOWN"}},
    {"UnmutingPlaysNothingUntilTheNextCall", {{"DOWN", 1}, {"REMOVE", 1}, {"BEST", 0}}, {"play BEST"}},
    {"UnmutedAfterPlayingCutsOffTheEarlierEffect",
     {{"DOWN", 0}, {"REMOVE", 1}, {"BEST", 0}},
     {"play DOWN", "stop DOWN", "play BEST"}},
    {"UnknownNameIsSilentAndCutsNothingOff",
     {{"DOWN", 0}, {"WIN", 0}, {"down", 0}, {"", 0}, {"DOWN ", 0}},
     {"play DOWN"}},
    {"MissingResourceIsSilentAndCutsNothingOff", {{"DOWN", 0}, {"REMOVE", 0}, {"BEST", 0}}, {"play DOWN"}, {"DOWN"}},
    {"NothingLoadedStaysSilent", {{"DOWN", 0}, {"REMOVE", 0}}, {}, {}},
};

// Titles become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SoundEffectsOrder, testing::ValuesIn(kOrderCases),
                         [](const testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.title); });

}  // namespace
