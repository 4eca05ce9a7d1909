#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <QWindow>
#include <climits>
#include <cstdlib>

#include "ShellTestSupport.h"
#include "catalogue/MenuCommands.h"
#include "shell/platform/BuildSettings.h"
#include "shell/platform/Language.h"
#include "shell/windows/AboutDialog.h"
#include "shell/windows/GameOverDialog.h"
#include "shell/windows/HelpWindow.h"
#include "shell/windows/LicenceWindow.h"
#include "shell/windows/MakerPage.h"

using namespace klotzfall::control;
using namespace klotzfall::shell;

namespace {

// Labels without text are left out, so a label that holds only a picture, such as the about box's
// icon, does not count.
QStringList labelTexts(const QWidget* box)
{
    QStringList texts;
    for (const QLabel* label : box->findChildren<QLabel*>())
        if (!label->text().isEmpty()) texts << label->text();
    return texts;
}

// The texts come in the order in which findChildren meets the buttons. Callers compare whole
// lists, so that order matters to them.
QStringList buttonTexts(const QWidget* box)
{
    QStringList texts;
    for (const QPushButton* button : box->findChildren<QPushButton*>()) texts << button->text();
    return texts;
}

TEST(GameOverTextTest, NamesTheScoreInTheFormatOfItsKindAndSaysWhenABestIsNotOnDiskYet)
{
    constexpr const char* kPendingNote = "Your new best will be saved when the settings file is free.";
    struct Case {
        int score;
        BestScore best;
        const char* text;
        const char* note;  // empty: no line under the result
    };
    // Only Stored may say "New best result". Pending and NotSaved give the plain score and leave
    // the rest to the note. INT_MIN and INT_MAX show that the number is printed whole, sign
    // included.
    const Case cases[] = {
        {1234, BestScore::Stored, "New best result is 1234 points.", ""},
        {1234, BestScore::NotBest, "You have 1234 points.", ""},
        {0, BestScore::NotBest, "You have 0 points.", ""},
        {-5, BestScore::NotBest, "You have -5 points.", ""},
        {INT_MIN, BestScore::Stored, "New best result is -2147483648 points.", ""},
        {INT_MAX, BestScore::NotBest, "You have 2147483647 points.", ""},
        {1234, BestScore::Pending, "You have 1234 points.", kPendingNote},
        {INT_MIN, BestScore::Pending, "You have -2147483648 points.", kPendingNote},
        {1234, BestScore::NotSaved, "You have 1234 points.", "Your new best could not be saved."},
    };
    // The view keeps one box and hands it each game's result; it starts with a line to take away.
    GameOverDialog reused(99, BestScore::Pending, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        GameOverDialog box(c.score, c.best, nullptr);
        // The reused box carries over what the row before left in it. It starts with the Pending
        // note, which the first row must remove, and the later Pending rows must bring it back
        // after rows without one.
        reused.setResult(c.score, c.best);
        for (const GameOverDialog* shown :
             {static_cast<const GameOverDialog*>(&box), static_cast<const GameOverDialog*>(&reused)}) {
            EXPECT_EQ(shown->resultText()->text(), QString::fromLatin1(c.text));
            EXPECT_EQ(shown->noteText()->text(), QString::fromLatin1(c.note));
            // The boxes are never shown here, so isVisible would be false for every label.
            // isVisibleTo tells whether the note would appear if its box were shown.
            EXPECT_EQ(shown->noteText()->isVisibleTo(shown), *c.note != '\0');
            // A screen reader reads the box's text as its description.
            const QString note = QString::fromLatin1(c.note);
            // With a note the description is both texts joined by one space, as in "You have 1234
            // points. Your new best could not be saved." Without a note no trailing space may
            // remain. The const_cast is there because Qt's query takes a non-const object.
            EXPECT_EQ(QAccessible::queryAccessibleInterface(const_cast<GameOverDialog*>(shown))
                          ->text(QAccessible::Description),
                      note.isEmpty() ? QString::fromLatin1(c.text) : QString::fromLatin1(c.text) + u' ' + note);
        }
    }
}

// The longest line fits between the result and the button at the box's fixed size, whole.
TEST(GameOverTextTest, TheLineUnderTheResultFitsAboveTheButton)
{
    for (const BestScore best : {BestScore::Pending, BestScore::NotSaved}) {
        GameOverDialog box(2147483647, best, nullptr);
        const QLabel* note = box.noteText();
        SCOPED_TRACE(note->text().toStdString());
        // heightForWidth is the height the wrapped text needs at the label's present width; if it
        // were more than the label's height, the last line would be cut off.
        EXPECT_LE(note->heightForWidth(note->width()), note->height());
        EXPECT_GE(note->geometry().top(), box.resultText()->geometry().bottom());
        EXPECT_LT(note->geometry().bottom(), box.okButton()->geometry().top());
        EXPECT_TRUE(box.rect().contains(note->geometry()));
    }
}

// How a box can be closed; each just closes it.
enum class CloseBy { OkButton, Enter, Escape, CloseBox };

void closeBox(QWidget* box, CloseBy how)
{
    switch (how) {
    case CloseBy::OkButton:
        for (QPushButton* button : box->findChildren<QPushButton*>())
            if (button->isDefault()) button->click();
        break;
    case CloseBy::Enter: QTest::keyClick(box, Qt::Key_Return); break;
    case CloseBy::Escape: QTest::keyClick(box, Qt::Key_Escape); break;
    case CloseBy::CloseBox: box->close(); break;
    }
}

TEST(DialogFlagsTest, BoxesAskForACaptionAndACloseBoxOnly)
{
    GameOverDialog gameOver(0, BestScore::NotBest, nullptr);
    AboutDialog about(nullptr);
    for (const QWidget* box : {static_cast<QWidget*>(&gameOver), static_cast<QWidget*>(&about)}) {
        SCOPED_TRACE(box->windowTitle().toStdString());
        // CustomizeWindowHint switches off the default title bar hints, so the caption and the
        // close button have to be asked for by name.
        const Qt::WindowFlags flags = box->windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    }
}

TEST(GameOverBoxTest, OkIsTheDefaultWithTheFocusAndEveryWayJustCloses)
{
    // One box opened again after every way of closing it, as the view reuses it, its owner taking
    // the activation back in between as the main window does.
    QWidget owner;
    owner.show();
    GameOverDialog box(77, BestScore::NotBest, &owner);
    for (const CloseBy how : {CloseBy::OkButton, CloseBy::Enter, CloseBy::Escape, CloseBy::CloseBox}) {
        SCOPED_TRACE(int(how));
        owner.activateWindow();
        ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &owner; }));
        box.setResult(77 + int(how), BestScore::NotBest);
        bool checked = false;
        const bool opened = withModalBox([&] { box.exec(); },
                                         [&](QWidget* shown) {
                                             EXPECT_EQ(shown, &box);
                                             EXPECT_EQ(shown->windowTitle(), QStringLiteral("Game Over."));
                                             EXPECT_TRUE(box.okButton()->isDefault());
                                             EXPECT_EQ(box.okButton()->text(), QStringLiteral("OK"));
                                             EXPECT_TRUE(waitFor([&] { return box.okButton()->hasFocus(); }));
                                             EXPECT_EQ(buttonTexts(shown), QStringList{QStringLiteral("OK")});
                                             checked = true;
                                         },
                                         [&](QWidget* shown) { closeBox(shown, how); });
        EXPECT_TRUE(opened);
        EXPECT_TRUE(checked);
        EXPECT_FALSE(box.isVisible());
        // Its end hides the window for the next showing; a close box goes through Qt's close, which
        // destroys it.
        if (how != CloseBy::CloseBox) {
            EXPECT_NE(box.windowHandle()->handle(), nullptr) << "the window is kept";
        }
    }
}

