#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDeadlineTimer>

#include "settings/RetryTimer.h"

using namespace klotzfall::settings;

namespace {

bool pumpUntil(const std::function<bool()>& done, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// Attempts come from the event loop until one succeeds, and then stop until the next request;
// requests while one is due add none.
TEST(RetryTimerTest, AttemptsUntilOneSucceedsAndThenWaitsForTheNextRequest)
{
    int attempts = 0;
    int failuresLeft = 3;
    RetryTimer retry([&] {
        ++attempts;
        return failuresLeft-- <= 0;
    });
    EXPECT_FALSE(retry.isDue());
    retry.request();
    retry.request();
    EXPECT_TRUE(retry.isDue());
    EXPECT_EQ(attempts, 0) << "nothing runs before the event loop does";

    ASSERT_TRUE(pumpUntil([&] { return attempts == 4 && !retry.isDue(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(attempts, 4);

    retry.request();
    ASSERT_TRUE(pumpUntil([&] { return attempts == 5 && !retry.isDue(); }));
}

}  // namespace
