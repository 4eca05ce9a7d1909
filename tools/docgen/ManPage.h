// A manual page in troff, made from a help page: its sections become the page's sections, its
// paragraphs, lists and tables the page's, and its keys come from the bindings in force, named as
// the help window names them.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <utility>

#include "shell/windows/HelpKeys.h"

namespace klotzfall::docgen {

struct ManPageWords {
    QString version;  // "1.73"
    QString date;     // "2026-12-18"
    QString summary;  // the line after the name
    QString manual;   // the section's title: "Games"
    // Headings by the page's own part ("name", "synopsis", "author") or by the id of a help
    // section ("description", "keys", "scoring", "files"); other sections keep their own heading.
    QHash<QString, QString> headings;
    QList<shell::HelpKeyRow> keyRows;                 // for <!--keys-->
    QHash<QString, QList<shell::HelpKey>> namedKeys;  // for <!--key:Name-->, by store key
    QHash<QString, QString> choiceLists;              // for <!--choices:Key-->, by the group's store key
    // The program's options after the synopsis: each one's names ("-h, --help") and its words.
    QList<std::pair<QString, QString>> options;
};

// The help page's sections that every manual page has, by id.
inline const QStringList kManSections = {QStringLiteral("description"), QStringLiteral("keys"),
                                         QStringLiteral("scoring"), QStringLiteral("files")};

// Text as troff reads it: backslashes escaped, a no-break space (the French one before a colon too)
// as troff's own. Everything else stays UTF-8, which man reads through preconv, and whatis as it is.
QString troffText(const QString& text);

// The manual page, or a null string with the reason in error: the help page is no well-formed
// XML, holds an element the page cannot show or an unknown placeholder, or lacks one of
// kManSections.
QString manPage(const QByteArray& helpPage, const ManPageWords& words, QString* error);

}  // namespace klotzfall::docgen