using GameOverFlowTest = ShellTest;

TEST_F(GameOverFlowTest, DroppingPiecesUntilTheWellIsFullShowsTheBoxThenANewGameRuns)
{
    QString text;
    QWidget* owner = nullptr;
    QPoint boxCentre, frameCentre;
    const bool opened = withModalBox(
        [&] {
            // The box opens during one of these key clicks, and the inspecting callback fills
            // text, which ends the loop before a key can reach the new game. The limit of 40 keeps
            // the test from running on if the game never ends.
            for (int drop = 0; drop < 40 && text.isEmpty(); ++drop) QTest::keyClick(&view(), Qt::Key_Space);
        },
        [&](QWidget* box) {
            text = box->findChild<QLabel*>()->text();
            owner = box->parentWidget();
            boxCentre = box->frameGeometry().center();
            frameCentre = mainWindow().frameGeometry().center();
        },
        [](QWidget* box) { closeBox(box, CloseBy::Escape); });
    ASSERT_TRUE(opened);
    // No row was ever full, so the game ended with 0 points, which is never a new best.
    EXPECT_EQ(text, QStringLiteral("You have 0 points."));
    EXPECT_EQ(owner, &mainWindow());
    // The centres may lie up to 40 pixels apart, counted as the horizontal plus the vertical
    // distance.
    EXPECT_LE((boxCentre - frameCentre).manhattanLength(), 40);
    // The new game runs at once on an empty well.
    EXPECT_FALSE(state().paused);
    EXPECT_EQ(state().score, 0);
    EXPECT_EQ(state().pieceY, 0);
    // A piece that moves down without any key pressed shows that the game's tick is running again
    // after the box.
    const int y = state().pieceY;
    EXPECT_TRUE(waitFor([&] { return state().pieceY > y; }));
}

