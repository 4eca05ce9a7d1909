/*
 * Checks the store from both sides of the registry: raw calls plant values, a RegistryStore reads
 * or writes them, mostly through the game's own functions, and raw calls then show what the
 * registry really holds. The tests work below a temporary key of their own, except the layout
 * test, which uses the store's default place. Where a TemporaryPlace is used it is declared first,
 * then the log, then the store. Locals end in reverse order, so the store is gone before the log
 * its hooks point into and before its keys are deleted.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/GameState.h"
#include "settings/GameSettings.h"
#include "settings/RegistryStore.h"
#include "tests/registry/RegistryPlace.h"
#include "tests/settings/StoredValueCases.h"

using namespace klotzfall::game;
using namespace klotzfall::settings;
using namespace klotzfall::settings::cases;
using namespace klotzfall::settings::testing;

namespace {

class RegistryTextsTest : public ::testing::TestWithParam<TextsCase> {};

// Plants the case's texts past the store, then lets readOptions fill a fresh GameState through it,
// so the lookup of the keys and the conversion of their texts are tested together.
TEST_P(RegistryTextsTest, LandsEveryFieldByTheTable)
{
    TemporaryPlace where;
    for (const auto& [key, text] : GetParam().texts) setText(where.keyPath(key), text);

    HookLog log;
    RegistryStore store(log.hooks(), where.place());
    GameState state;
    readOptions(state, store);
    EXPECT_EQ(loadedFields(state), GetParam().expected);
    // GoogleTest evaluates the streamed part only when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(log.warnings.empty()) << log.warnings.front();
}

// The case's name becomes part of the test's name, so GoogleTest needs it to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(StoredTexts, RegistryTextsTest, ::testing::ValuesIn(kTextsCases),
                         [](const ::testing::TestParamInfo<TextsCase>& info) { return std::string(info.param.name); });

class RegistryBestScoreTest : public ::testing::TestWithParam<BestCase> {};

TEST_P(RegistryBestScoreTest, StoresOnlyAScoreAboveTheBestTakenUnsigned)
{
    const BestCase& c = GetParam();
    TemporaryPlace where;
    // A case without a stored best leaves the key unmade, which is not the same as a stored "0".
    if (c.storedBest) setText(where.keyPath("Best"), *c.storedBest);

    HookLog log;
    RegistryStore store(log.hooks(), where.place());
    EXPECT_EQ(storeBestScore(c.score, store), c.stores ? WriteOutcome::Written : WriteOutcome::Declined);
    const RawValue after = rawDefault(where.keyPath("Best"));
    // Presence is compared in both directions: a declined score with no best before it must not
    // leave a key behind.
    EXPECT_EQ(after.present, c.bestAfter.has_value());
    if (c.bestAfter) {
        EXPECT_EQ(after.type, static_cast<DWORD>(REG_SZ));
        EXPECT_EQ(textOf(after), *c.bestAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(Scores, RegistryBestScoreTest, ::testing::ValuesIn(kBestCases),
                         [](const ::testing::TestParamInfo<BestCase>& info) { return std::string(info.param.name); });

TEST(RegistryReadBestTest, ReadsTheStoredNumberOrZero)
{
    // A new place for each case keeps one case's Best from being read by the next.
    for (const ReadBestCase& c : kReadBestCases) {
        SCOPED_TRACE(c.stored.value_or("(absent)"));
        TemporaryPlace where;
        if (c.stored) setText(where.keyPath("Best"), *c.stored);
        HookLog log;
        RegistryStore store(log.hooks(), where.place());
        EXPECT_EQ(readBestScore(store), c.expected);
    }
}

// Values no copy of the game wrote: each counts as absent with a warning, or is read up to its
// first NUL, and the next write puts a REG_SZ in its place.
TEST(RegistryDamageTest, AValueThatIsNoTextCountsAsAbsentAndIsReplacedByTheNextWrite)
{
    struct Damage {
        const char* name;
        DWORD type;
        std::vector<BYTE> bytes;
        // None means the value counts as absent; this differs from 0, which a text without digits
        // gives.
        std::optional<std::int32_t> read;
        bool warns;
    };
    // Turns a text into the bytes of a registry value. Counting the closing NUL stays in bounds
    // because c_str() ends in one: "3" gives 4 bytes with it and 2 without.
    const auto wideBytes = [](const std::wstring& text, bool closingNul) {
        const std::size_t size = (text.size() + (closingNul ? 1 : 0)) * sizeof(wchar_t);
        const BYTE* const data = reinterpret_cast<const BYTE*>(text.c_str());
        return std::vector<BYTE>(data, data + size);
    };
    const DWORD five = 5;
    const BYTE* const fiveBytes = reinterpret_cast<const BYTE*>(&five);
    // One character over the cap, and below it a text exactly at the cap. Both are stored with a
    // closing NUL, so the cap is shown to count the characters without it.
    const std::wstring huge(RegistryStore::kMaxTextChars + 1, L'1');
    const std::wstring atTheCap(RegistryStore::kMaxTextChars, L'2');
    // The type decides before the length does: no bytes as REG_NONE count as absent, no bytes as
    // REG_SZ read as 0. The three bytes of OddByteCount are one whole character and half of
    // another, and the half is dropped. Texts with a NUL inside are built with an explicit length,
    // or they would end at that NUL; NulInside is also split in two literals, since "\02" in one
    // would be a single octal escape.
    const Damage damages[] = {
        {"REG_DWORD", REG_DWORD, std::vector<BYTE>(fiveBytes, fiveBytes + sizeof five), std::nullopt, true},
        {"REG_BINARY", REG_BINARY, {'1', 0}, std::nullopt, true},
        {"REG_EXPAND_SZ", REG_EXPAND_SZ, wideBytes(L"1", true), std::nullopt, true},
        {"REG_MULTI_SZ", REG_MULTI_SZ, wideBytes(std::wstring(L"1\0", 2), true), std::nullopt, true},
        {"EmptyBinary", REG_NONE, {}, std::nullopt, true},
        {"Huge", REG_SZ, wideBytes(huge, true), std::nullopt, true},
        {"AtTheCap", REG_SZ, wideBytes(atTheCap, true), 2222222, false},
        {"NoClosingNul", REG_SZ, wideBytes(L"3", false), 3, false},
        {"OddByteCount", REG_SZ, {'3', 0, '1'}, 3, false},
        {"NulInside", REG_SZ,
         wideBytes(std::wstring(L"1\0"
                                L"2",
                                3),
                   true),
         1, false},
        {"NotDigits", REG_SZ, wideBytes(L"\u00e9\u4e00", true), 0, false},
        {"NoBytes", REG_SZ, {}, 0, false},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        TemporaryPlace where;
        setRaw(where.keyPath("MAINFON"), d.type, d.bytes.data(), d.bytes.size());
        HookLog log;
        RegistryStore store(log.hooks(), where.place());
        EXPECT_EQ(store.readSetting("MAINFON"), d.read);
        // Looked at before readOptions reads the value again, so the warning has to come from the
        // single read above.
        EXPECT_EQ(log.has("MAINFON"), d.warns);
        GameState state;
        readOptions(state, store);
        // With MAINFON absent and no other key stored, the options must equal those of a first
        // run.
        if (!d.read) {
            EXPECT_EQ(loadedFields(state), kFirstRun);
        }

        store.writeSetting("MAINFON", "2");
        // The type is checked as well as the text: the write must replace the old type, not just
        // the bytes.
        const RawValue after = rawDefault(where.keyPath("MAINFON"));
        EXPECT_EQ(after.type, static_cast<DWORD>(REG_SZ));
        EXPECT_EQ(textOf(after), "2");
        EXPECT_EQ(store.readSetting("MAINFON"), 2);
    }
}

TEST(RegistryDamageTest, ABestThatIsNoTextIsZeroAndAnyScoreBeatsIt)
{
    TemporaryPlace where;
    // Were this number honoured, the 12 below would be declined; that it is written shows the best
    // counted as 0.
    const DWORD stored = 900;
    setRaw(where.keyPath("Best"), REG_DWORD, &stored, sizeof stored);
    HookLog log;
    RegistryStore store(log.hooks(), where.place());
    EXPECT_EQ(readBestScore(store), 0);
    // A score of 0 does not beat a best of 0. This has to come before the write of 12, while the
    // REG_DWORD is still there to be found untouched.
    EXPECT_EQ(storeBestScore(0, store), WriteOutcome::Declined);
    EXPECT_EQ(rawDefault(where.keyPath("Best")).type, static_cast<DWORD>(REG_DWORD)) << "a declined write leaves it";
    EXPECT_EQ(storeBestScore(12, store), WriteOutcome::Written);
    EXPECT_EQ(textOf(rawDefault(where.keyPath("Best"))), "12");
    EXPECT_TRUE(log.has("REG_DWORD")) << "the warning names what was found";
}

// A named value is not the key's default value, and the registry's names know no case.
TEST(RegistryDamageTest, OnlyTheDefaultValueCountsAndNamesKnowNoCase)
{
    TemporaryPlace where;
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, where.keyPath("Tileset").c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const wchar_t three[] = L"3";
    // Only the value named "Value" is set, so the key exists but has no default value. The store
    // must answer none for it, and without a warning, since nothing is damaged.
    RegSetValueExW(key, L"Value", 0, REG_SZ, reinterpret_cast<const BYTE*>(three), sizeof three);
    RegCloseKey(key);
    // Planted in lower case and read below in capitals.
    setText(where.keyPath("mainfon"), "0");

    HookLog log;
    RegistryStore store(log.hooks(), where.place());
    EXPECT_EQ(store.readSetting("Tileset"), std::nullopt);
    EXPECT_EQ(store.readSetting("MAINFON"), 0);
    EXPECT_TRUE(log.warnings.empty());
}

// Shuts everyone out of the key at path (a DACL without entries), as an administrator's or
// another program's key would; the owner's right to change the DACL lets it in again at the end.
class ShutKey {
public:
    // The key is made first, with a text in it, so that a later read finding nothing can only come
    // from the shut DACL.
    explicit ShutKey(std::wstring path) : path_(std::move(path))
    {
        setText(path_, "5");
        // Just the header, with no entries. An empty DACL grants nobody access, whereas a null
        // DACL, as the destructor sets, grants it to everyone.
        ACL empty;
        InitializeAcl(&empty, sizeof empty, ACL_REVISION);
        shut_ = setDacl(&empty);
    }
    // Opens the key again so that TemporaryPlace can delete it. A ShutKey must therefore be
    // declared after its place, to end before it.
    ~ShutKey() { setDacl(nullptr); }
    ShutKey(const ShutKey&) = delete;
    ShutKey& operator=(const ShutKey&) = delete;

    bool shut() const { return shut_; }

private:
    // Replaces the key's DACL and answers whether that worked; null opens the key to everyone.
    bool setDacl(ACL* dacl)
    {
        HKEY key = nullptr;
        // WRITE_DAC alone is asked for, because the owner keeps that right even under an empty
        // DACL; asking for more would be refused once the key is shut.
        if (RegOpenKeyExW(HKEY_CURRENT_USER, path_.c_str(), 0, WRITE_DAC, &key) != ERROR_SUCCESS) return false;
        SECURITY_DESCRIPTOR descriptor;
        InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION);
        // TRUE says that a DACL is present, which makes a null pointer mean "everyone" rather than
        // "no DACL given".
        SetSecurityDescriptorDacl(&descriptor, TRUE, dacl, FALSE);
        const bool set = RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, &descriptor) == ERROR_SUCCESS;
        RegCloseKey(key);
        return set;
    }

    std::wstring path_;
    // Stays false when the DACL could not be set; the test asserts it before relying on the
    // refusal.
    bool shut_ = false;
};

// A key the game may not open counts as absent and its writes fail, each with a warning; every
// other key is read and written as before.
TEST(RegistryDamageTest, AKeyTheGameMayNotOpenIsAbsentAndItsWritesFail)
{
    TemporaryPlace where;
    const ShutKey best(where.keyPath("Best"));
    const ShutKey scores(where.keyPath("Scores"));
    ASSERT_TRUE(best.shut() && scores.shut());
    // ShutKey stored "5" here, so a raw read that finds nothing proves that the refusal works on
    // this account.
    ASSERT_FALSE(rawDefault(where.keyPath("Best")).present) << "the key is not shut";

    HookLog log;
    RegistryStore store(log.hooks(), where.place());
    EXPECT_EQ(readBestScore(store), 0);
    EXPECT_TRUE(log.has("Best")) << "the read says why";
    // 10 beats both the hidden 5 and the 0 that was read, so the score is no reason to decline and
    // the outcome must be Failed.
    EXPECT_EQ(storeBestScore(10, store), WriteOutcome::Failed);
    EXPECT_TRUE(log.has("writing HKEY_CURRENT_USER\\" + narrowOf(where.keyPath("Best"))));
    EXPECT_TRUE(store.readGroup("Scores").empty());
    // The transform does return entries, so a refusal here is a failed write and not a declined
    // one.
    EXPECT_EQ(store.writeGroupIf("Scores",
                                 [](const GroupEntries&) -> std::optional<GroupEntries> {
                                     return GroupEntries{{"1", "10 1 1 00:10 2026-12-18T23:10:05+00:00"}};
                                 }),
              WriteOutcome::Failed);

    // A key beside the shut ones still takes a write and gives it back.
    store.writeSetting("Tileset", "4");
    EXPECT_EQ(store.readSetting("Tileset"), 4);
}

// The original layout, at the game's own place: each key's default value a REG_SZ of decimal text
// with its closing NUL; the groups' keys one level down.
TEST(RegistryLayoutTest, TheGameKeysSitWhereTheGameHasAlwaysKeptThem)
{
    const std::wstring root = L"Software\\Orvane\\Klotzfall";
    // A best of 4711 or more left here would make the first write below Declined, so the test
    // starts from an empty tree.
    RegDeleteTreeW(HKEY_CURRENT_USER, root.c_str());
    {
        HookLog log;
        // Built without a place, so the store picks its default one, which must match the root
        // spelled out above.
        RegistryStore store(log.hooks());
        ASSERT_EQ(storeBestScore(4711, store), WriteOutcome::Written);
        store.writeSetting("Tileset", "5");
        store.writeSetting("SoundOn", "1");
        store.writeSetting("Zoom", "2");
        // The slash in the store's key becomes one level of registry keys, checked below as
        // Controls\Drop.
        store.writeSetting("Controls/Drop", "Space, Return");
        ASSERT_EQ(store.writeGroupIf("Scores",
                                     [](const GroupEntries&) -> std::optional<GroupEntries> {
                                         return GroupEntries{{"1", "4711 12 1 03:25 2026-12-18T23:10:05+00:00"}};
                                     }),
                  WriteOutcome::Written);
        EXPECT_TRUE(log.warnings.empty()) << log.warnings.front();
    }

    HKEY best = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Orvane\\Klotzfall\\Best", 0, KEY_QUERY_VALUE, &best),
              ERROR_SUCCESS);
    DWORD type = 0;
    wchar_t text[16] = {};
    DWORD size = sizeof text;
    // An empty name means the default value, just as a null one does.
    EXPECT_EQ(RegQueryValueExW(best, L"", nullptr, &type, reinterpret_cast<BYTE*>(text), &size), ERROR_SUCCESS);
    RegCloseKey(best);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    // The size counts the closing NUL: five characters of two bytes, 10 in all.
    EXPECT_EQ(size, sizeof L"4711");
    EXPECT_EQ(std::wstring(text), L"4711");

    const struct {
        const wchar_t* path;
        const char* text;
    } expected[] = {
        {L"Tileset", "5"},
        {L"SoundOn", "1"},
        {L"Zoom", "2"},
        {L"Controls\\Drop", "Space, Return"},
        {L"Scores\\1", "4711 12 1 03:25 2026-12-18T23:10:05+00:00"},
    };
    for (const auto& e : expected) {
        const RawValue value = rawDefault(root + L"\\" + e.path);
        EXPECT_TRUE(value.present) << e.text;
        EXPECT_EQ(value.type, static_cast<DWORD>(REG_SZ)) << e.text;
        EXPECT_EQ(textOf(value), e.text);
    }
    EXPECT_FALSE(rawDefault(root).present) << "nothing is kept in the root's own value";
    RegDeleteTreeW(HKEY_CURRENT_USER, root.c_str());
}

TEST(RegistryGroupTest, AGroupIsReadSortedAndReplacedWhole)
{
    TemporaryPlace where;
    setText(where.keyPath("Controls\\Pause"), "P, F5");
    setText(where.keyPath("Controls\\Drop"), "Return");
    const DWORD number = 1;
    setRaw(where.keyPath("Controls\\Turn"), REG_DWORD, &number, sizeof number);
    // This also makes the key Sub, which has no default value of its own; the group read below
    // does not list it.
    setText(where.keyPath("Controls\\Sub\\Drop"), "y");

    HookLog log;
    RegistryStore store(log.hooks(), where.place());
    // A value that is no text is seen without one, as in the INI file, and warned about.
    EXPECT_EQ(store.readGroup("Controls"),
              (GroupEntries{{"Drop", "Return"}, {"Pause", "P, F5"}, {"Turn", std::nullopt}}));
    EXPECT_TRUE(log.has("Turn")) << "a value that is no text is warned about";
    // Unlike readGroup, this leaves out Turn, which has no text to give.
    EXPECT_EQ(store.readTexts("Controls"),
              (std::map<std::string, std::string>{{"Drop", "Return"}, {"Pause", "P, F5"}}));
    EXPECT_TRUE(store.readGroup("Scores").empty());

    // What the transform leaves out goes, with everything below it; a key of another case is the same key.
    EXPECT_EQ(store.writeGroupIf("Controls",
                                 [](const GroupEntries& before) -> std::optional<GroupEntries> {
                                     // Turn is handed to the transform too, without a text, so it
                                     // is counted among the three.
                                     EXPECT_EQ(before.size(), 3u);
                                     return GroupEntries{{"drop", "Space"}, {"NewGame", "N"}};
                                 }),
              WriteOutcome::Written);
    // The entry was given as "drop" but comes back as "Drop": the key already there was kept, with
    // the case it was made in.
    EXPECT_EQ(store.readGroup("Controls"), (GroupEntries{{"Drop", "Space"}, {"NewGame", "N"}}));
    EXPECT_FALSE(rawDefault(where.keyPath("Controls\\Sub\\Drop")).present);
    EXPECT_FALSE(rawDefault(where.keyPath("Controls\\Turn")).present);

    // An empty optional declines the write and leaves the group alone.
    EXPECT_EQ(store.writeGroupIf("Controls", [](const GroupEntries&) { return std::optional<GroupEntries>(); }),
              WriteOutcome::Declined);
    EXPECT_EQ(store.readGroup("Controls").size(), 2u);
}

TEST(RegistryGroupTest, AGroupOfTooManyKeysIsReadUpToTheCap)
{
    TemporaryPlace where;
    // Five keys over the cap. The test asks only how many come back and that a warning is given,
    // not which keys are dropped.
    for (std::size_t i = 0; i < RegistryStore::kMaxGroupKeys + 5; ++i)
        setText(where.keyPath("Scores\\" + std::to_string(i)), "1");
    HookLog log;
    RegistryStore store(log.hooks(), where.place());
    EXPECT_EQ(store.readGroup("Scores").size(), RegistryStore::kMaxGroupKeys);
    EXPECT_TRUE(log.has("more than"));
}

}  // namespace
