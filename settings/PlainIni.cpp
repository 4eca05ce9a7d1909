#include "settings/PlainIni.h"

#include <algorithm>
#include <optional>

#include <QList>
#include <QMap>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <QVariant>

#include "logging/Logging.h"

namespace klotzfall::settings {

namespace {

constexpr char kUpperHex[] = "0123456789ABCDEF";
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool isLineBreak(char c) { return c == '\n' || c == '\r'; }

bool isLineBlank(char c) { return c == ' ' || c == '\t' || isLineBreak(c); }

bool isValueBlank(char c) { return c == ' ' || c == '\t'; }

// One logical line, in offsets of the whole file.
struct IniLine {
    qsizetype start = 0;    // its first byte, past blanks and comments
    qsizetype end = 0;      // at the unquoted line break or ';' that ends it, or the end of the text
    qsizetype equals = -1;  // the first unquoted '=', or -1
};

// The logical line from pos, as Qt's reader cuts them: blanks and whole-line comments before it are
// skipped; quotes carry it over line breaks; a backslash takes the next byte with it (CR LF and
// LF CR as one). Answers false at the end of the text.
bool nextLine(QByteArrayView text, qsizetype& pos, IniLine& line)
{
    const qsizetype size = text.size();
    qsizetype start = pos;
    while (start < size && isLineBlank(text[start])) ++start;
    bool inQuotes = false;
    qsizetype equals = -1;
    qsizetype i = start;
    while (i < size) {
        const char c = text[i++];
        if (c == '=') {
            if (!inQuotes && equals < 0) equals = i - 1;
        } else if (isLineBreak(c)) {
            if (i == start + 1) {
                ++start;
            } else if (!inQuotes) {
                --i;
                break;
            }
        } else if (c == '\\') {
            if (i < size) {
                const char escaped = text[i++];
                if (i < size && isLineBreak(escaped) && isLineBreak(text[i]) && text[i] != escaped) ++i;
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == ';') {
            if (i == start + 1) {
                while (i < size && !isLineBreak(text[i])) ++i;
                while (i < size && isLineBlank(text[i])) ++i;
                start = i;
            } else if (!inQuotes) {
                --i;
                break;
            }
        }
    }
    pos = i;
    line = {start, i, equals};
    return i > start;
}

// Decoded as UTF-8 as a whole (which drops one leading byte-order mark); then %XX and %UXXXX stand
// for one character where the digits read as a hexadecimal number, and a backslash for '/'.
// Separators are kept as they stand, so "\Best" names "/Best".
QString unescapedKey(QByteArrayView raw)
{
    const QString decoded = QString::fromUtf8(raw);
    QString key;
    key.reserve(decoded.size());
    for (qsizetype i = 0; i < decoded.size();) {
        const QChar c = decoded[i];
        if (c == u'\\') {
            key += u'/';
            ++i;
            continue;
        }
        if (c != u'%' || i + 1 == decoded.size()) {
            key += c;
            ++i;
            continue;
        }
        const bool wide = decoded[i + 1] == u'U';
        const qsizetype first = i + (wide ? 2 : 1);
        const qsizetype digits = wide ? 4 : 2;
        bool ok = false;
        // QString's own number reading, as Qt's reader uses it: "%+1" and "% 4" count as numbers.
        const ushort code =
            first + digits <= decoded.size() ? QStringView(decoded).sliced(first, digits).toUShort(&ok, 16) : ushort(0);
        if (!ok) {
            key += u'%';
            ++i;
            continue;
        }
        key += QChar(code);
        i = first + digits;
    }
    return key;
}

QString sectionPrefix(QByteArrayView header)
{
    const qsizetype close = header.indexOf(']');
    const QByteArrayView name = header.first(close < 0 ? header.size() : close).sliced(1).trimmed();
    if (name.compare("general", Qt::CaseInsensitive) == 0) return {};
    // A group that is itself called General is written with a '%' in front.
    if (name.compare("%general", Qt::CaseInsensitive) == 0) return QString::fromLatin1(name.sliced(1)) + u'/';
    // An empty name ("[]", or a '[' alone) is a group too, "/".
    return unescapedKey(name) + u'/';
}

void chopBlanks(QString& text, qsizetype keep)
{
    while (text.size() > keep && (text.back() == u' ' || text.back() == u'\t')) text.chop(1);
}

char16_t simpleEscape(char c)
{
    switch (c) {
    case 'a': return u'\a';
    case 'b': return u'\b';
    case 'f': return u'\f';
    case 'n': return u'\n';
    case 'r': return u'\r';
    case 't': return u'\t';
    case 'v': return u'\v';
    case '"':
    case '?':
    case '\'':
    case '\\': return char16_t(c);
    default: return 0;
    }
}

// The elements a value spells, before "@" forms are looked at. Blanks after '=', after a comma and
// after a closing quote are skipped; blanks at the end of an unquoted element are dropped, unless
// an escape stands after them. Bytes go through one UTF-8 decoder for the whole value, so a
// sequence cut by an escape or a quote is completed after it, or lost at the end.
QStringList valueElements(QByteArrayView raw, bool& isList)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QStringList elements;
    QString current;
    bool inQuotes = false;
    bool quoted = false;
    qsizetype keep = 0;  // blanks before this index are never dropped
    const qsizetype size = raw.size();
    const auto skipBlanks = [&](qsizetype i) {
        while (i < size && isValueBlank(raw[i])) ++i;
        keep = current.size();
        return i;
    };
    isList = false;
    qsizetype i = skipBlanks(0);
    while (i < size) {
        const char c = raw[i];
        if (c == '\\') {
            ++i;
            if (i < size) {
                const char e = raw[i++];
                if (const char16_t simple = simpleEscape(e)) {
                    current += QChar(simple);
                } else if (e == 'x' || (e >= '0' && e <= '7')) {
                    // Digits run on for as long as they come; the code keeps its low 16 bits.
                    const int base = e == 'x' ? 16 : 8;
                    char16_t code = e == 'x' ? 0 : char16_t(e - '0');
                    const qsizetype first = i;
                    for (int digit; i < size && (digit = hexDigitValue(raw[i])) >= 0 && digit < base; ++i)
                        code = char16_t(code * base + digit);
                    if (e != 'x' || i > first) current += QChar(code);
                } else if (isLineBreak(e) && i < size && isLineBreak(raw[i]) && raw[i] != e) {
                    ++i;  // a continued line; CR LF and LF CR are one break
                }
                // Any other escaped byte stands for nothing.
            }
            keep = current.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) i = skipBlanks(i);
        } else if (c == ',' && !inQuotes) {
            if (!quoted) chopBlanks(current, keep);
            isList = true;
            elements.append(current);
            current.clear();
            quoted = false;
            i = skipBlanks(i + 1);
        } else {
            qsizetype j = i + 1;
            while (j < size && raw[j] != '\\' && raw[j] != '"' && raw[j] != ',') ++j;
            current += utf8(raw.sliced(i, j - i));
            i = j;
        }
    }
    if (!quoted) chopBlanks(current, keep);
    elements.append(current);
    return elements;
}

// How many arguments Qt's reader finds in "@Point(1 2)" and its like: one per blank or ')' after
// the opening parenthesis.
qsizetype argumentCount(const QString& text, qsizetype open)
{
    qsizetype count = 0;
    for (qsizetype i = open + 1; i < text.size(); ++i) count += text[i] == u' ' || text[i] == u')';
    return count;
}

// The text Qt reads from an element, or none where Qt makes it a value of another type: the
// serialized "@ByteArray(", "@Variant(" and "@DateTime(" forms, "@Invalid()", and "@Rect(",
// "@Size(" and "@Point(" with their number of arguments. "@String(x)" is the text x, "@@" one '@',
// and any other "@" form stays text as it stands.
std::optional<QString> elementText(const QString& text)
{
    if (!text.startsWith(u'@')) return text;
    if (text.endsWith(u')')) {
        const auto starts = [&](const char* form) { return text.startsWith(QLatin1String(form)); };
        if (starts("@ByteArray(") || starts("@Variant(") || starts("@DateTime(")) return std::nullopt;
        if (starts("@String(")) return text.sliced(8).chopped(1);
        if (starts("@Rect(")) {
            if (argumentCount(text, 5) == 4) return std::nullopt;
        } else if (starts("@Size(")) {
            if (argumentCount(text, 5) == 2) return std::nullopt;
        } else if (starts("@Point(")) {
            if (argumentCount(text, 6) == 2) return std::nullopt;
        } else if (text == QLatin1String("@Invalid()")) {
            return std::nullopt;
        }
    }
    if (text.startsWith(QLatin1String("@@"))) return text.sliced(1);
    return text;
}

// The text or list of texts a value spells, or none when Qt's reader would make it anything else.
// A list element starting with a single '@' makes Qt turn the whole list into variants.
std::optional<QVariant> parsedValue(QByteArrayView raw)
{
    bool isList = false;
    QStringList elements = valueElements(raw, isList);
    if (!isList) {
        const std::optional<QString> text = elementText(elements.front());
        return text ? std::optional<QVariant>(*text) : std::nullopt;
    }
    for (QString& element : elements) {
        if (element.startsWith(QLatin1String("@@")))
            element.remove(0, 1);
        else if (element.startsWith(u'@'))
            return std::nullopt;
    }
    return QVariant(elements);
}

// A run of the file that belongs to one section: the part before the first header, or what follows
// a header up to the next one.
struct IniBlock {
    QString prefix;  // the section's key prefix: empty for [General], else "name/"
    bool hasHeader = false;
    qsizetype start = 0;  // where its lines begin: the end of its header line
    qsizetype end = 0;
};

struct IniEntry {
    qsizetype block = 0;
    IniLine line;
};

// A file cut into sections and lines as Qt's reader cuts it. Qt looks for headers past a leading
// byte-order mark but reads the lines before the first header from the file's first byte, so the
// mark belongs to the first key there. Sections of one name are read together, in the order of
// their names (QString's), and the last line for a key wins: `ordered` is that order.
struct IniDocument {
    QList<IniBlock> blocks;
    QList<IniEntry> ordered;
};

IniDocument scanIni(QByteArrayView text)
{
    IniDocument document;
    document.blocks.append(IniBlock{});
    qsizetype pos = text.startsWith(kByteOrderMark) ? 3 : 0;
    IniLine line;
    while (nextLine(text, pos, line)) {
        if (text[line.start] != '[') continue;
        document.blocks.back().end = line.start;
        document.blocks.append(IniBlock{sectionPrefix(text.sliced(line.start, line.end - line.start)), true, line.end});
    }
    document.blocks.back().end = text.size();

    QMap<QString, QList<qsizetype>> byPrefix;
    for (qsizetype b = 0; b < document.blocks.size(); ++b) byPrefix[document.blocks[b].prefix].append(b);
    for (const QList<qsizetype>& blocks : byPrefix) {
        for (const qsizetype b : blocks) {
            const QByteArrayView within = text.first(document.blocks[b].end);
            qsizetype at = document.blocks[b].start;
            while (nextLine(within, at, line)) document.ordered.append(IniEntry{b, line});
        }
    }
    return document;
}

QString entryKey(QByteArrayView text, const IniDocument& document, const IniEntry& entry)
{
    const IniLine& line = entry.line;
    return document.blocks[entry.block].prefix +
           unescapedKey(text.sliced(line.start, line.equals - line.start).trimmed());
}

void appendEscapedKey(QByteArray& out, QStringView key)
{
    for (qsizetype i = 0; i < key.size(); ++i) {
        const char16_t u = key[i].unicode();
        if (u == u'/') {
            // A backslash last would take the '=' after it into the key.
            out += i + 1 < key.size() ? "\\" : "%2F";
        } else if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_' ||
                   u == u'-' || u == u'.') {
            out += char(u);
        } else if (u <= 0xFF) {
            out += '%';
            out += kUpperHex[u >> 4];
            out += kUpperHex[u & 0xF];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4) out += kUpperHex[(u >> shift) & 0xF];
        }
    }
}

