#include "settings/PlainIni.h"

#include <cstdint>
#include <optional>

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace klotzfall::settings {

namespace {

constexpr char kUpperHex[] = "0123456789ABCDEF";

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool isLineBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool isLineBreak(char c) { return c == '\n' || c == '\r'; }

// Where the logical line from `i` ends: at an unquoted line break or ';' (the rest of that line is
// a comment). A backslash takes the next character with it, so an escaped line break, CR LF or
// LF CR counted as one, continues the line. `equals` is the first unquoted '=', or -1.
qsizetype logicalLineEnd(QByteArrayView text, qsizetype i, qsizetype& equals)
{
    bool inQuotes = false;
    equals = -1;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\\') {
            i += 2;
            if (i < text.size() && isLineBreak(text[i - 1]) && isLineBreak(text[i]) && text[i] != text[i - 1]) ++i;
            continue;
        }
        if (c == '"') {
            inQuotes = !inQuotes;
        } else if (!inQuotes && (isLineBreak(c) || c == ';')) {
            return i;
        } else if (!inQuotes && c == '=' && equals < 0) {
            equals = i;
        }
        ++i;
    }
    return text.size();
}

// %XX and %UXXXX stand for one character, a backslash for the group separator '/'; other bytes
// are UTF-8. Empty parts between separators are dropped, as QSettings drops them from its keys.
QString unescapedKey(QByteArrayView raw)
{
    QString key;
    QByteArray run;
    const auto flush = [&] {
        key += QString::fromUtf8(run);
        run.clear();
    };
    const auto separate = [&] {
        flush();
        if (!key.isEmpty() && !key.endsWith(u'/')) key += u'/';
    };
    const auto hexAt = [&](qsizetype from, int digits) {
        if (from + digits > raw.size()) return -1;
        int value = 0;
        for (int d = 0; d < digits; ++d) {
            const int digit = hexDigitValue(raw[from + d]);
            if (digit < 0) return -1;
            value = value * 16 + digit;
        }
        return value;
    };
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '\\' || c == '/') {
            separate();
        } else if (c == '%' && raw.sliced(i).startsWith("%U") && hexAt(i + 2, 4) >= 0) {
            flush();
            key += QChar(char16_t(hexAt(i + 2, 4)));
            i += 5;
        } else if (c == '%' && hexAt(i + 1, 2) >= 0) {
            flush();
            key += QChar(char16_t(hexAt(i + 1, 2)));
            i += 2;
        } else {
            run += c;
        }
    }
    flush();
    if (key.endsWith(u'/')) key.chop(1);
    return key;
}

// One value being unescaped: the list elements so far and the one being read. Blanks outside
// quotes are kept only between other characters of an element.
class ValueText {
public:
    void addRaw(char c) { run_ += c; }
    void addBlank(char c)
    {
        flush();
        if (!current_.isEmpty()) current_ += QLatin1Char(c);
    }
    void addEscaped(QChar c)
    {
        flush();
        current_ += c;
        kept_ = current_.size();
    }
    void endElement()
    {
        flush();
        current_.truncate(kept_);
        elements_.append(current_);
        current_.clear();
        kept_ = 0;
    }
    QStringList& elements() { return elements_; }

private:
    void flush()
    {
        if (run_.isEmpty()) return;
        current_ += QString::fromUtf8(run_);
        run_.clear();
        kept_ = current_.size();
    }

    QStringList elements_;
    QString current_;
    QByteArray run_;  // raw bytes, decoded as UTF-8 together
    qsizetype kept_ = 0;
};

