// The store's INI reader against Qt's IniFormat as the oracle, on generated files: the generator,
// the comparison and the shrinking of a file they disagree on. The fixed-seed test in tests/settings
// and the time-bounded run fuzz/ini_differential share it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

namespace klotzfall::settings {

// The game's seven keys in [General], and the same names in [Controls] and [Scores], the groups
// that are to come.
QStringList comparedKeys();

// What Qt's IniFormat reads from bytes, each through a file of its own name, past QSettings' cache.
class QtIniOracle {
public:
    bool isValid() const { return dir_.isValid(); }
    // Every section is parsed before the keys are looked up: Qt's lookup of one key parses only the
    // section it guesses, and misses [G] key=... when a section [G\x] sorts between.
    QVariantList read(const QByteArray& bytes, const QStringList& keys);

private:
    QTemporaryDir dir_;
    std::uint64_t files_ = 0;
};

struct Disagreement {
    QString key;
    QVariant qt;
    QVariant ours;  // invalid where the key reads as absent; after a write, what Qt should read
    QString write;  // the write after which Qt read the file, if any
};

struct Comparison {
    std::optional<Disagreement> disagreement;
    int texts = 0;     // keys Qt read a text or list of texts for
    int nonTexts = 0;  // keys Qt read a value of another type for, which ours must leave out
};

// Where Qt reads a text or a list of texts, ours must read the same; where it reads a value of any
// other type, ours must read nothing. Excluded: a text Qt reads out of a serialized "@Variant(" or
// "@DateTime(" stream, which ours never parses.
Comparison compareWithQt(QtIniOracle& qt, const QByteArray& bytes);

// One key set to one text, as the store writes it.
struct IniWrite {
    QString group;
    QString key;
    QString value;
};

// After withSetting writes to bytes, Qt must read the text written for its key, and every other
// key ours reads a text for (so none that only a serialized stream spells) as before.
std::optional<Disagreement> compareWriteWithQt(QtIniOracle& qt, const QByteArray& bytes, const IniWrite& write);

// After withoutUnreadableLines takes out the lines no reader makes anything of, Qt must read every
// compared key as before, whatever its type.
std::optional<Disagreement> compareRoomWithQt(QtIniOracle& qt, const QByteArray& bytes);

// A file of up to a dozen lines built from what makes INI files hard: sections of every spelling,
// keys with '/', '\', %-escapes and byte-order marks, escapes, quotes, commas, blanks, "@" forms,
// invalid UTF-8, and every kind of line break.
QByteArray generatedIniFile(std::mt19937_64& random);

// A write of one of the compared keys, of a text that needs escapes or quotes now and then.
IniWrite generatedWrite(std::mt19937_64& random);

// bytes with lines, then single bytes, deleted for as long as `fails` still holds.
QByteArray shrunkIniFile(QByteArray bytes, const std::function<bool(const QByteArray&)>& fails);

// The file in C notation and the two readings, for a report.
std::string describeDisagreement(const QByteArray& bytes, const Disagreement& disagreement);

// Both checks on one generated file after another, from one seed.
class IniDifferential {
public:
    explicit IniDifferential(std::uint64_t seed);
    bool isValid() const { return qt_.isValid(); }
    // Reads and writes the next file with both; on a disagreement, the report on the smallest file
    // that still shows it.
    std::optional<std::string> checkNextFile();
    std::uint64_t files() const { return files_; }
    long long texts() const { return texts_; }
    long long nonTexts() const { return nonTexts_; }

private:
    QtIniOracle qt_;
    std::mt19937_64 random_;
    std::uint64_t files_ = 0;
    long long texts_ = 0;
    long long nonTexts_ = 0;
};

}  // namespace klotzfall::settings