using AboutBoxTest = ShellTest;

// Records the pages that the program hands to the desktop.
class PageRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> pages;
public slots:
    // Qt calls this by the name given as a string to setUrlHandler. It has to stay a slot called
    // open that takes one QUrl; the compiler would not notice a rename.
    void open(const QUrl& url) { pages << url; }
};

TEST_F(AboutBoxTest, ShowsTheProgramAndItsMakerAndOpensThePageAsOftenAsAsked)
{
    PageRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "open");
    QStringList labels, buttons;
    QString title;
    bool stayedOpen = false;
    const bool opened =
        withModalBox([&] { action(kAboutCommand)->trigger(); },
                     [&](QWidget* box) {
                         title = box->windowTitle();
                         labels = labelTexts(box);
                         buttons = buttonTexts(box);
                         auto* about = qobject_cast<AboutDialog*>(box);
                         ASSERT_NE(about, nullptr);
                         EXPECT_TRUE(about->okButton()->isDefault());
                         EXPECT_FALSE(about->moreGamesButton()->isDefault());
                         EXPECT_EQ(box->parentWidget(), &mainWindow());
                         EXPECT_FALSE(box->findChild<QLabel*>(QStringLiteral("programIcon"))->pixmap().isNull());
                         about->moreGamesButton()->click();
                         about->moreGamesButton()->click();
                         stayedOpen = box->isVisible();
                     },
                     [](QWidget* box) { closeBox(box, CloseBy::OkButton); });
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    ASSERT_TRUE(opened);
    EXPECT_EQ(title, QStringLiteral("About Klotzfall ..."));
    // What the box always showed, in its order, and the licence's notices after it.
    EXPECT_EQ(labels, (QStringList{QStringLiteral("Klotzfall Version 1.73"), QStringLiteral("Made by Orvane Games"),
                                   makerPageShownAddress(), QStringLiteral("Copyright © 2026 Orvane Games"),
                                   QStringLiteral("This program comes with ABSOLUTELY NO WARRANTY. It is free software "
                                                  "under the GNU General Public License, version 3 or later."),
                                   QStringLiteral("The art and sounds are made by the game's own generators.")}));
    EXPECT_EQ(buttons,
              (QStringList{QStringLiteral("OK"), QStringLiteral("Get More Games"), QStringLiteral("Licence")}));
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(recorder.pages.size(), 2);
    EXPECT_EQ(recorder.pages[0], QUrl(QString::fromUtf8(kMakerPageAddress)));
    // Opening and closing the box deactivated the main window: the game waits, paused.
    EXPECT_TRUE(waitFor([this] { return state().paused; }));
}

