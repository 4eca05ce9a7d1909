// The game in another language: every text the windows show goes through the translator, the
// compiled-in translations are found and keep each menu's mnemonics apart, and a missing or
// damaged translation leaves the game in English with a warning.
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "catalogue/MenuCommands.h"
#include "control/Bindings.h"
#include "settings/SettingsStore.h"
#include "shell/input/KeyBindings.h"
#include "shell/platform/Language.h"
#include "shell/windows/AboutDialog.h"
#include "shell/windows/ControlsDialog.h"
#include "shell/windows/GameOverDialog.h"
#include "shell/windows/HelpKeys.h"
#include "shell/windows/HelpWindow.h"
#include "shell/windows/LicenceWindow.h"
#include "shell/windows/MakerPage.h"
#include "shell/windows/ScoresDialog.h"
#include "shell/windows/TableText.h"

using namespace klotzfall::control;
using klotzfall::settings::SettingsStore;

namespace {

// Takes every translator out of the application again, whoever installed it.
void removeTranslators()
{
    for (QTranslator* translator : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// Wraps every text of the game's own contexts in marks, so that a text shown without them has
// not been through the translator.
class MarkingTranslator final : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        static const std::set<QByteArray> kOurs = {"Menu",           "Bindings",          "AboutDialog",
                                                   "ControlsDialog", "GameOverDialog",    "HelpWindow",
                                                   "ScoresDialog",   "ViewAccessibility", "LicenceWindow"};
        if (kOurs.count(QByteArray(context)) == 0) return QString();
        return QStringLiteral("[[") + QString::fromUtf8(source) + QStringLiteral("]]");
    }
};

// The whole text is one translation, whatever was put into it.
bool marked(const QString& text)
{
    return text.startsWith(QStringLiteral("[[")) && text.endsWith(QStringLiteral("]]"));
}

// The texts a player reads in a box: its title, its labels and its buttons, empty ones left out.
QStringList shownTexts(const QWidget& box)
{
    QStringList texts{box.windowTitle()};
    for (const QLabel* label : box.findChildren<QLabel*>())
        if (!label->text().isEmpty()) texts << label->text();
    for (const QPushButton* button : box.findChildren<QPushButton*>()) texts << button->text();
    return texts;
}

// As plain strings, so that a failure names them readably.
std::vector<std::string> unmarked(const QStringList& texts)
{
    std::vector<std::string> found;
    for (const QString& text : texts)
        if (!marked(text)) found.push_back(text.toStdString());
    return found;
}

// The menu bar's titles and every item of every menu and submenu, the key after a tab left off.
void collectMenuTexts(const QList<QAction*>& actions, QStringList& texts)
{
    for (const QAction* action : actions) {
        // The fitted size is named only once it is offered.
        if (action->isSeparator() || !action->isVisible()) continue;
        texts << action->text().section(u'\t', 0, 0);
        if (action->menu() != nullptr) collectMenuTexts(action->menu()->actions(), texts);
    }
}

class MarkedTextsTest : public ShellTest {
protected:
    void SetUp() override
    {
        marking_ = new MarkingTranslator(qApp);
        QCoreApplication::installTranslator(marking_);
        ShellTest::SetUp();
    }
    void TearDown() override
    {
        ShellTest::TearDown();
        removeTranslators();
    }
    MarkingTranslator* marking_ = nullptr;
};

TEST_F(MarkedTextsTest, EveryMenuTextGoesThroughTheTranslator)
{
    QStringList texts;
    collectMenuTexts(mainWindow().menuBar()->actions(), texts);
    EXPECT_GT(texts.size(), qsizetype(kTilesetItems.size() + kFileItems.size()));
    EXPECT_EQ(unmarked(texts), std::vector<std::string>());
}

TEST_F(MarkedTextsTest, EveryTextOfTheBoxesGoesThroughTheTranslator)
{
    for (const BestScore best : {BestScore::NotBest, BestScore::Stored, BestScore::Pending, BestScore::NotSaved}) {
        GameOverDialog box(120, best, nullptr);
        EXPECT_EQ(unmarked(shownTexts(box)), std::vector<std::string>()) << int(best);
        EXPECT_TRUE(marked(box.accessibleDescription())) << int(best);
    }
    {
        AboutDialog box(nullptr);
        // The address is the maker's, in no language.
        EXPECT_EQ(unmarked(shownTexts(box)), std::vector<std::string>{makerPageShownAddress().toStdString()});
    }
    {
        // The licence's own text is in no language; the note that stands in for a missing file is.
        LicenceWindow box(QStringList{}, nullptr);
        EXPECT_TRUE(marked(box.windowTitle()));
        EXPECT_TRUE(marked(box.textView()->toPlainText()));
    }
    {
        SettingsStore store;
        ScoresDialog box(store, store, std::nullopt, nullptr);
        QStringList texts{box.windowTitle(), box.findChild<QTableWidget*>()->accessibleName(),
                          ScoresDialog::clearQuestion(), ScoresDialog::clearDetail()};
        const QTableWidget* table = box.findChild<QTableWidget*>();
        for (int c = 0; c < table->columnCount(); ++c) texts << table->horizontalHeaderItem(c)->text();
        // Close is Qt's own button; Clear is the game's.
        const auto* buttons = box.findChild<QDialogButtonBox*>();
        for (QAbstractButton* button : buttons->buttons())
            if (buttons->buttonRole(button) == QDialogButtonBox::ResetRole) texts << button->text();
        EXPECT_EQ(texts.size(), 5 + table->columnCount());
        EXPECT_EQ(unmarked(texts), std::vector<std::string>());
    }
    {
        ControlsDialog box(KeyBindings(), nullptr);
        // The headers and the actions' names; the keys and buttons are named by Qt and the pad.
        const auto* grid = box.findChild<QGridLayout*>();
        QStringList texts{box.windowTitle()};
        for (int row = 0; row < grid->rowCount(); ++row)
            texts << qobject_cast<QLabel*>(grid->itemAtPosition(row, 0)->widget())->text();
        for (int column = 1; column < grid->columnCount(); ++column)
            texts << qobject_cast<QLabel*>(grid->itemAtPosition(0, column)->widget())->text();
        texts << box.findChild<QLabel*>(QStringLiteral("stick"))->text();
        // A field waiting for a key or a button, told whole to a screen reader (the marks make it
        // longer than the field); a key with Alt refused, and another's key offered to swap.
        KeyField* pad = box.padField(kBindings.front());
        QTest::mouseClick(pad, Qt::LeftButton);
        texts << pad->accessibleName();
        KeyField* field = box.keyField(kBindings.front());
        QTest::mouseClick(field, Qt::LeftButton);
        texts << field->accessibleName();
        QTest::keyClick(field, Qt::Key_A, Qt::AltModifier);
        texts << box.refusal();
        QTest::keyClick(field, Qt::Key_Space);
        texts << box.refusal() << box.swapButton()->text() << box.keepButton()->text();
        EXPECT_EQ(unmarked(texts), std::vector<std::string>());
    }
    {
        const KeyBindings keys;
        HelpWindow help(keys, nullptr);
        EXPECT_TRUE(marked(help.windowTitle()));
        // The rows of the page's list of keys, which end in an action's words: those, and the words
        // between its keys, are the translator's; the keys are named by Qt.
        const QRegularExpression row(QStringLiteral("<tr><td>(.*)</td><td>(\\[\\[.*)</td></tr>"));
        const QRegularExpression innermostMark(QStringLiteral("\\[\\[[^\\[\\]]*\\]\\]"));
        const QString page = helpPage(keys);
        int rows = 0;
        for (auto match = row.globalMatch(page); match.hasNext(); ++rows) {
            const QRegularExpressionMatch m = match.next();
            QString rest = m.captured(1);
            while (rest.contains(innermostMark)) rest.replace(innermostMark, QStringLiteral("#"));
            for (const char* word : {" arrow", " or ", "(hold)", ", or"})
                EXPECT_FALSE(rest.contains(QLatin1String(word))) << m.captured(0).toStdString();
        }
        std::set<std::string_view> actions;
        for (const Binding& binding : kBindings) actions.insert(binding.helpText);
        EXPECT_EQ(rows, int(actions.size())) << page.toStdString();
    }
}

TEST(KeyRefusalTest, RefusalsGoThroughTheTranslator)
{
    auto* marking = new MarkingTranslator(qApp);
    QCoreApplication::installTranslator(marking);
    for (const QKeySequence& key : {QKeySequence(), QKeySequence(Qt::ALT | Qt::Key_A), QKeySequence(Qt::Key_Escape)})
        EXPECT_TRUE(marked(keyRefusal(key))) << key.toString().toStdString();
    removeTranslators();
}

// Each language's main window, made after its translation was installed.
class LanguageWindowTest : public ShellTest, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override
    {
        const QString language = QString::fromStdString(GetParam());
        ASSERT_EQ(installTranslations(language), language != QLatin1String("en"));
        ShellTest::SetUp();
    }
    void TearDown() override
    {
        ShellTest::TearDown();
        removeTranslators();
    }
};

