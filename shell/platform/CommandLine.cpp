/*
 * Parses the arguments against the game's two options and Qt's own, and returns either the
 * finished text with its exit status or nothing, which lets the game start. It prints nothing and
 * ends nothing itself; that is left to the caller. Qt's options are declared only so that the
 * parser accepts them, and their values are never looked at.
 */
#include "shell/platform/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <array>

#include "shell/platform/BuildSettings.h"
#include "shell/platform/CommandLineOptions.h"

namespace klotzfall::shell {

namespace {

// The options QGuiApplication and QApplication take out of the arguments themselves, with whether
// each takes a value; the game lets them through unread.
struct QtOption {
    const char* name;
    // With -platform offscreen, this makes the parser take offscreen as the value; without it the
    // word would be left over as a positional argument and the start refused.
    bool takesValue;
};
constexpr auto kQtOptions = std::to_array<QtOption>({
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"reverse", false},
    {"session", true},
    {"display", true},
    {"geometry", true},
    {"style", true},
    {"stylesheet", true},
    {"widgetcount", false},
    {"qmljsdebugger", true},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
});

}  // namespace

// Refusals come before answers: --help beside a stray file name gives the error and status 2, not
// the help. With both --help and --version, help wins.
std::optional<CommandLineAnswer> answerCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Qt's options are words after one dash (-platform), so no short options run together.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine",
                                    "Klotzfall, a puzzle game of falling blocks. Without options it "
                                    "opens its window and starts a game."));
    // The names are passed with their sizes, but translate reads helpText up to a null character,
    // so that field must stay a whole string literal.
    const auto optionOf = [](const CommandLineOptionRow& row) {
        return QCommandLineOption(
            QStringList{QString::fromLatin1(row.shortName.data(), qsizetype(row.shortName.size())),
                        QString::fromLatin1(row.longName.data(), qsizetype(row.longName.size()))},
            QCoreApplication::translate("CommandLine", row.helpText.data()));
    };
    // The rows are picked by position, so help has to stay first in kCommandLineOptions and
    // version second.
    const QCommandLineOption help = optionOf(kCommandLineOptions[0]);
    const QCommandLineOption version = optionOf(kCommandLineOptions[1]);
    parser.addOption(help);
    parser.addOption(version);
    for (const QtOption& qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takesValue) option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    const QString program = arguments.isEmpty() ? QStringLiteral("klotzfall") : QFileInfo(arguments.front()).fileName();
    const QString tryHelp = QCoreApplication::translate("CommandLine", "Try '%1 --help' for the options.").arg(program);
    // parse only reports failure, whereas QCommandLineParser's process would print its own message
    // and exit.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        // The option as it was typed, its dashes included.
        QString typed = unknown.isEmpty() ? QString() : QStringLiteral("--") + unknown.front();
        // The parser reports an unknown name without dashes, so the typed form is looked up again.
        // For -foo=3 the part before the equals sign is -foo, which without its dash matches foo,
        // and the message shows '-foo'. If nothing matches, the form with two dashes set above
        // stays.
        for (const QString& argument : arguments.mid(1)) {
            const QString name = argument.section(u'=', 0, 0);
            if (!unknown.isEmpty() && name.startsWith(u'-') &&
                QStringView(name).mid(name.startsWith(QLatin1String("--")) ? 2 : 1) == unknown.front()) {
                typed = name;
                break;
            }
        }
        // Qt's own line for an option that lacks its value, ours for one it does not know.
        const QString line = unknown.isEmpty()
                                 ? parser.errorText()
                                 : QCoreApplication::translate("CommandLine", "unknown option '%1'").arg(typed);
        return CommandLineAnswer{
            kRefusedCommandLineStatus, {}, program + QStringLiteral(": ") + line + u'\n' + tryHelp + u'\n'};
    }
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty())
        return CommandLineAnswer{
            kRefusedCommandLineStatus,
            {},
            program + QStringLiteral(": ") +
                QCoreApplication::translate("CommandLine", "takes no file or other argument: '%1'").arg(extra.front()) +
                u'\n' + tryHelp + u'\n'};
    if (parser.isSet(help)) return CommandLineAnswer{0, parser.helpText(), {}};
    if (parser.isSet(version))
        return CommandLineAnswer{0, QStringLiteral("Klotzfall %1\n").arg(QString::fromLatin1(kVersionText)), {}};
    // Reached when Qt's options were the only ones given, as with -style fusion.
    return std::nullopt;
}

}  // namespace klotzfall::shell
