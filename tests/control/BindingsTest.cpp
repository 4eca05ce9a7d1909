// The bindings table, and the two documents that list its keys: README's Controls table (by hand)
// and the KEYS section of the English manual page (made by tools/docgen from the help page) must
// name exactly the table's keys, grouped as the table groups them (neighbouring rows with the same
// help words share one line).
#include <algorithm>
#include <fstream>
#include <iomanip>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "control/Bindings.h"

using namespace klotzfall::control;

namespace {

using KeyGroup = std::set<std::string>;

// Strips spaces only, not tabs or line ends; inner spaces stay, so "Down (held)" keeps its blank.
std::string trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    // Text of nothing but spaces has no first character to keep; substr() called with npos would
    // throw.
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// Returns trimmed copies rather than views, because readmeGroups() passes in a temporary string.
// Empty parts are kept, and a text without the separator comes back as one part. The separator
// must not be empty: find() would then match at 0 forever and the loop would never end.
std::vector<std::string> split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> parts;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos;) {
        parts.push_back(trimmed(text.substr(0, end)));
        text.remove_prefix(end + separator.size());
    }
    parts.push_back(trimmed(text));
    return parts;
}

std::vector<KeyGroup> tableGroups(std::span<const Binding> bindings)
{
    std::vector<KeyGroup> groups;
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        if (i == 0 || bindings[i].helpText != bindings[i - 1].helpText) groups.emplace_back();
        for (const std::string_view key : splitKeys(bindings[i].defaultKeys)) groups.back().emplace(key);
    }
    return groups;
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> all;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) all.push_back(line);
    return all;
}

// README's Controls table: the first cell of each row names keys ("N or Ctrl+N"), maybe held
// ("Down (held)"), and buttons ("the NEW button"), which are not keys.
std::vector<KeyGroup> readmeGroups(const std::string& text)
{
    std::vector<KeyGroup> groups;
    bool inSection = false, inTable = false;
    for (const std::string& line : lines(text)) {
        // Every "## " heading opens or closes the section; a "### " heading below it does not
        // match and leaves it open.
        if (line.starts_with("## ")) inSection = line == "## Controls";
        if (!inSection) continue;
        if (!line.starts_with("|")) {
            // Only the section's first table counts: text before it is skipped, and the first line
            // after it that is not a table row ends the reading.
            if (inTable) break;
            continue;
        }
        const bool header = !inTable;
        inTable = true;
        if (header || line.starts_with("|---")) continue;
        KeyGroup group;
        // Takes the cell between the first two bars: in "| Up | turn |" the second bar is at 5, so
        // four characters from 1 on give " Up ", which split() trims.
        for (const std::string& part : split(line.substr(1, line.find('|', 1) - 1), ", "))
            for (std::string key : split(part, " or ")) {
                // " (held)" is seven characters long, so "Down (held)" shrinks from 11 to 4 and
                // leaves "Down".
                if (key.ends_with(" (held)")) key.resize(key.size() - 7);
                if (!key.empty() && !key.starts_with("the ")) group.insert(key);
            }
        // A row that names buttons alone has no keys to compare and leaves no group.
        if (!group.empty()) groups.push_back(group);
    }
    return groups;
}

// The manual page's KEYS section: each .TP entry's tag line is .B <key> or .BR <key> ", " <key>...,
// the keys in bold and the words between them in roman ("" when a tag starts with words).
std::vector<KeyGroup> manPageGroups(const std::string& text)
{
    std::vector<KeyGroup> groups;
    bool inSection = false, tagNext = false;
    for (const std::string& line : lines(text)) {
        if (line.starts_with(".SH")) inSection = line == ".SH KEYS";
        if (!inSection) continue;
        if (tagNext && (line.starts_with(".B ") || line.starts_with(".BR "))) {
            KeyGroup group;
            std::istringstream words(line.substr(line.find(' ') + 1));
            bool bold = true;
            for (std::string word; words >> std::quoted(word); bold = !bold)
                if (const std::string key = trimmed(word); bold && !key.empty()) group.insert(key);
            groups.push_back(group);
        }
        tagNext = line == ".TP";
    }
    return groups;
}

// A set is sorted, so the text does not depend on the document's order: N, Ctrl+N, P reads
// "{Ctrl+N, N, P}".
std::string listed(const KeyGroup& group)
{
    std::string text;
    for (const std::string& key : group) text += (text.empty() ? "" : ", ") + key;
    return "{" + text + "}";
}

// What a document gets wrong against a table, one message each; none when it agrees.
std::vector<std::string> differences(const std::string& document, const std::vector<KeyGroup>& listedGroups,
                                     std::span<const Binding> bindings = kBindings)
{
    std::vector<std::string> problems;
    KeyGroup documented, bound;
    for (const KeyGroup& group : listedGroups) documented.insert(group.begin(), group.end());
    for (const Binding& binding : bindings)
        for (const std::string_view key : splitKeys(binding.defaultKeys))
            if (bound.emplace(key).second && !documented.contains(std::string(key)))
                problems.push_back(document + " does not list the key " + std::string(key) + " of " +
                                   std::string(binding.storeKey));
    for (const std::string& key : documented)
        if (!bound.contains(key)) problems.push_back(document + " lists the key " + key + ", which no binding has");
    const std::vector<KeyGroup> expected = tableGroups(bindings);
    for (const KeyGroup& group : listedGroups)
        if (std::find(expected.begin(), expected.end(), group) == expected.end())
            problems.push_back(document + " lists " + listed(group) + " on one line, which is no action's keys");
    return problems;
}

