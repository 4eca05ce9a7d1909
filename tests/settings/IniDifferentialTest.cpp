// The store's INI reader and writer against Qt's on a few thousand generated files from a fixed
// seed; fuzz/ini_differential runs the same comparison for a bounded time from fresh seeds.
#include <gtest/gtest.h>

#include "fuzz/IniDifferential.h"

using namespace klotzfall::settings;

namespace {

TEST(IniDifferentialTest, GeneratedFilesReadAndWriteAsQtReadsThem)
{
    constexpr int kFiles = 3000;
    IniDifferential differential(20261218);
    ASSERT_TRUE(differential.isValid());
    for (int i = 0; i < kFiles; ++i) {
        const std::optional<std::string> report = differential.checkNextFile();
        ASSERT_FALSE(report) << "file " << i << ": " << *report;
    }
    // A generator whose files Qt read little from would compare little.
    EXPECT_GT(differential.texts(), kFiles / 2);
    EXPECT_GT(differential.nonTexts(), kFiles / 50);
}

}  // namespace