// The letter after a lone ampersand, in lower case; none for a text without one.
QChar mnemonicOf(const QString& text)
{
    const QString plain = QString(text).replace(QStringLiteral("&&"), QString());
    const qsizetype at = plain.indexOf(u'&');
    return at >= 0 && at + 1 < plain.size() ? plain.at(at + 1).toLower() : QChar();
}

void expectMnemonicsApart(const QList<QAction*>& actions, const QString& where)
{
    std::map<QChar, QString> taken;
    for (const QAction* action : actions) {
        const QString text = action->text().section(u'\t', 0, 0);
        // The fitted size has its text once it is offered.
        if (text.isEmpty() && !action->isVisible()) continue;
        EXPECT_FALSE(mnemonicOf(text).isNull()) << where.toStdString() << ": " << text.toStdString() << " has none";
        if (const QChar letter = mnemonicOf(text); !letter.isNull()) {
            const auto [held, fresh] = taken.emplace(letter, text);
            EXPECT_TRUE(fresh) << where.toStdString() << ": " << text.toStdString() << " and "
                               << held->second.toStdString() << " share Alt+" << QString(letter).toStdString();
        }
        if (action->menu() != nullptr) expectMnemonicsApart(action->menu()->actions(), text);
    }
}

TEST_P(LanguageWindowTest, EveryMenuItemHasAMnemonicNoOtherOfItsMenuHas)
{
    expectMnemonicsApart(mainWindow().menuBar()->actions(), QStringLiteral("the menu bar"));
}