// Mean difference per channel, 0 to 255, of two images of the same size.
double meanDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    // The loops follow the size of the first image alone, so the second must not be smaller. Both
    // must have at least one pixel, or the division below would be zero by zero.
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) +
                   std::abs(qAlpha(p) - qAlpha(q));
        }
    // Four channels count for each pixel. If two 2 by 2 images differ by 8 in red alone at every
    // pixel, the sum is 32 and the mean 32 / 16 = 2.
    return sum / (4.0 * x.width() * x.height());
}

// The icon has as many device pixels as its box at the screen's ratio, drawn from a shipped size at
// least that large: a smaller one blown up is the blur a dense screen shows. Run under
// QT_SCALE_FACTOR 2 as well.
TEST(AboutBoxIconTest, IsDrawnFromTheSizeThatFitsTheScreen)
{
    AboutDialog box(nullptr);
    const qreal ratio = box.devicePixelRatioF();
    const QPixmap icon = box.findChild<QLabel*>(QStringLiteral("programIcon"))->pixmap();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.devicePixelRatio(), ratio);
    const QSize device = icon.size();
    EXPECT_EQ(device.width(), device.height());
    // Works back to the side in logical pixels and forth again. At ratio 2, 64 device pixels give
    // 32 and then 64 again, while 63 would round to 32 and come back as 64, which fails.
    const int side = qRound(device.width() / ratio);
    EXPECT_EQ(device.width(), qRound(side * ratio));
    const QImage shown = icon.toImage();
    // Of every shipped size scaled to the device size, the smallest that covers it is by far the
    // nearest to what the box shows; a smaller one blown up is the blur.
    int fitting = 0;
    int nearest = 0;
    double least = 1e9;
    for (const int size : {KLOTZFALL_ICON_SIZES}) {
        const QImage file(QStringLiteral(":/icons/128-%1.png").arg(size));
        ASSERT_FALSE(file.isNull()) << size;
        const double difference =
            meanDifference(shown, file.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        // Keeps the first size that covers the icon, which is the smallest one only while the list
        // is in ascending order. With 16, 32 and 48 listed and 40 pixels needed it would be 48.
        if (fitting == 0 && size >= device.width()) fitting = size;
        if (difference < least) {
            least = difference;
            nearest = size;
        }
    }
    EXPECT_NE(fitting, 0) << "no shipped size covers " << device.width() << " px";
    EXPECT_EQ(nearest, fitting) << device.width() << " px shown";
    // The nearest size is merely the best of those compared. This limit also demands that it is
    // close, on average less than 3 of 255 steps per channel.
    EXPECT_LT(least, 3.0);
}

TEST(AboutBoxLayoutTest, ButtonsSitSideBySideBelowTheTextsInsideTheBox)
{
    AboutDialog box(nullptr);
    const QRect ok = box.okButton()->geometry();
    const QRect licence = box.licenceButton()->geometry();
    const QRect more = box.moreGamesButton()->geometry();
    EXPECT_LT(ok.right(), licence.left());
    EXPECT_LT(licence.right(), more.left());
    EXPECT_EQ(ok.top(), more.top());
    EXPECT_EQ(ok.top(), licence.top());
    EXPECT_TRUE(box.rect().contains(ok));
    EXPECT_TRUE(box.rect().contains(licence));
    EXPECT_TRUE(box.rect().contains(more));
    QRect texts;
    for (const QLabel* label : box.findChildren<QLabel*>()) {
        EXPECT_LT(label->geometry().bottom(), ok.top());
        if (label->text().isEmpty()) continue;
        SCOPED_TRACE(label->text().toStdString());
        // No text overlaps another, and each has the room its lines need.
        EXPECT_FALSE(texts.intersects(label->geometry()));
        texts = texts.united(label->geometry());
        if (label->wordWrap())
            EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        else
            EXPECT_GE(label->width(), label->sizeHint().width());
    }
    EXPECT_GE(more.width(), box.moreGamesButton()->sizeHint().width() - 8);
    EXPECT_GE(licence.width(), box.licenceButton()->sizeHint().width() - 8);
}

