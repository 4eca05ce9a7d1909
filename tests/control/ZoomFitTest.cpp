#include <gtest/gtest.h>

#include "control/ZoomFit.h"

using namespace klotzfall::control;

namespace {

// Rooms around the edges: exactly the side of a size fits it, one pixel less does not.
TEST(ZoomFitTest, TheSizeInForceIsTheWantedOneOrTheLargestBelowItWithRoom)
{
    struct Case {
        int wanted;
        ViewRoom room;
        int inForce;
        bool fitted;  // whether Size offers the fitted size
    };
    const Case cases[] = {
        {100, {500, 500}, 100, false},
        {100, {499, 1000}, 75, true},
        {100, {1000, 499}, 75, true},
        {150, {750, 750}, 150, false},
        {150, {749, 800}, 100, false},
        {200, {1000, 1000}, 200, false},
        {300, {1400, 1000}, 200, false},
        {300, {1400, 1499}, 200, false},
        {300, {1500, 1500}, 300, false},
        {300, {600, 600}, 100, false},
        {300, {600, 450}, 75, true},
        {200, {640, 430}, 75, true},
        {100, {374, 374}, 70, true},
        {100, {300, 130}, 25, true},
        {100, {50, 50}, 25, true},
        // A fitted size kept in force where it fits: chosen, it is the wanted one.
        {75, {2000, 2000}, 75, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wanted << " in " << c.room.width << " x " << c.room.height);
        EXPECT_EQ(zoomInForce(c.wanted, c.room), c.inForce);
        EXPECT_EQ(needsFittedZoom(c.room), c.fitted);
    }
}

}  // namespace
