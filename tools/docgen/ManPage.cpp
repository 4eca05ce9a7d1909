/*
 * Builds a troff manual page in one pass. The title, summary and options come first, from the
 * words the caller gives; then the XML help page is streamed and its headings, paragraphs, lists
 * and tables are turned into macros. Running text gathers in a buffer that the end of a paragraph,
 * list item or cell writes out. Comments in the help page mark where key names, key tables and
 * choice lists go in. An unknown element, an unknown name in such a comment, broken XML or an
 * absent required section gives an error and a null string.
 */
#include "tools/docgen/ManPage.h"

#include <QSet>
#include <QStringList>
#include <QXmlStreamReader>

namespace klotzfall::docgen {

using namespace shell;

namespace {

// A line of running text: one space between words, and never a control line.
QString textLine(const QString& text)
{
    // troff reads a line that starts with a dot or an apostrophe as a request; the zero-width \&
    // in front makes it text, so ".ts files" becomes "\&.ts files". Callers escape with troffText
    // first, because simplified would turn a no-break space into a plain one.
    QString line = text.simplified();
    if (line.startsWith(QLatin1Char('.')) || line.startsWith(QLatin1Char('\''))) line.prepend(QStringLiteral("\\&"));
    return line;
}

QString macroArgument(const QString& text)
{
    // A bare quote would end the argument early. troffText has to run first, or it would escape
    // the backslash of \(dq as well.
    return QLatin1Char('"') + troffText(text).replace(QLatin1Char('"'), QStringLiteral("\\(dq")) + QLatin1Char('"');
}

// A list entry's tag: the keys in bold, the words between them in roman.
QString keyTag(const HelpKeyRow& row)
{
    struct Run {
        bool bold;
        QString text;
    };
    // Neighbouring runs always differ in weight, since add skips empty text and joins text of the
    // same weight. The .BR macro relies on this, as it switches font with each argument.
    QList<Run> runs;
    const auto add = [&runs](bool bold, const QString& text) {
        if (text.isEmpty()) return;
        if (!runs.isEmpty() && runs.last().bold == bold)
            runs.last().text += text;
        else
            runs.append({bold, text});
    };
    // An arrow's words stand around its name, where the translation puts them: "Left arrow".
    const QString pattern = arrowKeyPattern();
    const qsizetype at = pattern.indexOf(QLatin1String("%1"));
    // With the pattern "%1 arrow", modifiers "Ctrl+" and name "Left", the bold parts join into
    // "Ctrl+Left" and " arrow" follows in roman, which gives .BR "Ctrl+Left" " arrow". If the
    // pattern has no %1, the name stands without words around it.
    const auto addKey = [&](const HelpKey& key) {
        if (key.arrow) add(true, key.modifiers);
        if (key.arrow && at >= 0) add(false, pattern.left(at));
        add(true, key.name);
        if (key.arrow && at >= 0) add(false, pattern.mid(at + 2));
    };
    for (qsizetype g = 0; g < row.groups.size(); ++g) {
        if (g > 0) add(false, groupSeparator());
        const HelpKeyGroup& group = row.groups[g];
        // An action with no key yet is listed as the help window lists it, with where to give it one.
        if (group.keys.isEmpty()) add(false, helpKeyText(group.keys));
        for (qsizetype k = 0; k < group.keys.size(); ++k) {
            if (k > 0) add(false, keyAlternative());
            addKey(group.keys[k]);
        }
        if (group.held) add(false, heldText());
    }
    if (!row.button.isEmpty()) add(false, buttonAlternative(row.button));
    if (runs.isEmpty()) return QString();
    if (runs.size() == 1 && runs.first().bold) return QStringLiteral(".B ") + macroArgument(runs.first().text);
    QStringList arguments;
    // .BR starts in bold; a tag that starts with words gets an empty bold run first.
    if (!runs.first().bold) arguments << QStringLiteral("\"\"");
    for (const Run& run : runs) arguments << macroArgument(run.text);
    return QStringLiteral(".BR ") + arguments.join(QLatin1Char(' '));
}

}  // namespace

// Works character by character, so the backslashes it adds are not escaped again. Run it once on a
// text and before adding any font escapes, since a second run would print those as plain
// characters.
QString troffText(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        if (c == u'\\')
            out += QStringLiteral("\\e");
        else if (c == QChar(0xA0) || c == QChar(0x202F))
            out += QStringLiteral("\\~");
        else
            out += c;
    }
    return out;
}