// Beside the game, the Controls dialog is no wider than its window in any language, and each line it
// may show (an offer to swap a key or a button, a refusal) fits the room kept for it.
TEST_P(LanguageWindowTest, TheControlsDialogIsNoWiderThanTheGameAndItsLinesFitTheirRoom)
{
    ControlsDialog dialog(view().bindings(), &mainWindow());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_LE(dialog.frameGeometry().width(), mainWindow().frameGeometry().width());
    const QSize opened = dialog.size();
    const auto row = [](std::string_view storeKey) -> const Binding& {
        return *std::find_if(kBindings.begin(), kBindings.end(),
                             [storeKey](const Binding& binding) { return binding.storeKey == storeKey; });
    };
    const auto press = [&](std::string_view storeKey, int slot, Qt::Key key) {
        KeyField* field = dialog.keyField(row(storeKey), slot);
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClick(field, key);
    };
    struct Case {
        const char* what;
        std::function<void()> make;
        bool offer;
    };
    const Case cases[] = {
        {"a key swapped", [&] { press("Turn", 0, Qt::Key_Space); }, true},
        {"a key taken", [&] { press("Drop", 1, Qt::Key_N); }, true},
        {"an only key", [&] { press("FullScreen", 1, Qt::Key_Left); }, false},
        {"a button swapped",
         [&] {
             QTest::mouseClick(dialog.padField(row("FallFaster")), Qt::LeftButton);
             dialog.takePadButton(QStringLiteral("dpup"));
         },
         true},
    };
    // A field waiting for a key or a button has room for the words it asks with.
    for (KeyField* field : {dialog.keyField(row("FallFaster")), dialog.padField(row("FallFaster"))}) {
        QTest::mouseClick(field, Qt::LeftButton);
        ASSERT_TRUE(field->isTaking());
        EXPECT_LE(field->sizeHint().width(), field->width()) << field->text().toStdString();
        QTest::keyClick(field, Qt::Key_Escape);
    }
    const auto* line = dialog.findChild<QLabel*>(QStringLiteral("refusal"));
    ASSERT_NE(line, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        ASSERT_FALSE(dialog.refusal().isEmpty());
        ASSERT_EQ(dialog.offersSwap(), c.offer);
        QCoreApplication::processEvents();
        EXPECT_EQ(dialog.size(), opened);
        EXPECT_LE(line->heightForWidth(line->width()), line->height()) << dialog.refusal().toStdString();
        for (const QPushButton* button : {dialog.swapButton(), dialog.keepButton()})
            if (c.offer) {
                EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
            }
        dialog.restoreDefaults();
    }
}

