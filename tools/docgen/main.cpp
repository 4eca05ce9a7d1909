// Writes the installed documents from their sources at build time:
//   klotzfall_docgen desktop TEMPLATE OUTPUT [CODE=TS-FILE ...]
//     the desktop entry (TEMPLATE ends in .desktop.in) or the AppStream file (.xml.in), with the
//     texts of resources/desktop/DesktopTexts.h in English and in each language
//   klotzfall_docgen man HELP-PAGE OUTPUT VERSION DATE [CODE=TS-FILE]
//     the manual page of the help page's language
// A text of the documents' own contexts without a finished translation fails the run, so that no
// language ships half translated.
#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QSaveFile>
#include <QTextStream>

#include "resources/desktop/DesktopTexts.h"
#include "resources/help/ManPageTexts.h"
#include "shell/input/KeyBindings.h"
#include "shell/platform/CommandLineOptions.h"
#include "tools/docgen/DesktopFiles.h"
#include "tools/docgen/ManPage.h"
#include "tools/docgen/TsFile.h"

using namespace klotzfall;
using namespace klotzfall::docgen;

namespace {

// Returns the exit code, so that callers can report and leave in one statement.
int failure(const QString& message)
{
    QTextStream(stderr) << "klotzfall_docgen: " << message << '\n';
    return 1;
}

// An empty file gives an empty array, not nullopt; only a failed open counts as an error.
std::optional<QByteArray> fileBytes(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return std::nullopt;
    }
    return file.readAll();
}

bool writeFile(const QString& path, const QString& text, QString* error)
{
    // QSaveFile writes to a temporary file and replaces the target in commit(), so a failed run
    // leaves an earlier output untouched. The chain stops at the first failure, so a
    // short-circuited commit() never publishes a partial text.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    return true;
}

// Works for any table whose rows have an id and a source with text and comment. The context is the
// same for the whole table and must match the one in the .ts file, or no lookup succeeds.
template <typename Rows>
QList<SourceText> sourceTexts(const Rows& rows, const char* context)
{
    QList<SourceText> texts;
    for (const auto& row : rows)
        texts.append({QString::fromUtf8(row.id), QString::fromUtf8(context), QString::fromUtf8(row.source.text),
                      QString::fromUtf8(row.source.comment)});
    return texts;
}

// Keyed by id, so ids must be unique within a table: a repeated one would keep only its last text.
QHash<QString, QString> englishOf(const QList<SourceText>& texts)
{
    QHash<QString, QString> english;
    for (const SourceText& text : texts) english.insert(text.id, text.text);
    return english;
}

// The code is what stood before the equals sign. It labels the language in messages and in the
// filled template, and picks Qt's own translation file for the manual page.
struct LanguageFile {
    QString code;
    TsFile file;
};

// "de=translations/klotzfall_de.ts"
std::optional<LanguageFile> languageFile(const QString& argument, QString* error)
{
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    // Rejects a missing sign (-1) and an empty code (0) alike. Only the first sign splits, so
    // "de=a=b.ts" gives the code "de" and the path "a=b.ts".
    if (equals <= 0) {
        *error = argument + QStringLiteral(": not CODE=TS-FILE");
        return std::nullopt;
    }
    std::optional<TsFile> file = readTsFile(argument.mid(equals + 1), error);
    if (!file) return std::nullopt;
    return LanguageFile{argument.left(equals), *file};
}

// The texts of one language, or a message naming every text it lacks.
std::optional<QHash<QString, QString>> finishedTexts(const LanguageFile& language, const QList<SourceText>& texts,
                                                     QString* error)
{
    QStringList missing;
    QHash<QString, QString> found = translationsOf(language.file, texts, &missing);
    if (!missing.isEmpty()) {
        *error = QStringLiteral("%1 has no finished translation of %2")
                     .arg(language.code, missing.join(QStringLiteral(", ")));
        return std::nullopt;
    }
    return found;
}

// Loads and checks every language before the template is read, and writes only as the last step,
// so any failure returns before the output is touched.
int writeDesktopFile(const QStringList& arguments)
{
    if (arguments.size() < 2) return failure(QStringLiteral("desktop TEMPLATE OUTPUT [CODE=TS-FILE ...]"));
    const QString templatePath = arguments[0];
    // Any other ending is taken as a desktop entry, without an error.
    const TemplateKind kind =
        templatePath.endsWith(QLatin1String(".xml.in")) ? TemplateKind::AppStream : TemplateKind::DesktopEntry;
    const QList<SourceText> texts = sourceTexts(desktop::kDesktopTexts, "Desktop");
    QString error;
    QList<LanguageTexts> languages;
    for (const QString& argument : arguments.mid(2)) {
        const std::optional<LanguageFile> language = languageFile(argument, &error);
        if (!language) return failure(error);
        const std::optional<QHash<QString, QString>> found = finishedTexts(*language, texts, &error);
        if (!found) return failure(error);
        languages.append({language->code, *found});
    }
    const std::optional<QByteArray> templateText = fileBytes(templatePath, &error);
    if (!templateText) return failure(error);
    const QString filled = fillTemplate(QString::fromUtf8(*templateText), kind, englishOf(texts), languages, &error);
    // A null string means failure, with the reason in error; an empty but non-null one would pass
    // and be written.
    if (filled.isNull()) return failure(templatePath + QStringLiteral(": ") + error);
    return writeFile(arguments[1], filled, &error) ? 0 : failure(error);
}