QString manPage(const QByteArray& helpPage, const ManPageWords& words, QString* error)
{
    const auto heading = [&words](const QString& id) { return troffText(words.headings.value(id)); };
    QStringList out;
    out << QStringLiteral(".TH KLOTZFALL 6 %1 %2 %3")
               .arg(macroArgument(words.date), macroArgument(QStringLiteral("Klotzfall ") + words.version),
                    macroArgument(words.manual));
    // troff's hyphenation is English; it would break the other languages' words and the file's name.
    out << QStringLiteral(".nh");
    out << QStringLiteral(".SH ") + heading(QStringLiteral("name"))
        << QStringLiteral("klotzfall \\- ") + troffText(words.summary);
    out << QStringLiteral(".SH ") + heading(QStringLiteral("synopsis")) << QStringLiteral(".B klotzfall");
    // Without options, both the bracket in the synopsis and the options section are left out. Each
    // option is a .TP entry, whose next line is the tag and the one after it the text; \- keeps
    // the hyphens as plain minus signs that can be copied into a shell.
    if (!words.options.isEmpty()) {
        out << QStringLiteral("[\\fI") + heading(QStringLiteral("option")) + QStringLiteral("\\fR]");
        out << QStringLiteral(".SH ") + heading(QStringLiteral("options"));
        for (const auto& [names, text] : words.options)
            out << QStringLiteral(".TP")
                << QStringLiteral(".B \"") + troffText(names).replace(QLatin1Char('-'), QStringLiteral("\\-")) +
                       QLatin1Char('"')
                << textLine(troffText(text));
    }

    QXmlStreamReader reader(helpPage);
    QSet<QString> sections;
    QString text, sectionId;
    // The fonts now open, innermost last. Bold inside italic has to go back to italic, so the end
    // of an element selects the font below it on the stack, or roman when none is left.
    QList<QChar> fonts;
    QStringList cells;
    // fresh is true right after a section heading, where .SH has already begun a paragraph and a
    // .PP would be superfluous. headerRow turns true as soon as one cell of the row is a header
    // cell.
    bool inBody = false, fresh = false, headerRow = false;
    const auto fail = [&](const QString& reason) {
        *error = QStringLiteral("line %1: %2").arg(reader.lineNumber()).arg(reason);
        return QString();
    };
    const auto currentFont = [&fonts] { return fonts.isEmpty() ? QChar(u'R') : fonts.last(); };
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QString name = reader.name().toString();
            if (name == QLatin1String("body")) inBody = true;
            // These elements only wrap others, so they write nothing themselves; text inside them
            // still reaches the buffer.
            if (!inBody || name == QLatin1String("body") || name == QLatin1String("ul") ||
                name == QLatin1String("table") || name == QLatin1String("a") || name == QLatin1String("span"))
                break;
            if (name == QLatin1String("h2")) {
                // The page's title: the manual page has its name already.
                reader.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (name == QLatin1String("h3")) {
                sectionId = reader.attributes().value(QLatin1String("id")).toString();
                text.clear();
            } else if (name == QLatin1String("p")) {
                if (!fresh) out << QStringLiteral(".PP");
                fresh = false;
                text.clear();
            } else if (name == QLatin1String("li")) {
                out << QStringLiteral(".IP \\(bu 2");
                fresh = false;
                text.clear();
            } else if (name == QLatin1String("tr")) {
                cells.clear();
                headerRow = false;
            } else if (name == QLatin1String("td") || name == QLatin1String("th")) {
                headerRow = headerRow || name == QLatin1String("th");
                text.clear();
            } else if (name == QLatin1String("b") || name == QLatin1String("strong")) {
                fonts << QChar(u'B');
                text += QStringLiteral("\\fB");
            } else if (name == QLatin1String("i") || name == QLatin1String("em") || name == QLatin1String("code")) {
                fonts << QChar(u'I');
                text += QStringLiteral("\\fI");
            } else {
                // Stops here instead of dropping the element, so new markup in the help page needs
                // a form in this chain, and one at the end elements if it closes a block.
                return fail(QStringLiteral("<%1> has no form on a manual page").arg(name));
            }
            break;
        }
        case QXmlStreamReader::EndElement: {
            const auto name = reader.name();
            if (!inBody) break;
            if (name == QLatin1String("h3")) {
                const QString own = text.simplified();
                // A section listed in kManSections takes its heading from the caller's words; any
                // other keeps the help page's own, in capitals. The id is noted either way for the
                // check after the loop.
                const bool known = kManSections.contains(sectionId);
                out << QStringLiteral(".SH ") + (known ? heading(sectionId) : own.toUpper());
                sections.insert(sectionId);
                fresh = true;
            } else if (name == QLatin1String("p") || name == QLatin1String("li")) {
                if (const QString line = textLine(text); !line.isEmpty()) out << line;
                text.clear();
            } else if (name == QLatin1String("td") || name == QLatin1String("th")) {
                cells << text.simplified();
                text.clear();
            } else if (name == QLatin1String("tr") && !cells.isEmpty()) {
                // The first cell becomes the tag and the others its text: cells A, B and C give
                // the tag "A" and the line "B C".
                const QString rest = cells.mid(1).join(QLatin1Char(' '));
                out << QStringLiteral(".TP");
                if (headerRow) {
                    out << textLine(QStringLiteral("\\fI") + cells.first() + QStringLiteral("\\fR"))
                        << textLine(QStringLiteral("\\fI") + rest + QStringLiteral("\\fR"));
                } else {
                    out << textLine(cells.first()) << textLine(rest);
                }
                fresh = false;
            } else if (name == QLatin1String("b") || name == QLatin1String("strong") || name == QLatin1String("i") ||
                       name == QLatin1String("em") || name == QLatin1String("code")) {
                // The reader rejects tags that do not match, so the font pushed at the start
                // element is still on the stack here.
                fonts.removeLast();
                text += QStringLiteral("\\f") + currentFont();
            } else if (name == QLatin1String("body")) {
                inBody = false;
            }
            break;
        }
        case QXmlStreamReader::Characters:
            if (inBody) text += troffText(reader.text().toString());
            break;
        case QXmlStreamReader::Comment: {
            if (!inBody) break;
            const QString comment = reader.text().toString().trimmed();
            if (comment == QLatin1String("keys")) {
                for (const HelpKeyRow& row : words.keyRows)
                    if (const QString tag = keyTag(row); !tag.isEmpty())
                        out << QStringLiteral(".TP") << tag << textLine(troffText(row.text));
                fresh = false;
            } else if (comment.startsWith(QLatin1String("key:"))) {
                const QString storeKey = comment.mid(4);
                // The part after "key:" has to be a known name, so a misspelt one stops the run
                // instead of leaving a gap in the sentence.
                if (!words.namedKeys.contains(storeKey))
                    return fail(QStringLiteral("<!--%1--> names no binding").arg(comment));
                QStringList names;
                // Each name goes back to the surrounding font, so the words that join two names
                // are not bold unless the text around them is.
                for (const HelpKey& key : words.namedKeys.value(storeKey))
                    names << QStringLiteral("\\fB") + troffText(key.name) + QStringLiteral("\\f") + currentFont();
                text += names.join(troffText(keyAlternative()));
            } else if (comment.startsWith(QLatin1String("choices:"))) {
                const QString storeKey = comment.mid(8);
                if (!words.choiceLists.contains(storeKey))
                    return fail(QStringLiteral("<!--%1--> names no choice group").arg(comment));
                text += troffText(words.choiceLists.value(storeKey));
            }
            break;
        }
        default: break;
        }
    }
    // An XML error also makes atEnd true and so ends the loop; only this check tells it from a
    // page read to its end.
    if (reader.hasError()) return fail(reader.errorString());
    for (const QString& id : kManSections)
        if (!sections.contains(id)) {
            *error = QStringLiteral("the help page has no section <h3 id=\"%1\">").arg(id);
            return QString();
        }
    out << QStringLiteral(".SH ") + heading(QStringLiteral("author")) << QStringLiteral("Orvane Games.");
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace klotzfall::docgen
