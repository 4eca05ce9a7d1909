/*
 * Fills a text template line by line, and gathers the translations that go into it. translationsOf
 * turns one language's file into texts by id, the form in which fillTemplate takes each language.
 * A line without a placeholder passes through as it is; one with a placeholder becomes an English
 * line, followed by a marked copy for each language in the order of the list. The first line that
 * cannot be filled ends the work with an error and no output.
 */
#include "tools/docgen/DesktopFiles.h"

#include <QRegularExpression>

namespace klotzfall::docgen {

namespace {

// A desktop entry's value: a backslash is the one character with a meaning on a line.
QString desktopValue(QString text) { return text.replace(QLatin1Char('\\'), QStringLiteral("\\\\")); }

// Escapes for the syntax the value lands in. "A & B" stays as it is in a desktop entry, while an
// AppStream file gets the ampersand as an entity.
QString valueFor(TemplateKind kind, const QString& text)
{
    return kind == TemplateKind::DesktopEntry ? desktopValue(text) : text.toHtmlEscaped();
}

// The line of one language: its key with the language, or its first element with xml:lang.
QString languageLine(TemplateKind kind, const QString& line, const QString& code)
{
    // Anchored at the start, so an equals sign inside the value is never taken for the key's. With
    // code "de", "Name=Fall" becomes "Name[de]=Fall".
    static const QRegularExpression key(QStringLiteral("^([A-Za-z0-9-]+)="));
    static const QRegularExpression element(QStringLiteral("<([A-Za-z_][A-Za-z0-9_.-]*)"));
    QString marked = line;
    if (kind == TemplateKind::DesktopEntry) {
        const QRegularExpressionMatch match = key.match(line);
        if (!match.hasMatch()) return QString();
        marked.insert(match.capturedEnd(1), QStringLiteral("[%1]").arg(code));
    } else {
        // The line is already filled here, but its value had each "<" escaped, so the match can
        // only be an element of the template itself.
        const QRegularExpressionMatch match = element.match(line);
        if (!match.hasMatch()) return QString();
        marked.insert(match.capturedEnd(1), QStringLiteral(" xml:lang=\"%1\"").arg(code));
    }
    return marked;
}

}  // namespace

QString fillTemplate(const QString& text, TemplateKind kind, const QHash<QString, QString>& english,
                     const QList<LanguageTexts>& languages, QString* error)
{
    static const QRegularExpression placeholder(QStringLiteral("@([A-Za-z0-9_]+)@"));
    QStringList out;
    int lineNumber = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        ++lineNumber;
        const QRegularExpressionMatch match = placeholder.match(line);
        if (!match.hasMatch()) {
            out << line;
            continue;
        }
        const QString id = match.captured(1);
        // Replaces by position and not by pattern, so a value that itself holds "@x@" is put in as
        // plain text.
        const auto fill = [&](const QString& value) {
            QString filled = line;
            return filled.replace(match.capturedStart(), match.capturedLength(), valueFor(kind, value));
        };
        if (!english.contains(id)) {
            *error = QStringLiteral("line %1: no text has the id %2").arg(lineNumber).arg(id);
            return QString();
        }
        out << fill(english.value(id));
        for (const LanguageTexts& language : languages) {
            if (!language.texts.contains(id)) {
                *error = QStringLiteral("line %1: %2 has no translation of %3").arg(lineNumber).arg(language.code, id);
                return QString();
            }
            const QString marked = languageLine(kind, fill(language.texts.value(id)), language.code);
            if (marked.isNull()) {
                *error = QStringLiteral("line %1: no key or element to mark with a language").arg(lineNumber);
                return QString();
            }
            out << marked;
        }
    }
    return out.join(QLatin1Char('\n'));
}

// Only a null translation counts as missing. The loop goes on after one, so the caller learns of
// all the gaps at once.
QHash<QString, QString> translationsOf(const TsFile& file, const QList<SourceText>& texts, QStringList* missing)
{
    QHash<QString, QString> found;
    for (const SourceText& text : texts) {
        const QString translation = file.translation(text.context, text.text, text.comment);
        if (translation.isNull())
            missing->append(QStringLiteral("%1 \"%2\"").arg(text.context, text.text));
        else
            found.insert(text.id, translation);
    }
    return found;
}

}  // namespace klotzfall::docgen
