// The installed desktop entry and AppStream file, made from their templates: a line with a
// placeholder @id@ is written with the English text, then once per language with its translation,
// as Key[de]= in a desktop entry and as an element with xml:lang="de" in an AppStream file.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "tools/docgen/TsFile.h"

namespace klotzfall::docgen {

enum class TemplateKind { DesktopEntry, AppStream };

struct LanguageTexts {
    QString code;                   // "de", as the files name a language
    QHash<QString, QString> texts;  // by placeholder id
};

// The filled template, or a null string with the reason in error (a placeholder no text has, a
// line of a desktop entry that is no Key=value, a text one language lacks).
QString fillTemplate(const QString& text, TemplateKind kind, const QHash<QString, QString>& english,
                     const QList<LanguageTexts>& languages, QString* error);

struct SourceText {
    QString id;
    QString context;
    QString text;
    QString comment;
};

// Each text's finished translation in the file by id; the texts that have none go to missing.
QHash<QString, QString> translationsOf(const TsFile& file, const QList<SourceText>& texts, QStringList* missing);

}  // namespace klotzfall::docgen