bool isHexDigit(char16_t u) { return u < 0x80 && hexDigitValue(char(u)) >= 0; }

void appendEscapedText(QByteArray& out, QStringView text)
{
    const qsizetype start = out.size();
    // A leading '@' would mark a serialized value; "@@" stands for a plain one.
    if (text.startsWith(u'@')) out += '@';
    bool needsQuotes = false;
    // After a numeric escape a hex digit would extend it, so it is escaped too.
    bool afterNumber = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        const char16_t u = ch.unicode();
        if (u == u';' || u == u',' || u == u'=') needsQuotes = true;
        if (afterNumber && isHexDigit(u)) {
            out += "\\x" + QByteArray::number(u, 16);
            continue;
        }
        afterNumber = false;
        switch (u) {
        case u'\0':
            out += "\\0";
            afterNumber = true;
            break;
        case u'\a': out += "\\a"; break;
        case u'\b': out += "\\b"; break;
        case u'\f': out += "\\f"; break;
        case u'\n': out += "\\n"; break;
        case u'\r': out += "\\r"; break;
        case u'\t': out += "\\t"; break;
        case u'\v': out += "\\v"; break;
        case u'"': out += "\\\""; break;
        case u'\\': out += "\\\\"; break;
        default:
            if (u < 0x20 || u == 0xFEFF ||
                (ch.isSurrogate() && !(ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()))) {
                // A lone surrogate has no UTF-8 spelling, and the reader's decoder drops a
                // byte-order mark among the first bytes it is given.
                out += "\\x" + QByteArray::number(u, 16);
                afterNumber = true;
            } else if (u < 0x80) {
                out += char(u);
            } else {
                const qsizetype length = ch.isHighSurrogate() ? 2 : 1;
                out += text.sliced(i, length).toUtf8();
                i += length - 1;
            }
        }
    }
    if (needsQuotes || (out.size() > start && (out[start] == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

bool appendValue(QByteArray& out, const QVariant& value)
{
    if (value.typeId() == QMetaType::QString) {
        appendEscapedText(out, value.toString());
        return true;
    }
    if (value.typeId() != QMetaType::QStringList) return false;
    const QStringList list = value.toStringList();
    if (list.isEmpty()) return false;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i > 0) out += ", ";
        appendEscapedText(out, list[i]);
    }
    return true;
}

// Where to put a line after the logical line (or header) ending at `end`: past the comment that may
// finish its physical line and past that line's break; `atEnd` tells when there is no break.
qsizetype afterPhysicalLine(QByteArrayView text, qsizetype end, bool& atEnd)
{
    while (end < text.size() && !isLineBreak(text[end])) ++end;
    atEnd = end == text.size();
    if (atEnd) return end;
    if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') return end + 2;
    return end + 1;
}

// The file's own line break, that of its first line; "\n" when it has none.
QByteArray lineBreakOf(QByteArrayView text)
{
    const qsizetype at = text.indexOf('\n');
    const qsizetype cr = text.indexOf('\r');
    if (cr >= 0 && (at < 0 || cr < at)) return cr + 1 == at ? "\r\n" : "\r";
    return "\n";
}

QByteArray escapedLine(QStringView key, QStringView value)
{
    QByteArray line;
    appendEscapedKey(line, key);
    line += '=';
    appendEscapedText(line, value);
    return line;
}

// The file with the key set in place, every other byte kept; see withSetting.
QByteArray editedInPlace(QByteArrayView file, const IniDocument& document, QStringView group, QStringView key,
                         const QString& fullKey, QStringView value)
{
    // Qt reads the last line of a key in its order of sections, so that is the one rewritten; any
    // line before it stays as it was.
    const IniEntry* target = nullptr;
    for (const IniEntry& entry : document.ordered)
        if (entry.line.equals >= 0 && entryKey(file, document, entry) == fullKey) target = &entry;
    QByteArray text(file.data(), file.size());
    if (target) {
        QByteArray escaped;
        appendEscapedText(escaped, value);
        const qsizetype from = target->line.equals + 1;
        qsizetype to = target->line.end;
        // Blanks before a comment on the same line stay with the comment.
        if (to < file.size() && file[to] == ';')
            while (to > from && isValueBlank(file[to - 1])) --to;
        return text.replace(from, to - from, escaped);
    }

    const QByteArray lineBreak = lineBreakOf(file);
    const QString prefix = group.isEmpty() ? QString() : group.toString() + u'/';
    const IniBlock* block = nullptr;
    qsizetype blockIndex = -1;
    for (qsizetype b = 0; b < document.blocks.size(); ++b) {
        if (document.blocks[b].prefix == prefix) {
            block = &document.blocks[b];
            blockIndex = b;
        }
    }
    const QByteArray line = escapedLine(key, value);
    if (!block) {
        // A group that is not there yet goes at the end, after a blank line, as Qt separates them.
        QByteArray section = "[";
        if (group.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0)
            section += '%' + group.toUtf8();
        else
            appendEscapedKey(section, group);
        section += ']' + lineBreak + line + lineBreak;
        if (!text.isEmpty() && !isLineBreak(text.back())) text += lineBreak;
        if (!text.isEmpty()) text += lineBreak;
        return text + section;
    }
    // After the block's last key, or after its header when it has none. (Before the first header,
    // a byte-order mark alone reads as a line of its own.)
    qsizetype lastEnd = block->hasHeader ? block->start : -1;
    for (const IniEntry& entry : document.ordered)
        if (entry.block == blockIndex && entry.line.equals >= 0) lastEnd = std::max(lastEnd, entry.line.end);
    if (lastEnd < 0) {
        // [General] comes first, as Qt writes it; the file's first byte may be a byte-order mark.
        const qsizetype at = file.startsWith(kByteOrderMark) ? 3 : 0;
        const bool more = at < text.size();
        return text.insert(at, "[General]" + lineBreak + line + lineBreak + (more ? lineBreak : QByteArray()));
    }
    bool atEnd = false;
    const qsizetype at = afterPhysicalLine(file, lastEnd, atEnd);
    return text.insert(at, atEnd ? lineBreak + line : line + lineBreak);
}

}  // namespace

