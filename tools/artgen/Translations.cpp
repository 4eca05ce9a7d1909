#include "tools/artgen/Translations.h"

#include <QFile>
#include <QXmlStreamReader>

#include <utility>

#include "tools/artgen/PictureWords.h"

namespace klotzfall::artgen {

namespace {

struct Message {
    QString source;
    QString translation;
    QString type;  // the translation's type attribute: empty when finished
};

// Reads one <context>; the messages of the Picture context go into found.
QString readContext(QXmlStreamReader& xml, std::map<QString, Message>& found)
{
    QString name;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("name")) {
            name = xml.readElementText();
        } else if (xml.name() == QLatin1String("message") && name == QLatin1String(kPictureContext)) {
            Message m;
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    m.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    m.type = xml.attributes().value(QLatin1String("type")).toString();
                    m.translation = xml.readElementText();
                } else {
                    xml.skipCurrentElement();
                }
            }
            if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete")) continue;
            if (found.contains(m.source)) return QStringLiteral("\"%1\" is translated twice").arg(m.source);
            found.emplace(m.source, std::move(m));
        } else {
            xml.skipCurrentElement();
        }
    }
    return {};
}

}  // namespace

LanguageWords readPictureWords(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {.words = {}, .error = QStringLiteral("cannot read %1").arg(path)};
    QXmlStreamReader xml(&file);
    std::map<QString, Message> found;
    QString problem;
    if (xml.readNextStartElement() && xml.name() == QLatin1String("TS")) {
        while (problem.isEmpty() && xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("context"))
                problem = readContext(xml, found);
            else
                xml.skipCurrentElement();
        }
    } else if (!xml.hasError()) {
        problem = QStringLiteral("it is not a Qt Linguist file (no <TS> element)");
    }
    if (xml.hasError()) problem = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    if (!problem.isEmpty()) return {.words = {}, .error = QStringLiteral("%1: %2").arg(path, problem)};

    LanguageWords result;
    for (const PictureWord& word : kPictureWords) {
        const QString source = QString::fromUtf8(word.source);
        const auto it = found.find(source);
        QString why;
        if (it == found.end())
            why = QStringLiteral("has no translation");
        else if (!it->second.type.isEmpty())
            why = QStringLiteral("has a translation marked %1").arg(it->second.type);
        else if (it->second.translation.trimmed().isEmpty())
            why = QStringLiteral("has an empty translation");
        if (!why.isEmpty()) {
            result.words.clear();
            result.error = QStringLiteral("%1: the %2 text \"%3\" %4")
                               .arg(path, QLatin1String(kPictureContext), QString(source).replace('\n', "\\n"), why);
            return result;
        }
        result.words.emplace(word.picture, it->second.translation);
    }
    return result;
}

}  // namespace klotzfall::artgen
