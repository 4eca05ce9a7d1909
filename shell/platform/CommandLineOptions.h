// The program's own command-line options, one row each: its names and the words --help and the
// manual page give it (translated in the "CommandLine" context).
#pragma once

#include <array>
#include <string_view>

#include "catalogue/Translatable.h"

namespace klotzfall::shell {

struct CommandLineOptionRow {
    std::string_view shortName;
    std::string_view longName;
    std::string_view helpText;
};

inline constexpr auto kCommandLineOptions = std::to_array<CommandLineOptionRow>({
    {"h", "help", QT_TRANSLATE_NOOP("CommandLine", "Show these options and end.")},
    {"v", "version", QT_TRANSLATE_NOOP("CommandLine", "Show the version and end.")},
});

}  // namespace klotzfall::shell