QSettings::SettingsMap parsePlainIni(QByteArrayView text)
{
    const IniDocument document = scanIni(text);
    QSettings::SettingsMap map;
    for (const IniEntry& entry : document.ordered) {
        const IniLine& line = entry.line;
        if (line.equals < 0) continue;
        const QString key = entryKey(text, document, entry);
        if (const std::optional<QVariant> value = parsedValue(text.sliced(line.equals + 1, line.end - line.equals - 1)))
            map.insert(key, *value);
        else
            map.remove(key);
    }
    return map;
}

QStringList plainIniKeys(QByteArrayView text)
{
    const IniDocument document = scanIni(text);
    QStringList keys;
    for (const IniEntry& entry : document.ordered)
        if (entry.line.equals >= 0) keys.append(entryKey(text, document, entry));
    keys.sort();
    keys.removeDuplicates();
    return keys;
}

QByteArray plainIniText(const QSettings::SettingsMap& map)
{
    QByteArray general;
    QMap<QString, QByteArray> groups;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        QByteArray value;
        if (!appendValue(value, it.value())) continue;
        const QString& key = it.key();
        const qsizetype slash = key.indexOf(u'/');
        QByteArray& section = slash > 0 ? groups[key.left(slash)] : general;
        appendEscapedKey(section, slash > 0 ? QStringView(key).sliced(slash + 1) : QStringView(key));
        section += '=';
        section += value;
        section += '\n';
    }
    QByteArray text;
    if (!general.isEmpty()) text += "[General]\n" + general;
    for (auto it = groups.constBegin(); it != groups.constEnd(); ++it) {
        if (!text.isEmpty()) text += '\n';
        text += '[';
        if (it.key().compare(QLatin1String("general"), Qt::CaseInsensitive) == 0)
            text += '%' + it.key().toUtf8();
        else
            appendEscapedKey(text, it.key());
        text += "]\n";
        text += it.value();
    }
    return text;
}