// The help's Options list names every item of each choice submenu under the submenu's title, in
// the language's words: the lists come from the tables, the titles from the page.
TEST_P(LanguageWindowTest, TheHelpNamesEachChoiceUnderItsSubmenu)
{
    const QString language = QString::fromStdString(GetParam());
    const QString page = helpPage(KeyBindings(), language);
    const auto shown = [](std::string_view text) { return menuText(text).remove(u'&').trimmed().toHtmlEscaped(); };
    for (const ChoiceMenu& menu : kChoiceMenus) {
        const QString title = QStringLiteral("<li><b>%1</b>").arg(shown(menu.title));
        const qsizetype at = page.indexOf(title);
        ASSERT_GE(at, 0) << title.toStdString();
        const QString entry = page.mid(at, page.indexOf(QStringLiteral("</li>"), at) - at);
        for (const MenuItem& item : menu.items)
            EXPECT_TRUE(entry.contains(shown(item.menuText)))
                << entry.toStdString() << " lacks " << shown(item.menuText).toStdString();
    }
    EXPECT_FALSE(page.contains(QStringLiteral("<!--choices"))) << "a list of choices is left unfilled";
}

// Every on/off option has its line in the help's Options list, in the order of its menu, with the
// language's own words for it: a switch added to the table without help words, or with words a
// language has not translated, is caught here.
TEST_P(LanguageWindowTest, TheHelpHasALineInTheLanguageForEverySwitch)
{
    const QString language = QString::fromStdString(GetParam());
    const QString page = helpPage(KeyBindings(), language);
    const qsizetype options = page.indexOf(QStringLiteral("<h3 id=\"options\">"));
    ASSERT_GE(options, 0);
    QTranslator ownFile;
    ASSERT_TRUE(language == QLatin1String("en") ||
                ownFile.load(QStringLiteral("klotzfall_%1.qm").arg(language), kGameTranslationsFolder));
    qsizetype previous = options;
    for (const klotzfall::game::SwitchSetting& setting : klotzfall::game::kSwitches) {
        const QString title = menuText(setting.menuText).remove(u'&').toHtmlEscaped();
        SCOPED_TRACE(title.toStdString());
        const qsizetype at = page.indexOf(QStringLiteral("<li><b>%1</b>").arg(title), options);
        ASSERT_GT(at, previous) << "no line, or not after the one of the switch before it";
        previous = at;
        const QString line = page.mid(at, page.indexOf(QStringLiteral("</li>"), at) - at);
        const QString words = line.mid(line.indexOf(QStringLiteral("</b>")) + 4)
                                  .remove(QRegularExpression(QStringLiteral("^[\\s\\x{a0}]*:\\s*")));
        EXPECT_FALSE(words.trimmed().isEmpty()) << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("<!--"))) << line.toStdString();
        // The language's own file has the words: a text it lacks would read in English.
        if (language != QLatin1String("en")) {
            EXPECT_FALSE(ownFile.translate("Help", setting.helpWords.data()).isEmpty())
                << "the help words are not in the language's translation";
        }
    }
    EXPECT_FALSE(page.contains(QStringLiteral("<!--switches"))) << "the switches' lines are left unfilled";
}

