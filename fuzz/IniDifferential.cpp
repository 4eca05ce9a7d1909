/*
 * Generates random INI files and checks three things on each: that parsePlainIni reads the
 * compared keys as Qt does, that Qt reads back an edit made by withSetting, and that
 * withoutUnreadableLines leaves Qt's readings alone. checkNextFile draws a file and a write from
 * one seeded generator, runs the checks in that order and stops at the first that fails. It then
 * deletes parts of the file while that same check still fails, and describes what is left.
 * QtIniOracle::read answers values in the order of the keys it was given, so the comparisons pair
 * them by index, and a short answer means that its file could not be written.
 */
#include "fuzz/IniDifferential.h"

#include <cctype>
#include <cstdio>

#include <QFile>
#include <QSettings>

#include "settings/PlainIni.h"

namespace klotzfall::settings {

namespace {

constexpr const char* kGeneralKeys[] = {"Tileset",    "FontColor", "MAINFON", "isPaintResh",
                                        "isShowNext", "SoundOn",   "Best"};
// Prefixes as QSettings spells them: keys of [General] carry no group name, hence the empty one.
// With the seven keys above this makes 21 compared keys.
constexpr const char* kGroups[] = {"", "Controls/", "Scores/"};

// Names as they stand in a file: the keys compared, spelled plainly or escaped, and near misses.
constexpr const char* kKeyNames[] = {"Tileset", "FontColor",      "MAINFON",     "isPaintResh", "isShowNext", "SoundOn",
                                     "Best",    "Best",           "Best",        "%42est",      "%U0042est",  "best",
                                     "Be%73t",  "Controls\\Best", "Scores/Best", "%+42est",     "B\\est",     "Best%",
                                     "%4",      "Tile\xC3\xA4"};

constexpr const char* kKeyAffixes[] = {" ", "\t", "\\", "/", "%20", "\xEF\xBB\xBF", "%", "\""};

constexpr const char* kComparedSections[] = {"General", "Controls", "Scores"};

constexpr const char* kSectionNames[] = {
    "General",   "general",   " General ",     "%General",     "%general",  "Controls",  "Scores",
    "%2F",       "",          "Controls\\Sub", "Controls/Sub", "Scores%2F", "Gen\"eral", "\xEF\xBB\xBFGeneral",
    "%47eneral", "Controls ", "CONTROLS",      "Scores\\"};

// Pieces of values, by kind. No escape among them spells a letter of "Variant" or "DateTime", so
// that the name of a serialized form is only ever written out (see compareWithQt).
constexpr const char* kPlainPieces[] = {"42", "7", "-3", "0", "77", "x", "a b", "%41", "[", "]", "=", ";"};
// The quote stands twice, so it comes up in 2 of 9 picks and often pairs up. The bare breaks end a
// line in the middle of a value, so what one call of line() returns can span several lines of the
// file.
constexpr const char* kBlankAndQuotePieces[] = {" ", "  ", "\t", "\"", "\"", ",", ", ", "\r", "\n"};
constexpr const char* kEscapePieces[] = {"\\",    "\\x41", "\\x4",   "\\x",  "\\x40",   "\\100", "\\0",
                                         "\\101", "\\08",  "\\\"",   "\\\\", "\\n",     "\\t",   "\\ ",
                                         "\\q",   "\\\n",  "\\\r\n", "\\\r", "\\xd800", "\\x20", "\\x2c",
                                         "\\x3b", "\\x22", "\\11",   "\\x1", "\\7",     "\\377", "\\xffff1"};
// "@" forms Qt reads as text, and those it makes into values of other types.
constexpr const char* kTextAtPieces[] = {
    "@", "@", "@@", "@2", "@String(77)", "@String(", ")", "@Rect(1 2)", "@Point(1 2 3)", "@Invalid("};
constexpr const char* kOtherAtPieces[] = {"@Variant(\\0\\0\\0\\x7f)", "@Variant(x)", "@DateTime(x)", "@ByteArray(77)",
                                          "@Rect(1 2 3 4)",           "@Size(1 2)",  "@Point(1 2)",  "@Invalid()"};
// Bytes that are no UTF-8, or only part of it, and byte-order marks.
constexpr const char* kBytePieces[] = {"\xDC", "\xC3",         "\xA4", "\xC3\xA4",    "\xE2\x82",
                                       "\xAC", "\xEF\xBB\xBF", "\xFF", "\xF0\x9F\x98"};

// Repeating an entry is how odds are set here: "\n" fills three of the six places, so half the
// breaks are plain ones.
constexpr const char* kLineBreaks[] = {"\n", "\n", "\n", "\r\n", "\r", "\n\r"};

// Turns the generator's raw numbers into choices. It holds a reference, so draws made through it
// advance the caller's generator, which must outlive it.
class Draw {
public:
    explicit Draw(std::mt19937_64& random) : random_(random) {}
    // n must not be 0. The modulo's bias is negligible for the small n used here, and unlike the
    // standard distributions its result does not depend on the library's implementation.
    std::uint64_t below(std::uint64_t n) { return random_() % n; }
    bool chance(int percent) { return below(100) < static_cast<std::uint64_t>(percent); }
    // Taking the array by reference lets N be deduced, so a table can grow without a count to keep
    // in step.
    template <std::size_t N>
    const char* pick(const char* const (&pieces)[N])
    {
        return pieces[below(N)];
    }

private:
    std::mt19937_64& random_;
};

// Picks the kind first and the piece second, so a long table does not crowd out a short one:
// plain, blank, escape and byte pieces get 20 % each, the two "@" kinds 10 % each.
const char* valuePiece(Draw& draw)
{
    switch (draw.below(10)) {
    case 0:
    case 1: return draw.pick(kPlainPieces);
    case 2:
    case 3: return draw.pick(kBlankAndQuotePieces);
    case 4:
    case 5: return draw.pick(kEscapePieces);
    case 6: return draw.pick(kTextAtPieces);
    case 7: return draw.pick(kOtherAtPieces);
    default: return draw.pick(kBytePieces);
    }
}

QByteArray value(Draw& draw)
{
    QByteArray text;
    // Zero to six pieces, so an empty value occurs too. Appending a const char* stops at a NUL
    // byte, so a piece cannot carry one; the "\\0" pieces are a backslash and a digit.
    for (std::uint64_t n = draw.below(7); n > 0; --n) text += valuePiece(draw);
    return text;
}

// "Best" stands three times among the 20 names, which makes the same key turn up twice in a file
// more often. The affixes bend a name at either end, and the value may be empty.
QByteArray keyLine(Draw& draw)
{
    QByteArray line;
    if (draw.chance(20)) line += draw.pick(kKeyAffixes);
    line += draw.pick(kKeyNames);
    if (draw.chance(15)) line += draw.pick(kKeyAffixes);
    if (draw.chance(15)) line += ' ';
    line += '=';
    return line + value(draw);
}

QByteArray sectionLine(Draw& draw)
{
    QByteArray line = "[";
    // Mostly the groups whose keys are compared, so that keys land where they are looked up.
    line += draw.chance(50) ? draw.pick(kComparedSections) : draw.pick(kSectionNames);
    // One header in ten stays unclosed, and some have text after the place of the bracket, to try
    // how both readers end a section name.
    if (draw.chance(90)) line += ']';
    if (draw.chance(15)) line += value(draw);
    return line;
}

// Out of 100: 55 key lines, 17 section headers, 7 comments, 8 blank lines and 13 bare values. A
// bare value usually lacks a key, but a "=" among its pieces can still make it a setting.
QByteArray line(Draw& draw)
{
    const std::uint64_t kind = draw.below(100);
    if (kind < 55) return keyLine(draw);
    if (kind < 72) return sectionLine(draw);
    if (kind < 79) return (draw.chance(70) ? ";" : "#") + value(draw);
    if (kind < 87) return draw.chance(50) ? QByteArray() : QByteArray(draw.chance(50) ? " " : "\t");
    return value(draw);
}

// The result can be pasted between quotes in C++ source. For example, the bytes C3 34 become
// \xC3""4: the literal is closed and reopened, since \xC34 would be read as one escape.
std::string cNotation(const QByteArray& bytes)
{
    std::string out;
    bool afterHex = false;
    for (const char c : bytes) {
        // isxdigit needs a value in the range of unsigned char; a plain char may be negative for
        // bytes from 0x80 up.
        const auto u = static_cast<unsigned char>(c);
        // A hex escape would run on into a hex digit after it.
        if (afterHex && std::isxdigit(u)) out += "\"\"";
        afterHex = false;
        if (c == '\\' || c == '"') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (u >= 0x20 && u < 0x7F) {
            out += c;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", u);
            out += hex;
            afterHex = true;
        }
    }
    return out;
}

// The type name is part of the reading because two values can differ in type alone: the text a and
// a list holding just a would otherwise print alike.
std::string reading(const QVariant& value)
{
    if (!value.isValid()) return "absent";
    QByteArray text;
    if (value.typeId() == QMetaType::QStringList)
        text = value.toStringList().join(QStringLiteral("|")).toUtf8();
    else
        text = value.toString().toUtf8();
    return std::string(value.typeName()) + " \"" + cNotation(text) + '"';
}

void dropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

// False for an absent key as well, since an invalid QVariant has neither type.
bool isText(const QVariant& value)
{
    return value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QStringList;
}

}  // namespace

QStringList comparedKeys()
{
    QStringList keys;
    for (const char* group : kGroups)
        for (const char* key : kGeneralKeys) keys.append(QLatin1String(group) + QLatin1String(key));
    return keys;
}

QVariantList QtIniOracle::read(const QByteArray& bytes, const QStringList& keys)
{
    const QString path = dir_.path() + QStringLiteral("/%1.ini").arg(++files_);
    QVariantList values;
    {
        // The inner block closes the file, and so flushes it, before QSettings opens it by path. A
        // short write returns no values, which callers detect by comparing sizes.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return values;
    }
    {
        // Qt complains about each damaged serialized value it parses; here those are expected.
        const QtMessageHandler previous = qInstallMessageHandler(dropMessage);
        // The message handler is shared by the whole process, so it is put back as soon as the
        // lookups are done. The block also ends the QSettings object before its file is removed.
        QSettings settings(path, QSettings::IniFormat);
        settings.allKeys();
        for (const QString& key : keys) values.append(settings.value(key));
        qInstallMessageHandler(previous);
    }
    QFile::remove(path);
    return values;
}

Comparison compareWithQt(QtIniOracle& qt, const QByteArray& bytes)
{
    static const QStringList keys = comparedKeys();
    const QVariantList expected = qt.read(bytes, keys);
    const QSettings::SettingsMap ours = parsePlainIni(bytes);
    Comparison comparison;
    // Reported as a disagreement, so that a full disk cannot pass for agreement.
    if (expected.size() != keys.size()) {
        comparison.disagreement = Disagreement{QStringLiteral("(Qt's file could not be written)"), {}, {}, {}};
        return comparison;
    }
    std::optional<QVariantList> disarmed;
    for (qsizetype k = 0; k < keys.size(); ++k) {
        const QVariant& theirs = expected[k];
        const QVariant mine = ours.value(keys[k]);
        if (!isText(theirs)) {
            // Adds 1 for a value of another type and 0 for an absent key. In both cases ours must
            // be absent too.
            comparison.nonTexts += theirs.isValid();
            if (!mine.isValid()) continue;
        } else {
            ++comparison.texts;
            // The type must match as well, so that a list of one text does not count as that text.
            if (mine == theirs && mine.typeId() == theirs.typeId()) continue;
            if (!mine.isValid()) {
                // Qt may have read this text out of a serialized stream: with the forms' names
                // broken, it would read something else.
                if (!disarmed) {
                    // Each replacement has the length of what it replaces, so only the form's name
                    // changes and the rest of the file keeps its place. This second reading is
                    // made at most once per file, when first needed.
                    QByteArray broken = bytes;
                    broken.replace("Variant(", "Variant ").replace("DateTime(", "DateTime ");
                    disarmed = qt.read(broken, keys);
                }
                // A text that changes came out of a serialized form and is excused. One that stays
                // the same is plain text that ours missed, and is reported.
                if (disarmed->size() == keys.size() && (*disarmed)[k] != theirs) continue;
            }
        }
        comparison.disagreement = Disagreement{keys[k], theirs, mine, {}};
        return comparison;
    }
    return comparison;
}

QByteArray generatedIniFile(std::mt19937_64& random)
{
    Draw draw(random);
    QByteArray file;
    if (draw.chance(10)) file += "\xEF\xBB\xBF";
    // Zero to twelve calls of line(), so an empty file is tried too.
    for (std::uint64_t n = draw.below(13); n > 0; --n) {
        file += line(draw);
        // Now and then no break at all, which runs two lines into one.
        if (!draw.chance(4)) file += draw.pick(kLineBreaks);
    }
    return file;
}

// The written key must be one of the compared keys in their spelling, such as Controls/Best, or
// its new value is never looked at.
std::optional<Disagreement> compareWriteWithQt(QtIniOracle& qt, const QByteArray& bytes, const IniWrite& write)
{
    static const QStringList keys = comparedKeys();
    const QString written = write.group.isEmpty() ? write.key : write.group + u'/' + write.key;
    const QString described = written + u'=' + write.value;
    const QByteArray edited = withSetting(bytes, write.group, write.key, write.value);
    if (edited.isNull()) return Disagreement{written, {}, write.value, described + QStringLiteral(" (no file)")};
    const QSettings::SettingsMap before = parsePlainIni(bytes);
    const QVariantList after = qt.read(edited, keys);
    if (after.size() != keys.size())
        return Disagreement{QStringLiteral("(Qt's file could not be written)"), {}, {}, {}};
    for (qsizetype k = 0; k < keys.size(); ++k) {
        // The written value is expected as a single text: a,b must not come back as a list of two.
        // Being a valid QVariant even when empty, it is not skipped below. The other keys are
        // expected as our reader saw them before the write.
        const QVariant expected = keys[k] == written ? QVariant(write.value) : before.value(keys[k]);
        if (!expected.isValid()) continue;
        if (after[k] != expected || after[k].typeId() != expected.typeId())
            return Disagreement{keys[k], after[k], expected, described};
    }
    return std::nullopt;
}

std::optional<Disagreement> compareRoomWithQt(QtIniOracle& qt, const QByteArray& bytes)
{
    static const QStringList keys = comparedKeys();
    qsizetype dropped = 0;
    const QByteArray roomier = withoutUnreadableLines(bytes, dropped);
    // With nothing taken out there is nothing to compare, which saves two readings by Qt.
    if (dropped == 0) return std::nullopt;
    // Both readings are Qt's, so values our reader leaves out are compared too, and a key absent
    // before must stay absent.
    const QVariantList before = qt.read(bytes, keys);
    const QVariantList after = qt.read(roomier, keys);
    if (before.size() != keys.size() || after.size() != keys.size())
        return Disagreement{QStringLiteral("(Qt's file could not be written)"), {}, {}, {}};
    for (qsizetype k = 0; k < keys.size(); ++k)
        if (after[k] != before[k] || after[k].typeId() != before[k].typeId())
            return Disagreement{keys[k], after[k], before[k], QStringLiteral("(lines that are no settings taken out)")};
    return std::nullopt;
}

IniWrite generatedWrite(std::mt19937_64& random)
{
    static constexpr const char* kValues[] = {"5",   "4711", "-2147483648", "0", " 7", "@1", "x;y",
                                              "a,b", "",     "\"q\"",       "\\"};
    static constexpr const char* kWrittenGroups[] = {"", "Controls", "Scores"};
    // The braces below evaluate their parts from left to right, so group, key and value are drawn
    // in a fixed order; a call with parentheses would not promise that.
    Draw draw(random);
    return IniWrite{QString::fromLatin1(draw.pick(kWrittenGroups)), QString::fromLatin1(draw.pick(kGeneralKeys)),
                    QString::fromLatin1(draw.pick(kValues))};
}

// `fails` must hold for the bytes passed in; a deletion is kept only where it still holds, so it
// then holds for the result too. Passes repeat because one deletion can make another possible, and
// end when no single line or byte can go. Each success shortens the file, so this terminates.
QByteArray shrunkIniFile(QByteArray bytes, const std::function<bool(const QByteArray&)>& fails)
{
    for (bool smaller = true; smaller;) {
        smaller = false;
        // Whole lines first, each with its break.
        for (qsizetype start = 0; start < bytes.size();) {
            qsizetype end = start;
            while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') ++end;
            // One break character goes with the line. Of "a\r\nb" the first candidate drops "a\r",
            // and the "\n" left over is then tried as a line of its own.
            if (end < bytes.size()) ++end;
            QByteArray candidate = bytes;
            candidate.remove(start, end - start);
            if (end > start && fails(candidate)) {
                // start stays where it is, because the next line has moved up to it.
                bytes = candidate;
                smaller = true;
            } else {
                start = end;
            }
        }
        for (qsizetype at = 0; at < bytes.size();) {
            QByteArray candidate = bytes;
            candidate.remove(at, 1);
            if (fails(candidate)) {
                bytes = candidate;
                smaller = true;
            } else {
                ++at;
            }
        }
    }
    return bytes;
}

std::string describeDisagreement(const QByteArray& bytes, const Disagreement& disagreement)
{
    std::string text = "file \"" + cNotation(bytes) + '"';
    if (!disagreement.write.isEmpty()) text += "\n  written " + cNotation(disagreement.write.toUtf8());
    return text + "\n  key " + disagreement.key.toStdString() + ": Qt reads " + reading(disagreement.qt) + ", ours " +
           reading(disagreement.ours);
}

IniDifferential::IniDifferential(std::uint64_t seed) : random_(seed) {}

std::optional<std::string> IniDifferential::checkNextFile()
{
    // File and write are both drawn before any check, and neither the checks nor the shrinking
    // draw from random_, so the sequence of files depends on the seed alone.
    const QByteArray file = generatedIniFile(random_);
    const IniWrite write = generatedWrite(random_);
    ++files_;
    const Comparison comparison = compareWithQt(qt_, file);
    texts_ += comparison.texts;
    nonTexts_ += comparison.nonTexts;
    // Holds the check that failed, so that shrinking cannot drift to a failure of another check.
    // The key it fails on may still change.
    std::function<std::optional<Disagreement>(const QByteArray&)> check;
    if (comparison.disagreement)
        check = [this](const QByteArray& bytes) { return compareWithQt(qt_, bytes).disagreement; };
    else if (compareWriteWithQt(qt_, file, write))
        check = [this, write](const QByteArray& bytes) { return compareWriteWithQt(qt_, bytes, write); };
    else if (compareRoomWithQt(qt_, file))
        check = [this](const QByteArray& bytes) { return compareRoomWithQt(qt_, bytes); };
    else
        return std::nullopt;
    const QByteArray smallest = shrunkIniFile(file, [&](const QByteArray& bytes) { return check(bytes).has_value(); });
    // Checked once more because the disagreement must describe the shrunk file; the dereference
    // relies on shrinking having kept the failure.
    return describeDisagreement(smallest, *check(smallest));
}

}  // namespace klotzfall::settings