QByteArray withSetting(QByteArrayView file, QStringView group, QStringView key, QStringView value)
{
    const QString fullKey = group.isEmpty() ? key.toString() : group.toString() + u'/' + key.toString();
    QSettings::SettingsMap expected = parsePlainIni(file);
    expected.insert(fullKey, value.toString());
    const QByteArray edited = editedInPlace(file, scanIni(file), group, key, fullKey, value);
    if (parsePlainIni(edited) == expected) return edited;
    const QByteArray afresh = plainIniText(expected);
    if (parsePlainIni(afresh) != expected) {
        qCWarning(logging::lcKlotzfall) << "settings: no file would read back" << fullKey << "as written";
        return {};
    }
    qCWarning(logging::lcKlotzfall) << "settings: the file's lines cannot take" << fullKey
                                    << "- written afresh from the keys that could be read";
    return afresh;
}

namespace {

// The file without any line of fullKey: each taken out with its line break, the comment that may end
// it included. Null when what is left would not read as the file did, but for the key.
QByteArray withoutSetting(QByteArrayView file, const QString& fullKey)
{
    const IniDocument document = scanIni(file);
    QList<std::pair<qsizetype, qsizetype>> cuts;
    for (const IniEntry& entry : document.ordered) {
        if (entry.line.equals < 0 || entryKey(file, document, entry) != fullKey) continue;
        bool atEnd = false;
        cuts.append({entry.line.start, afterPhysicalLine(file, entry.line.end, atEnd)});
    }
    std::sort(cuts.begin(), cuts.end());
    QByteArray text(file.data(), file.size());
    for (qsizetype i = cuts.size() - 1; i >= 0; --i) text.remove(cuts[i].first, cuts[i].second - cuts[i].first);
    QSettings::SettingsMap expected = parsePlainIni(file);
    expected.remove(fullKey);
    if (parsePlainIni(text) == expected) return text;
    const QByteArray afresh = plainIniText(expected);
    if (parsePlainIni(afresh) != expected) {
        qCWarning(logging::lcKlotzfall) << "settings: no file would read back without" << fullKey;
        return {};
    }
    qCWarning(logging::lcKlotzfall) << "settings: the file's lines cannot lose" << fullKey
                                    << "- written afresh from the keys that could be read";
    return afresh;
}

}  // namespace