// Settles the language first, then gathers the words, keys and options, and finally renders the
// page. The order matters because the texts are translated as they are gathered.
int writeManPage(const QStringList& arguments)
{
    if (arguments.size() < 4 || arguments.size() > 5)
        return failure(QStringLiteral("man HELP-PAGE OUTPUT VERSION DATE [CODE=TS-FILE]"));
    const QList<SourceText> texts = sourceTexts(manpage::kManTexts, "Man page");
    // English stands when no language is given; otherwise the finished translations replace the
    // whole table, so the two are never mixed.
    QHash<QString, QString> words = englishOf(texts);
    QString error;
    // Declared outside the branch because Qt keeps only a pointer to an installed translator: it
    // has to live until the last text below has been translated.
    std::optional<TsTranslator> translator;
    if (arguments.size() == 5) {
        const std::optional<LanguageFile> language = languageFile(arguments[4], &error);
        if (!language) return failure(error);
        const std::optional<QHash<QString, QString>> found = finishedTexts(*language, texts, &error);
        if (!found) return failure(error);
        words = *found;
        // The help page's words for the keys are the program's own translations, in other
        // contexts of the same file; Qt's own names the keys themselves ("Space").
        translator.emplace(language->file);
        QCoreApplication::installTranslator(&*translator);
        // Owned by the application object, so it outlives this function. Qt asks the translator
        // installed last first, so this one comes before the .ts file's. For the code "de" it
        // loads "qtbase_de"; if that cannot be loaded, the run goes on without it.
        auto* qtNames = new QTranslator(qApp);
        if (qtNames->load(QStringLiteral("qtbase_") + language->code,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qtNames);
    }
    const std::optional<QByteArray> page = fileBytes(arguments[0], &error);
    if (!page) return failure(error);

    ManPageWords manWords;
    manWords.version = arguments[2];
    manWords.date = arguments[3];
    manWords.summary = words.value(QStringLiteral("summary"));
    manWords.manual = words.value(QStringLiteral("manual"));
    // The whole table is handed over, so it also holds the ids "summary" and "manual" besides the
    // headings proper.
    manWords.headings = words;
    // One set of bindings feeds both the rows of the key table and the keys named in running text,
    // so the two agree on the page.
    const shell::KeyBindings keys;
    manWords.keyRows = shell::helpKeyRows(keys);
    // The store key is passed with its length, so it need not end in a null character. It becomes
    // the name by which a placeholder in the help page finds its keys.
    for (const control::Binding& binding : control::kBindings)
        manWords.namedKeys.insert(QString::fromUtf8(binding.storeKey.data(), qsizetype(binding.storeKey.size())),
                                  shell::helpKeys(keys, binding));
    for (const control::ChoiceMenu& menu : control::kChoiceMenus)
        manWords.choiceLists.insert(
            QString::fromUtf8(menu.group->storeKey.data(), qsizetype(menu.group->storeKey.size())),
            shell::choiceList(menu));
    // Both names go into one arg() call, which fills the places in a single pass, giving for
    // example "-h, --help". The help text is looked up by pointer alone, so it must be
    // null-terminated.
    for (const shell::CommandLineOptionRow& row : shell::kCommandLineOptions)
        manWords.options.append({QStringLiteral("-%1, --%2")
                                     .arg(QLatin1String(row.shortName.data(), qsizetype(row.shortName.size())),
                                          QLatin1String(row.longName.data(), qsizetype(row.longName.size()))),
                                 QCoreApplication::translate("CommandLine", row.helpText.data())});
    // The switch lines are worked in before the page is parsed, on text, hence the way from UTF-8
    // and back.
    const QString text = manPage(shell::withSwitchHelpLines(QString::fromUtf8(*page)).toUtf8(), manWords, &error);
    if (text.isNull()) return failure(arguments[0] + QStringLiteral(": ") + error);
    return writeFile(arguments[1], text, &error) ? 0 : failure(error);
}

}  // namespace

// The application object must exist first, since the arguments are read through it and the
// translators are installed on it. Taking the command off the list leaves each writer its own
// operands from index 0. Without arguments the command is empty, matches neither name and ends in
// the usage message with exit code 1.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    const QString command = arguments.isEmpty() ? QString() : arguments.takeFirst();
    if (command == QLatin1String("desktop")) return writeDesktopFile(arguments);
    if (command == QLatin1String("man")) return writeManPage(arguments);
    return failure(QStringLiteral("desktop|man ..."));
}
