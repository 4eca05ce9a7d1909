// The program's own options, read before the window system is reached: --help and --version
// answer on the standard output and end the program, an option it does not know ends it with one
// line on the standard error. Qt's own options (-platform, -style, ...) pass to the application.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace klotzfall::shell {

// The exit status of a command line that is refused.
constexpr int kRefusedCommandLineStatus = 2;

struct CommandLineAnswer {
    int status = 0;
    QString out;  // for the standard output
    QString err;  // for the standard error
};

// What arguments (the program's name first) ask for, in the language of the translations in force:
// an answer that ends the program, or none when the game is to start.
std::optional<CommandLineAnswer> answerCommandLine(const QStringList& arguments);

// Whether argv holds anything for answerCommandLine: without an argument the game starts as it
// always has, with no look at the command line.
inline bool hasArguments(int argc) { return argc > 1; }

}  // namespace klotzfall::shell