QByteArray withGroup(QByteArrayView file, const QString& group, const QStringList& removed,
                     const QList<std::pair<QString, QString>>& set)
{
    const QString prefix = group + u'/';
    QByteArray text(file.data(), file.size());
    for (const QString& key : removed) {
        text = withoutSetting(text, prefix + key);
        if (text.isNull()) return text;
    }
    for (const auto& [key, value] : set) {
        text = withSetting(text, group, key, value);
        if (text.isNull()) return text;
    }
    return text;
}

QByteArray withoutUnreadableLines(QByteArrayView file, qsizetype& dropped)
{
    dropped = 0;
    const IniDocument document = scanIni(file);
    QList<std::pair<qsizetype, qsizetype>> cuts;
    const qsizetype mark = file.startsWith(kByteOrderMark) ? 3 : 0;
    for (const IniEntry& entry : document.ordered) {
        const IniLine& line = entry.line;
        if (line.equals >= 0) continue;
        // After a byte-order mark the reader takes the mark into the line that follows: it stays.
        // '#' starts no comment for the reader, but does for whoever wrote it.
        if (line.start < mark || file[line.start] == '#') continue;
        // The line break goes with the line; a comment after it on the same line stays.
        qsizetype end = line.end;
        if (end < file.size() && isLineBreak(file[end]))
            end += file[end] == '\r' && end + 1 < file.size() && file[end + 1] == '\n' ? 2 : 1;
        cuts.append({line.start, end});
    }
    if (cuts.isEmpty()) return QByteArray(file.data(), file.size());
    std::sort(cuts.begin(), cuts.end());
    QByteArray text(file.data(), file.size());
    for (qsizetype i = cuts.size() - 1; i >= 0; --i) text.remove(cuts[i].first, cuts[i].second - cuts[i].first);
    if (parsePlainIni(text) != parsePlainIni(file) || plainIniKeys(text) != plainIniKeys(file))
        return QByteArray(file.data(), file.size());
    dropped = cuts.size();
    return text;
}

}  // namespace klotzfall::settings