std::vector<std::string> languageParams()
{
    std::vector<std::string> codes;
    for (const QString& language : everyLanguage()) codes.push_back(language.toStdString());
    return codes;
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, LanguageWindowTest, ::testing::ValuesIn(languageParams()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

class GermanTest : public LanguageWindowTest {};

TEST_P(GermanTest, MenuTitlesAndTheGameOverBoxAreGerman)
{
    QStringList titles;
    for (const QAction* action : mainWindow().menuBar()->actions()) titles << action->text();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("&Datei"), QStringLiteral("&Optionen"), QStringLiteral("&Hilfe")}));
    QStringList file;
    for (const QAction* action : topMenu(QStringLiteral("&Datei"))->actions())
        file << action->text().section(u'\t', 0, 0);
    EXPECT_EQ(file, (QStringList{QStringLiteral("&Neu"), QStringLiteral("&Rangliste..."), QStringLiteral("&Beenden")}));

    GameOverDialog box(120, BestScore::Stored, nullptr);
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Spiel vorbei."));
    EXPECT_EQ(GameOverDialog::resultTextFor(120, BestScore::Stored), QStringLiteral("Neuer Rekord: 120 Punkte."));
    EXPECT_EQ(GameOverDialog::resultTextFor(35, BestScore::NotBest), QStringLiteral("Sie haben 35 Punkte."));
}

INSTANTIATE_TEST_SUITE_P(InGerman, GermanTest, ::testing::Values("de"));

TEST(InstallTranslationsTest, WithoutAReadableTranslationTheGameStaysEnglishAndSaysWhy)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile damaged(folder.filePath(QStringLiteral("klotzfall_fr.qm")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a translation at all, just some bytes");
    damaged.close();
    // Qt's own translation cut short: its first bytes, no more.
    QFile qtFile(qtTranslationsFolder() + QStringLiteral("/qtbase_de.qm"));
    QFile cut(folder.filePath(QStringLiteral("qtbase_de.qm")));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    if (qtFile.open(QIODevice::ReadOnly)) cut.write(qtFile.read(40));
    cut.close();

    const struct {
        const char* language;
        QString gameFolder;
        QString qtFolder;
        bool installed;
        const char* warning;  // a part of the warning, or null for none
        const char* file;     // &File as the menu shows it then
    } cases[] = {
        {"en", kGameTranslationsFolder, qtTranslationsFolder(), false, nullptr, "&File"},
        {"de", folder.path(), qtTranslationsFolder(), false, "klotzfall_de.qm", "&File"},
        {"fr", folder.path(), qtTranslationsFolder(), false, "klotzfall_fr.qm", "&File"},
        {"de", kGameTranslationsFolder, folder.filePath(QStringLiteral("none")), true, "qtbase_de.qm", "&Datei"},
        {"de", kGameTranslationsFolder, folder.path(), true, "qtbase_de.qm", "&Datei"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " from " + c.gameFolder.toStdString() + ", Qt's from " +
                     c.qtFolder.toStdString());
        WarningCapture warnings;
        EXPECT_EQ(installTranslations(QString::fromLatin1(c.language), c.gameFolder, c.qtFolder), c.installed);
        EXPECT_EQ(QCoreApplication::translate("Menu", "&File"), QString::fromUtf8(c.file));
        if (c.warning == nullptr) {
            EXPECT_EQ(warnings.messages(), QStringList());
        } else {
            EXPECT_EQ(warnings.messages().size(), 1) << warnings.messages().join(u'\n').toStdString();
            EXPECT_TRUE(warnings.messages().join(u'\n').contains(QLatin1String(c.warning)))
                << warnings.messages().join(u'\n').toStdString();
        }
        // Only the game's own translation when Qt's cannot be read.
        EXPECT_EQ(qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly).size(), c.installed ? 1 : 0);
        removeTranslators();
    }
}

}  // namespace

