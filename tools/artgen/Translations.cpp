/*
 * Reads one translation file into an index from source text to message, then looks up each row of
 * kPictureWords in it. The first problem ends the work, so the caller gets either a word for each
 * row or an empty map with an error, never a part of the words.
 */
#include "tools/artgen/Translations.h"

#include <optional>

#include "tools/artgen/PictureWords.h"
#include "tools/docgen/TsFile.h"

namespace klotzfall::artgen {

LanguageWords readPictureWords(const QString& path)
{
    QString error;
    const std::optional<docgen::TsFile> file = docgen::readTsFile(path, &error);
    if (!file) return {.words = {}, .error = error};

    std::map<QString, const docgen::TsMessage*> found;
    for (const docgen::TsMessage& message : file->messages) {
        if (message.context != QLatin1String(kPictureContext)) continue;
        if (message.type == QLatin1String("vanished") || message.type == QLatin1String("obsolete")) continue;
        // emplace leaves the map alone when the source is already a key, so a second live message
        // for the same source is reported instead of being passed over.
        if (!found.emplace(message.source, &message).second)
            return {.words = {}, .error = QStringLiteral("%1: \"%2\" is translated twice").arg(path, message.source)};
    }

    LanguageWords result;
    for (const PictureWord& word : kPictureWords) {
        const QString source = QString::fromUtf8(word.source);
        const auto it = found.find(source);
        QString why;
        if (it == found.end())
            why = QStringLiteral("has no translation");
        else if (!it->second->type.isEmpty())
            why = QStringLiteral("has a translation marked %1").arg(it->second->type);
        else if (it->second->translation.trimmed().isEmpty())
            why = QStringLiteral("has an empty translation");
        if (!why.isEmpty()) {
            // Drops the words found so far, so that no caller can draw from half a language.
            result.words.clear();
            result.error = QStringLiteral("%1: the %2 text \"%3\" %4")
                               .arg(path, QLatin1String(kPictureContext), QString(source).replace('\n', "\\n"), why);
            return result;
        }
        result.words.emplace(word.picture, it->second->translation);
    }
    return result;
}

}  // namespace klotzfall::artgen
