#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "control/BoxKeys.h"

using namespace klotzfall::control;

namespace {

constexpr int kSpace = 1;
constexpr int kReturn = 2;

enum class Kind { Press, Repeat, Release, RepeatRelease };

struct Event {
    Kind kind;
    int key;
    std::uint32_t atMs;  // after the box opened, on the shell's clock and the window system's alike
    bool acts;
};

// Each case opens the box at the same moment of a clock that has run a while, then feeds it the
// events in order; every event says whether it reaches the box.
TEST(BoxKeysTest, KeysHeldOrPressedEarlyDoNothingLaterPressesAct)
{
    constexpr std::uint32_t kLate = BoxKeys::kQuietMs;
    struct Case {
        const char* what;
        std::vector<Event> events;
    };
    const Case cases[] = {
        {"a key held through the end of the game: its repeats and its release, early and late",
         {{Kind::Repeat, kSpace, 30, false},
          {Kind::RepeatRelease, kSpace, 30, false},
          {Kind::Repeat, kSpace, kLate + 200, false},
          {Kind::Release, kSpace, kLate + 300, false},
          {Kind::Press, kSpace, kLate + 400, true},
          {Kind::Release, kSpace, kLate + 450, true}}},
        {"a press just before the half second is over, held on past it",
         {{Kind::Press, kSpace, kLate - 1, false},
          {Kind::Repeat, kSpace, kLate + 100, false},
          {Kind::Release, kSpace, kLate + 150, false}}},
        {"a press right as the box appears", {{Kind::Press, kReturn, 0, false}, {Kind::Release, kReturn, 80, false}}},
        {"the first press once the half second is over, then held: it acts and so do its repeats",
         {{Kind::Press, kReturn, kLate, true},
          {Kind::Repeat, kReturn, kLate + 500, true},
          {Kind::RepeatRelease, kReturn, kLate + 500, true},
          {Kind::Release, kReturn, kLate + 600, true}}},
        {"a held key's repeats that the toolkit did not mark: a release and a press at one moment",
         {{Kind::Release, kSpace, kLate + 40, false},
          {Kind::Press, kSpace, kLate + 40, false},
          {Kind::Release, kSpace, kLate + 80, false},
          {Kind::Press, kSpace, kLate + 80, false},
          {Kind::Release, kSpace, kLate + 90, false},
          {Kind::Press, kSpace, kLate + 300, true}}},
        {"a key held from the start beside another pressed late: each by its own press",
         {{Kind::Repeat, kSpace, 100, false},
          {Kind::Press, kReturn, kLate + 10, true},
          {Kind::Repeat, kSpace, kLate + 20, false},
          {Kind::Repeat, kReturn, kLate + 30, true}}},
    };
    // Far enough on for the 32-bit millisecond count to wrap while the box is open.
    for (const std::uint32_t openedAt : {std::uint32_t{0}, std::uint32_t{123456}, std::uint32_t{0xffffff00u}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", opened at " + std::to_string(openedAt));
            BoxKeys keys;
            keys.opened(openedAt);
            for (std::size_t i = 0; i < c.events.size(); ++i) {
                const Event& e = c.events[i];
                const std::uint32_t now = openedAt + e.atMs;
                // The window system's clock runs from elsewhere, and never says 0.
                const std::uint64_t eventTime = 7000000 + e.atMs;
                bool acts = false;
                switch (e.kind) {
                case Kind::Press: acts = keys.pressActs(e.key, false, now, eventTime); break;
                case Kind::Repeat: acts = keys.pressActs(e.key, true, now, eventTime); break;
                case Kind::Release: acts = keys.releaseActs(e.key, false, eventTime); break;
                case Kind::RepeatRelease: acts = keys.releaseActs(e.key, true, eventTime); break;
                }
                EXPECT_EQ(acts, e.acts) << "event " << i;
            }
        }
    }
}

// The box is kept and opened again for the next game: a key it took in the last showing and that
// is still down counts as held through the new game's end.
TEST(BoxKeysTest, OpeningAgainForgetsTheKeysOfTheLastShowing)
{
    BoxKeys keys;
    keys.opened(1000);
    ASSERT_TRUE(keys.pressActs(kReturn, false, 1000 + BoxKeys::kQuietMs, 50));
    keys.opened(9000);
    EXPECT_FALSE(keys.pressActs(kReturn, true, 9000 + BoxKeys::kQuietMs + 100, 60));
    EXPECT_FALSE(keys.releaseActs(kReturn, false, 70));
    EXPECT_TRUE(keys.pressActs(kReturn, false, 9000 + BoxKeys::kQuietMs + 200, 80));
}

// Events with no time of the window system's (0, as synthesized ones have) are never paired: a
// release and a new press are two.
TEST(BoxKeysTest, EventsWithoutATimeAreNotTakenForARepeat)
{
    BoxKeys keys;
    keys.opened(0);
    EXPECT_FALSE(keys.releaseActs(kSpace, false, 0));
    EXPECT_TRUE(keys.pressActs(kSpace, false, BoxKeys::kQuietMs, 0));
}

}  // namespace