// Reads the escape after a backslash at `i`; answers where reading goes on. An unknown escape
// stands for nothing; digits of \x (hex) and \0.. (octal) run on and keep the low 16 bits.
qsizetype readEscape(QByteArrayView raw, qsizetype i, ValueText& value)
{
    if (i >= raw.size()) return i;
    const char c = raw[i++];
    switch (c) {
    case 'a': value.addEscaped(u'\a'); break;
    case 'b': value.addEscaped(u'\b'); break;
    case 'f': value.addEscaped(u'\f'); break;
    case 'n': value.addEscaped(u'\n'); break;
    case 'r': value.addEscaped(u'\r'); break;
    case 't': value.addEscaped(u'\t'); break;
    case 'v': value.addEscaped(u'\v'); break;
    case '"':
    case '\'':
    case '?':
    case '\\': value.addEscaped(QLatin1Char(c)); break;
    case '\n':
    case '\r':
        // A continued line; CR LF and LF CR are one break.
        if (i < raw.size() && isLineBreak(raw[i]) && raw[i] != c) ++i;
        break;
    case 'x': {
        std::uint32_t code = 0;
        const qsizetype first = i;
        for (int digit; i < raw.size() && (digit = hexDigitValue(raw[i])) >= 0; ++i) code = code * 16 + digit;
        if (i > first) value.addEscaped(QChar(char16_t(code & 0xFFFF)));
        break;
    }
    default:
        if (c >= '0' && c <= '7') {
            std::uint32_t code = std::uint32_t(c - '0');
            for (; i < raw.size() && raw[i] >= '0' && raw[i] <= '7'; ++i) code = code * 8 + std::uint32_t(raw[i] - '0');
            value.addEscaped(QChar(char16_t(code & 0xFFFF)));
        }
        break;
    }
    return i;
}

// The text or list of texts a value spells, or none when it would be a serialized value.
std::optional<QVariant> parsedValue(QByteArrayView raw)
{
    ValueText value;
    bool inQuotes = false;
    bool isList = false;
    for (qsizetype i = 0; i < raw.size();) {
        const char c = raw[i];
        if (c == '\\') {
            i = readEscape(raw, i + 1, value);
            continue;
        }
        if (c == '"') {
            inQuotes = !inQuotes;
        } else if (!inQuotes && c == ',') {
            value.endElement();
            isList = true;
        } else if (!inQuotes && (c == ' ' || c == '\t')) {
            value.addBlank(c);
        } else {
            value.addRaw(c);
        }
        ++i;
    }
    value.endElement();
    QStringList& elements = value.elements();
    for (QString& element : elements) {
        if (element.startsWith(QLatin1String("@@")))
            element.remove(0, 1);
        else if (element.startsWith(u'@'))
            return std::nullopt;
    }
    if (isList) return QVariant(elements);
    return QVariant(elements.front());
}

QString sectionGroup(QByteArrayView name)
{
    name = name.trimmed();
    if (name.compare("general", Qt::CaseInsensitive) == 0) return {};
    // A group that is itself called General is written with a '%' in front.
    if (name.compare("%general", Qt::CaseInsensitive) == 0) return QString::fromLatin1(name.sliced(1)) + u'/';
    const QString group = unescapedKey(name);
    return group.isEmpty() ? group : group + u'/';
}

void appendEscapedKey(QByteArray& out, QStringView key)
{
    for (const QChar ch : key) {
        const char16_t u = ch.unicode();
        if (u == u'/') {
            out += '\\';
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
            if (u < 0x20 ||
                (ch.isSurrogate() && !(ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()))) {
                // A lone surrogate has no UTF-8 spelling.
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

}  // namespace

QSettings::SettingsMap parsePlainIni(QByteArrayView text)
{
    QSettings::SettingsMap map;
    if (text.startsWith("\xEF\xBB\xBF")) text = text.sliced(3);
    QString group;
    qsizetype i = 0;
    while (i < text.size()) {
        if (isLineBlank(text[i])) {
            ++i;
            continue;
        }
        qsizetype equals = -1;
        const qsizetype end = logicalLineEnd(text, i, equals);
        const QByteArrayView line = text.sliced(i, end - i);
        if (line.startsWith('[')) {
            const qsizetype close = line.indexOf(']');
            group = sectionGroup(line.sliced(1, (close < 0 ? line.size() : close) - 1));
        } else if (equals >= 0) {
            const QString name = unescapedKey(text.sliced(i, equals - i).trimmed());
            if (!name.isEmpty()) {
                const QString key = group + name;
                if (const std::optional<QVariant> value = parsedValue(text.sliced(equals + 1, end - equals - 1)))
                    map.insert(key, *value);
                else
                    map.remove(key);
            }
        }
        i = end;
        // A comment runs to the end of its line.
        if (i < text.size() && text[i] == ';')
            while (i < text.size() && !isLineBreak(text[i])) ++i;
    }
    return map;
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

}  // namespace klotzfall::settings
