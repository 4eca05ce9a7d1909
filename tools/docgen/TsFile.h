// A translation file of Qt Linguist (.ts) read straight from its XML, so that the documents and the
// pictures with words can be made from the translations without compiling them first.
#pragma once

#include <QList>
#include <QString>
#include <QTranslator>
#include <optional>

namespace klotzfall::docgen {

struct TsMessage {
    QString context;
    QString source;
    QString comment;  // the disambiguation
    QString translation;
    QString type;           // the translation's type: empty, "unfinished", "vanished" or "obsolete"
    bool finished = false;  // translated, and neither unfinished nor left over from an old source
};

struct TsFile {
    QString language;  // as the file names it: "de_DE"
    QList<TsMessage> messages;

    // The finished translation of a text, or a null string.
    QString translation(const QString& context, const QString& source, const QString& comment) const;
};

// The file's messages, or nothing with the reason in error.
std::optional<TsFile> readTsFile(const QString& path, QString* error);
std::optional<TsFile> parseTs(const QByteArray& xml, QString* error);

// Answers QCoreApplication::translate from a .ts file's finished translations.
class TsTranslator final : public QTranslator {
public:
    explicit TsTranslator(TsFile file) : file_(std::move(file)) {}
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return file_.messages.isEmpty(); }

private:
    TsFile file_;
};

}  // namespace klotzfall::docgen
