/*
 * Reads Qt Linguist XML into a flat list of messages and answers lookups from it. The reader adds
 * the path to what the parser reports, and the parser makes one forward pass, giving each message
 * the context named before it. A message counts as finished only with a non-empty translation and
 * no type, and lookups pass over the others. The translator class puts the same lookup behind Qt's
 * own interface, so an installed file answers ordinary translate calls.
 */
#include "tools/docgen/TsFile.h"

#include <QFile>
#include <QXmlStreamReader>

namespace klotzfall::docgen {

// Context, source and comment must all match, as the same source may occur under several contexts
// or comments. The first finished match wins.
QString TsFile::translation(const QString& context, const QString& source, const QString& comment) const
{
    for (const TsMessage& message : messages)
        if (message.finished && message.context == context && message.source == source && message.comment == comment)
            return message.translation;
    return QString();
}

std::optional<TsFile> parseTs(const QByteArray& xml, QString* error)
{
    TsFile file;
    QXmlStreamReader reader(xml);
    QString context;
    bool sawTs = false;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) continue;
        const auto name = reader.name();
        if (name == QLatin1String("TS")) {
            sawTs = true;
            file.language = reader.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            // Stays in force for the messages that follow, until the next name element replaces
            // it.
            context = reader.readElementText();
        } else if (name == QLatin1String("message")) {
            TsMessage message;
            message.context = context;
            const bool plural = reader.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            while (reader.readNextStartElement()) {
                const auto part = reader.name();
                if (part == QLatin1String("source")) {
                    message.source = reader.readElementText();
                } else if (part == QLatin1String("comment")) {
                    message.comment = reader.readElementText();
                } else if (part == QLatin1String("translation")) {
                    // unfinished, vanished and obsolete all mean: not to be shown.
                    message.type = reader.attributes().value(QLatin1String("type")).toString();
                    if (plural) {
                        // The first form stands for the whole: the documents have no counts.
                        while (reader.readNextStartElement()) {
                            // Every form is read, even once one is kept, since reading is what
                            // moves the reader past it. An empty form gives way to the next: ""
                            // then "Zeilen" keeps "Zeilen".
                            const QString form = reader.readElementText();
                            if (message.translation.isEmpty()) message.translation = form;
                        }
                    } else {
                        message.translation = reader.readElementText();
                    }
                    message.finished = message.type.isEmpty() && !message.translation.isEmpty();
                } else {
                    // Skips the whole subtree, so that the loop stays among the message's direct
                    // children.
                    reader.skipCurrentElement();
                }
            }
            file.messages.append(message);
        }
    }
    // The loop also ends on malformed XML, so messages gathered up to there are dropped here.
    // Empty input fails here too, before the check for TS.
    if (reader.hasError()) {
        *error = QStringLiteral("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString());
        return std::nullopt;
    }
    if (!sawTs) {
        *error = QStringLiteral("no <TS> element");
        return std::nullopt;
    }
    return file;
}

std::optional<TsFile> readTsFile(const QString& path, QString* error)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: cannot read it (%2)").arg(path, in.errorString());
        return std::nullopt;
    }
    std::optional<TsFile> file = parseTs(in.readAll(), error);
    if (!file) *error = path + QStringLiteral(": ") + *error;
    return file;
}

// The count is ignored, as one form is kept per message. A null result lets Qt go on to the next
// installed translator and finally to the source text.
QString TsTranslator::translate(const char* context, const char* sourceText, const char* disambiguation, int) const
{
    return file_.translation(QString::fromUtf8(context), QString::fromUtf8(sourceText),
                             QString::fromUtf8(disambiguation ? disambiguation : ""));
}

}  // namespace klotzfall::docgen