// The copyright line names the holder and the year that the Debian package's copyright file states
// for the game, so that the two cannot drift apart.
TEST(AboutBoxNoticesTest, TheCopyrightLineAgreesWithThePackagesCopyrightFile)
{
    QFile file(QStringLiteral(KLOTZFALL_DEBIAN_COPYRIGHT));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QRegularExpressionMatch stated =
        QRegularExpression(QStringLiteral("^Copyright: (.+)$"), QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(file.readAll()));
    ASSERT_TRUE(stated.hasMatch());
    AboutDialog box(nullptr);
    EXPECT_TRUE(labelTexts(&box).contains(QStringLiteral("Copyright © ") + stated.captured(1)))
        << labelTexts(&box).join(u'|').toStdString();
}

QString fileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll()) : QString();
}

// The Licence button opens a window over the box with the licence's text: the file's own, read
// from the first place that has it; with none, a note of where the licence is published, and a
// warning in the log. Either way the box stays open, and the window closes by Close or Escape.
TEST(AboutBoxLicenceTest, TheButtonShowsTheLicenceFileOrWhereItIsPublished)
{
    const QString licence = QStringLiteral(KLOTZFALL_SOURCE_LICENSE);
    const QString missing = QDir::temp().filePath(QStringLiteral("klotzfall-no-such-folder/LICENSE"));
    const QString emptyFile = QDir::temp().filePath(QStringLiteral("klotzfall-empty-LICENSE"));
    {
        QFile empty(emptyFile);
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly | QIODevice::Truncate));
    }
    const QString whole = fileText(licence);
    ASSERT_TRUE(whole.startsWith(QStringLiteral("                    GNU GENERAL PUBLIC LICENSE")));
    const struct {
        const char* what;
        QStringList paths;
        bool found;
    } cases[] = {
        {"the file", {licence}, true},
        {"after places without it", {missing, emptyFile, licence}, true},
        {"nowhere", {missing, emptyFile}, false},
        {"no place at all", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WarningCapture warnings;
        AboutDialog box(nullptr, c.paths);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        EXPECT_EQ(box.licenceWindow(), nullptr) << "read before it was asked for";
        QString title, text;
        QWidget* owner = nullptr;
        bool readOnly = false;
        const bool opened = withModalBox([&] { box.licenceButton()->click(); },
                                         [&](QWidget* shown) {
                                             auto* window = qobject_cast<LicenceWindow*>(shown);
                                             ASSERT_NE(window, nullptr);
                                             title = window->windowTitle();
                                             text = window->textView()->toPlainText();
                                             readOnly = window->textView()->isReadOnly();
                                             owner = window->parentWidget();
                                             EXPECT_TRUE(window->closeButton()->isDefault());
                                         },
                                         [](QWidget* shown) { QTest::keyClick(shown, Qt::Key_Escape); });
        ASSERT_TRUE(opened);
        EXPECT_EQ(title, QStringLiteral("Licence"));
        EXPECT_EQ(owner, &box);
        EXPECT_TRUE(readOnly);
        EXPECT_TRUE(box.isVisible()) << "closing the licence closed the box";
        if (c.found) {
            EXPECT_EQ(text, whole);
            EXPECT_TRUE(warnings.messages().isEmpty()) << warnings.messages().join(u'|').toStdString();
        } else {
            EXPECT_TRUE(text.contains(QStringLiteral("https://www.gnu.org/licenses/gpl-3.0.html")))
                << text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("GNU General Public License, version 3 or later")));
            ASSERT_EQ(warnings.messages().size(), 1);
            EXPECT_TRUE(warnings.messages().front().contains(QStringLiteral("licence")))
                << warnings.messages().front().toStdString();
        }
        // Opened again, by the Close button this time: the same window, the same text.
        LicenceWindow* first = box.licenceWindow();
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(withModalBox([&] { box.licenceButton()->click(); },
                                 [&](QWidget* shown) {
                                     EXPECT_EQ(shown, first);
                                     EXPECT_EQ(first->textView()->toPlainText(), text);
                                 },
                                 [&](QWidget*) { first->closeButton()->click(); }));
        EXPECT_FALSE(first->isVisible());
        EXPECT_TRUE(box.isVisible());
    }
    QFile::remove(emptyFile);
}