namespace {

// Each language counts points in its own plural forms: French says "0 point", and English, whose
// source texts cannot tell one from many, gets its forms from the plural-only file.
TEST(PluralFormsTest, TheGameOverBoxCountsPointsAsEachLanguageDoes)
{
    const struct {
        const char* language;
        int score;
        BestScore best;
        const char* text;
    } cases[] = {
        {"en", 0, BestScore::NotBest, "You have 0 points."},
        {"en", 1, BestScore::NotBest, "You have 1 point."},
        {"en", 2, BestScore::NotBest, "You have 2 points."},
        {"en", 1, BestScore::Stored, "New best result is 1 point."},
        {"fr", 0, BestScore::NotBest, "Vous avez 0 point."},
        {"fr", 1, BestScore::NotBest, "Vous avez 1 point."},
        {"fr", 2, BestScore::NotBest, "Vous avez 2 points."},
        {"fr", 0, BestScore::Stored, "Nouveau record\u00a0: 0 point."},
        {"fr", 1234, BestScore::Stored, "Nouveau record\u00a0: 1234 points."},
        {"de", 0, BestScore::NotBest, "Sie haben 0 Punkte."},
        {"de", 1, BestScore::Stored, "Neuer Rekord: 1 Punkt."},
        {"es", 0, BestScore::NotBest, "Has conseguido 0 puntos."},
        {"es", 1, BestScore::NotBest, "Has conseguido 1 punto."},
        {"es", 2, BestScore::Stored, "Nuevo récord: 2 puntos."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.score));
        ASSERT_TRUE(installPluralForms());
        const QString language = QString::fromLatin1(c.language);
        if (language != QLatin1String("en")) {
            ASSERT_TRUE(installTranslations(language));
        }
        EXPECT_EQ(GameOverDialog::resultTextFor(c.score, c.best), QString::fromUtf8(c.text));
        removeTranslators();
    }
}

TEST(PluralFormsTest, WithoutTheirFileCountsStayReadableAndAWarningSaysWhy)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    WarningCapture warnings;
    EXPECT_FALSE(installPluralForms(empty.path()));
    EXPECT_TRUE(qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly).isEmpty());
    ASSERT_EQ(warnings.messages().size(), 1);
    EXPECT_TRUE(warnings.messages().first().contains(QLatin1String("klotzfall_en.qm")));
    EXPECT_EQ(GameOverDialog::resultTextFor(7, BestScore::NotBest), QStringLiteral("You have 7 points."));
}

}  // namespace

namespace {

const Binding& bindingOf(std::string_view storeKey)
{
    return *std::find_if(kBindings.begin(), kBindings.end(),
                         [storeKey](const Binding& binding) { return binding.storeKey == storeKey; });
}

// An arrow's name is the language's word for the arrow and then the direction, in lower case where
// the language writes it so, and its modifiers before both as Qt names them.
TEST(ArrowNamesTest, TheHelpNamesArrowKeysAsEachLanguageWritesThem)
{
    const struct {
        const char* language;
        const char* plain;
        const char* withCtrl;
    } cases[] = {
        {"de", "Pfeiltaste nach links", "Strg+Pfeiltaste nach links"},
        {"fr", "Flèche gauche", "Ctrl+Flèche gauche"},
        {"es", "Flecha izquierda", "Control+Flecha izquierda"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        ASSERT_TRUE(installTranslations(QString::fromLatin1(c.language)));
        KeyBindings keys;
        keys.setKeys(bindingOf("Drop"), "Ctrl+Left");
        EXPECT_EQ(helpKeyText(helpKeys(keys, bindingOf("MoveLeft"))), QString::fromUtf8(c.plain));
        EXPECT_EQ(helpKeyText(helpKeys(keys, bindingOf("Drop"))), QString::fromUtf8(c.withCtrl));
        removeTranslators();
    }
}

}  // namespace
