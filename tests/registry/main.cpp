#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "tests/registry/RaceWriter.h"

int main(int argc, char** argv)
{
    // Started again by the two-copies test as one of the racing copies.
    if (argc == 6 && std::string(argv[1]) == "--race") {
        const klotzfall::settings::testing::RaceOrder order{std::atoi(argv[4]),
                                                            static_cast<unsigned>(std::strtoul(argv[5], nullptr, 10))};
        return klotzfall::settings::testing::runRace(argv[2], argv[3], order) ? 0 : 1;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