using HelpTest = ShellTest;

TEST_F(HelpTest, F1AndTheMenuItemOpenTheHelpPageAndPauseTheGame)
{
    ASSERT_TRUE(waitFor([this] { return view().hasFocus(); }));
    // F1 opens the help only when pressed alone. help() stays null until the window is first
    // opened, so null after each of these keys means that nothing happened.
    for (const Qt::KeyboardModifier modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        QTest::keyClick(&view(), Qt::Key_F1, modifier);
        EXPECT_EQ(mainWindow().help(), nullptr);
    }
    QTest::keyClick(&view(), Qt::Key_F1);
    // An ASSERT and not an EXPECT, because the lines below use the pointer.
    ASSERT_NE(mainWindow().help(), nullptr);
    EXPECT_TRUE(mainWindow().help()->isVisible());
    const QString page = mainWindow().help()->browser()->toPlainText();
    for (const char* part : {"Controls", "Scoring", "70", "100 rows", "Options", "Front Color"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(part))) << part;
    EXPECT_TRUE(waitFor([this] { return state().paused; }));

    mainWindow().help()->close();
    action(kHelpCommand)->trigger();
    EXPECT_TRUE(mainWindow().help()->isVisible());
}

// The window shows the page of the game's language. CTest runs this once more per translated
// language with LANGUAGE set to it, and KLOTZFALL_TEST_LANGUAGE naming the language the run is for.
TEST_F(HelpTest, TheHelpWindowShowsThePageOfTheGamesLanguage)
{
    if (const QByteArray wanted = qgetenv("KLOTZFALL_TEST_LANGUAGE"); !wanted.isEmpty()) {
        ASSERT_EQ(gameLanguage(), QString::fromLatin1(wanted)) << "LANGUAGE does not choose the language";
    }
    // Each page's heading of its list of keys, as its own file words it.
    const auto headingOf = [](const QString& language) {
        const QString page = helpPage(KeyBindings(), language);
        const QString start = QStringLiteral("<h3 id=\"keys\">");
        const qsizetype from = page.indexOf(start) + start.size();
        return page.mid(from, page.indexOf(QStringLiteral("</h3>"), from) - from);
    };
    action(kHelpCommand)->trigger();
    ASSERT_NE(mainWindow().help(), nullptr);
    const QString page = mainWindow().help()->browser()->toPlainText();
    const QStringList languages = everyLanguage();
    EXPECT_TRUE(languages.contains(gameLanguage())) << gameLanguage().toStdString();
    const QString ownHeading = headingOf(gameLanguage());
    ASSERT_FALSE(ownHeading.isEmpty());
    EXPECT_TRUE(page.contains(QStringLiteral("\n%1\n").arg(ownHeading))) << ownHeading.toStdString();
    for (const QString& language : languages) {
        const QString heading = headingOf(language);
        if (heading == ownHeading) continue;
        EXPECT_FALSE(page.contains(QStringLiteral("\n%1\n").arg(heading))) << language.toStdString();
    }
    EXPECT_FALSE(page.contains(QStringLiteral("<!--")));
}

}  // namespace

#include "DialogTest.moc"