std::string fileText(const std::string& path)
{
    std::ifstream in(path.starts_with('/') ? path : std::string(KLOTZFALL_SOURCE_DIR) + "/" + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string joined(const std::vector<std::string>& problems)
{
    std::string text;
    for (const std::string& problem : problems) text += problem + "\n";
    return text;
}

TEST(BindingsTest, SplitKeysReadsTheListOfADefaultOrStoredText)
{
    struct Case {
        std::string_view text;
        std::vector<std::string_view> keys;
    };
    // Empty entries vanish. A comma is a key only when another comma follows it directly: ",, P"
    // starts with the comma key, while ", N" starts with an empty entry.
    const Case cases[] = {
        {"P", {"P"}},
        {"N, Ctrl+N", {"N", "Ctrl+N"}},
        {"", {}},
        {", N, , P, ", {"N", "P"}},
        // The comma key itself, alone and with a modifier.
        {",, Ctrl+,, P", {",", "Ctrl+,", "P"}},
    };
    for (const Case& c : cases) EXPECT_EQ(splitKeys(c.text), c.keys) << c.text;
}

TEST(BindingsTest, ReadmeAndManualPageListExactlyTheBoundKeys)
{
    const std::string readme = fileText("README.md");
    ASSERT_FALSE(readme.empty());
    const std::vector<std::string> readmeProblems = differences("README.md", readmeGroups(readme));
    EXPECT_TRUE(readmeProblems.empty()) << joined(readmeProblems);
#ifdef KLOTZFALL_MAN_PAGE
    const std::string manPage = fileText(KLOTZFALL_MAN_PAGE);
    ASSERT_FALSE(manPage.empty()) << KLOTZFALL_MAN_PAGE << " is missing: build the target klotzfall_documents";
    const std::vector<std::string> manProblems = differences("the manual page", manPageGroups(manPage));
    EXPECT_TRUE(manProblems.empty()) << joined(manProblems);
#endif
}

// The check itself, on documents that are wrong in the ways it must catch, against a table of its
// own, so that a row added to the game's leaves it as it is.
TEST(BindingsTest, TheDocumentCheckNamesMissingExtraAndRegroupedKeys)
{
    constexpr auto table = std::to_array<Binding>({
        {.storeKey = "MoveLeft", .defaultKeys = "Left", .helpText = "sideways"},
        {.storeKey = "MoveRight", .defaultKeys = "Right", .helpText = "sideways"},
        {.storeKey = "Turn", .defaultKeys = "Up", .helpText = "turn"},
        {.storeKey = "FallFaster", .defaultKeys = "Down", .helpText = "faster"},
        {.storeKey = "Drop", .defaultKeys = "Space", .helpText = "drop"},
        {.storeKey = "NewGame", .defaultKeys = "N, Ctrl+N", .helpText = "new game"},
        {.storeKey = "Pause", .defaultKeys = "P, Pause", .helpText = "pause"},
        {.storeKey = "Help", .defaultKeys = "F1", .helpText = "help"},
        {.storeKey = "FullScreen", .defaultKeys = "F11", .helpText = "full screen"},
        {.storeKey = "Scores", .defaultKeys = "Ctrl+H", .helpText = "scores"},
    });
    const std::string readme =
        "## Controls\n\n| key or button | action |\n|---|---|\n| Left, Right | sideways |\n| Up | turn |\n"
        "| Down (held) | faster |\n| Space | drop |\n| N, the NEW button | new game |\n| P, Pause, Q | pause |\n"
        "| F1 | help |\n| Ctrl+H | scores |\n\n## Settings\n| Ctrl+N | not in the section |\n";
    EXPECT_EQ(
        differences("README", readmeGroups(readme), table),
        (std::vector<std::string>{
            "README does not list the key Ctrl+N of NewGame", "README does not list the key F11 of FullScreen",
            "README lists the key Q, which no binding has", "README lists {N} on one line, which is no action's keys",
            "README lists {P, Pause, Q} on one line, which is no action's keys"}));

    // The words between the keys are roman and no keys, even where they name one ("or Pause").
    const std::string manPage =
        ".SH KEYS\n.TP\n.BR \"Left\" \", \" \"Right\"\n.TP\n.B Up\n.TP\n.BR Down \" (hold)\"\n.TP\n.B Space\n"
        ".TP\n.BR N \" or \" Ctrl+N \", \" P \" or \" Pause\n.TP\n.B F1\n.TP\n.BR Ctrl+H \", or F11\"\n"
        ".SH SCORING\n.TP\n.B Q\n";
    EXPECT_EQ(differences("man", manPageGroups(manPage), table),
              (std::vector<std::string>{"man does not list the key F11 of FullScreen",
                                        "man lists {Ctrl+N, N, P, Pause} on one line, which is no action's keys"}));
}

}  // namespace
