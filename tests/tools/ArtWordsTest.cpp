// The pictures with words: the generator's measuring of words against the room they have, its
// reading of a language's words from a Qt Linguist file, and that the committed pictures of every
// language show the words of its translations file as the generator draws them now.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "catalogue/Looks.h"
#include "tools/artgen/Canvas.h"
#include "tools/artgen/PictureWords.h"
#include "tools/artgen/Themes.h"
#include "tools/artgen/Translations.h"

using namespace klotzfall::artgen;
using namespace klotzfall::game;

namespace {

TEST(CaptionFits, TheInkAndItsShadowMustStayInsideTheRoom)
{
    const QFont font = boldFont(26);
    const QRect ink = placeCaption(QRect(0, 0, 400, 100), QStringLiteral("MMMM"), font).ink;
    const int w = ink.width();
    const int h = ink.height();
    struct Case {
        const char* what;
        QRect room;
        int shadow;
        bool fits;
    };
    // The box is the room itself, so the ink starts at its left and top edge.
    const Case cases[] = {
        {"room for the ink and a shadow of 1", QRect(0, 0, w + 1, h + 1), 1, true},
        {"the shadow of 1 leaves it at the right and bottom", QRect(0, 0, w, h), 1, false},
        {"without a shadow the ink alone fits", QRect(0, 0, w, h), 0, true},
        {"a shadow of 2 needs two more pixels", QRect(0, 0, w + 1, h + 1), 2, false},
        {"one pixel too narrow", QRect(0, 0, w, h + 1), 1, false},
        {"one pixel too low", QRect(0, 0, w + 1, h), 1, false},
        {"wide and high", QRect(0, 0, 4 * w, 4 * h), 1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(captionFits(c.room, c.room, QStringLiteral("MMMM"), font, c.shadow), c.fits) << c.what;
}

TEST(WordFitProblem, RefusesWordsThatLeaveThePlateOrHaveTooManyLines)
{
    struct Case {
        ThemePicture picture;
        const char* words;
        const char* problem;  // a part of the message, or nullptr when the words fit
    };
    const Case cases[] = {
        {ThemePicture::NewButton, "NEU", nullptr},
        {ThemePicture::NewButton, "NOUVEAU", "\"NOUVEAU\" is "},
        {ThemePicture::PauseButton, "PAUSE\nPAUSE", "2 lines where the picture has room for 1"},
        {ThemePicture::BestLabel, "Rekord:", nullptr},
        {ThemePicture::BestLabel, "Bestes Ergebnis:", "\"Bestes Ergebnis:\""},
        {ThemePicture::NextLabel, "NÄCHSTER", nullptr},
        {ThemePicture::NextLabel, "SIGUIENTE", nullptr},
        {ThemePicture::NextLabel, "ÜBERNÄCHSTER", "\"ÜBERNÄCHSTER\" is "},
        {ThemePicture::NextLabel, "ÜBERNÄCHSTER", "14 px is the smallest this picture takes"},
        {ThemePicture::NewButton, "NOUVEAU", "the size stays"},
        {ThemePicture::Banner, "Mehr\nSpiele!", nullptr},
        {ThemePicture::Banner, "Jeux !", nullptr},
        {ThemePicture::Banner, "Get more games!", "\"Get more games!\""},
        {ThemePicture::Banner, "a\nb\nc", "3 lines where the picture has room for 2"},
        {ThemePicture::PauseOverlay, "EN PAUSE", "\"EN PAUSE\""},
        {ThemePicture::DigitStrip, "0", "carries no words"},
    };
    for (const Case& c : cases) {
        const QString problem = wordFitProblem(c.picture, QString::fromUtf8(c.words));
        if (c.problem == nullptr)
            EXPECT_TRUE(problem.isEmpty()) << c.words << ": " << problem.toStdString();
        else
            EXPECT_TRUE(problem.contains(QString::fromUtf8(c.problem))) << c.words << ": " << problem.toStdString();
    }
    for (const PictureWord& word : kPictureWords)
        EXPECT_EQ(wordFitProblem(word.picture, QString::fromUtf8(word.source)).toStdString(), "") << word.source;
}

// The buttons and the other captions keep their size; only a long NEXT caption is set smaller,
// and only as far as it must be.
TEST(WordPixelSize, OnlyTheNextCaptionStepsDownToFit)
{
    struct Case {
        ThemePicture picture;
        const char* words;
        int size;  // what the words are set at; -1: smaller than the picture's own, but set
    };
    const Case cases[] = {
        {ThemePicture::NextLabel, "NEXT", 26},
        {ThemePicture::NewButton, "NEW", 26},
        {ThemePicture::PauseOverlay, "PAUSED", 40},
        {ThemePicture::NextLabel, "NÄCHSTER", -1},
        {ThemePicture::NextLabel, "SUIVANTE", -1},
        {ThemePicture::NextLabel, "SIGUIENTE", -1},
        {ThemePicture::NextLabel, "ÜBERNÄCHSTER", 0},
        {ThemePicture::NewButton, "NOUVEAU", 0},
        {ThemePicture::BestLabel, "Bestes Ergebnis:", 0},
        {ThemePicture::DigitStrip, "0", 0},
    };
    for (const Case& c : cases) {
        const int size = wordPixelSize(c.picture, QString::fromUtf8(c.words));
        if (c.size >= 0) {
            EXPECT_EQ(size, c.size) << c.words;
        } else {
            EXPECT_LT(size, 26) << c.words;
            EXPECT_GE(size, 14) << c.words;
        }
    }
}

// Drawn into the NEXT caption at 1x and 2x, a long word stays inside the room the English word
// keeps (nothing clipped at the picture's edge) and fills most of its width (it is not set
// smaller than it must be). The words are what differs from the panel the caption is cut from.
TEST(WordPixelSize, ALongNextCaptionFillsItsRoomWithoutLeavingIt)
{
    const Theme& theme = kThemes.front();
    const QRect room(4, 4, 92, 52);
    for (const char* words : {"NÄCHSTER", "SUIVANTE", "SIGUIENTE"})
        for (const int scale : {1, 2}) {
            SCOPED_TRACE(testing::Message() << words << " at " << scale << "x");
            const QImage caption =
                makeThemePicture(theme.palette, ThemePicture::NextLabel, scale, QString::fromUtf8(words))
                    .convertToFormat(QImage::Format_RGB32);
            const QImage panel = makeThemePicture(theme.palette, ThemePicture::PanelBackground, scale, {})
                                     .copy(QRect(QPoint(5, 225) * scale, caption.size()))
                                     .convertToFormat(QImage::Format_RGB32);
            QRect inked;
            for (int y = 0; y < caption.height(); ++y)
                for (int x = 0; x < caption.width(); ++x)
                    if (caption.pixel(x, y) != panel.pixel(x, y)) inked |= QRect(x, y, 1, 1);
            ASSERT_FALSE(inked.isEmpty()) << "no words drawn";
            const QRect scaledRoom(room.topLeft() * scale, room.size() * scale);
            EXPECT_TRUE(scaledRoom.contains(inked))
                << inked.x() << "," << inked.y() << " " << inked.width() << "x" << inked.height();
            EXPECT_GE(inked.width(), scaledRoom.width() * 85 / 100) << "set smaller than it needs";
        }
}

// A translated word sits on the line of the English one: a J or an accent goes past it, while
// the letters stay level with the other pictures' words.
TEST(PlaceCaption, ATranslationKeepsTheBaselineOfTheEnglishWords)
{
    const QFont font = boldFont(26);
    const QRect box(2, 2, 145, 45);
    for (const int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const CaptionPlace english = placeCaption(box, QStringLiteral("NEW"), font, scale);
        const CaptionPlace own = placeCaption(box, QStringLiteral("JOUER"), font, scale);
        const CaptionPlace kept = placeCaption(box, QStringLiteral("JOUER"), font, scale, QStringLiteral("NEW"));
        ASSERT_NE(own.origin.y(), english.origin.y()) << "the J's tail lifts a word centred on its ink";
        EXPECT_EQ(kept.origin.y(), english.origin.y());
        EXPECT_EQ(kept.origin.x(), own.origin.x()) << "across, it is still centred on its own ink";
        EXPECT_EQ(kept.ink, own.ink.translated(0, kept.origin.y() - own.origin.y())) << "its ink moves with it";
    }
}

class PictureWordsFile : public testing::Test {
protected:
    // A file with the Picture context holding the given messages, and another context before it.
    QString write(const QString& messages)
    {
        const QString path = dir.filePath(QStringLiteral("klotzfall_xx.ts"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                                  "<TS version=\"2.1\" language=\"xx\">\n"
                                  "<context><name>MainWindow</name>\n"
                                  "<message><source>NEW</source><translation>WRONG</translation></message>\n"
                                  "</context>\n<context><name>Picture</name>\n%1</context>\n</TS>\n")
                       .arg(messages)
                       .toUtf8());
        return path;
    }

    static QString message(const QString& source, const QString& translation, const QString& type = {})
    {
        const QString attribute = type.isEmpty() ? QString() : QStringLiteral(" type=\"%1\"").arg(type);
        return QStringLiteral("<message><source>%1</source><translation%2>%3</translation></message>\n")
            .arg(source, attribute, translation);
    }

    // Every word translated as "T<n>", the banner over two lines.
    static QString allBut(const QString& left)
    {
        QString messages;
        int n = 0;
        for (const PictureWord& word : kPictureWords) {
            const QString source = QString::fromUtf8(word.source);
            ++n;
            if (source == left) continue;
            messages += message(
                source, source.contains('\n') ? QStringLiteral("T%1\nT%1").arg(n) : QStringLiteral("T%1").arg(n));
        }
        return messages;
    }

    QTemporaryDir dir;
};

TEST_F(PictureWordsFile, GivesEveryWordOfThePictureContext)
{
    const LanguageWords read = readPictureWords(write(allBut({})));
    ASSERT_EQ(read.error.toStdString(), "");
    ASSERT_EQ(read.words.size(), kPictureWords.size());
    EXPECT_EQ(read.words.at(ThemePicture::NewButton), QStringLiteral("T1")) << "not the other context's text";
    EXPECT_EQ(read.words.at(ThemePicture::Banner), QStringLiteral("T4\nT4")) << "its line break kept";
    EXPECT_EQ(read.words.at(ThemePicture::PauseOverlay), QStringLiteral("T6"));
}

TEST_F(PictureWordsFile, AWordWithoutAFinishedTranslationFailsNamingIt)
{
    struct Case {
        const char* what;
        QString messages;
        const char* error;  // a part of the message
    };
    const QString paused = QStringLiteral("PAUSED");
    const Case cases[] = {
        {"missing", allBut(paused), "\"PAUSED\" has no translation"},
        {"unfinished", allBut(paused) + message(paused, "PAUSE", "unfinished"),
         "\"PAUSED\" has a translation marked unfinished"},
        {"vanished counts as absent", allBut(paused) + message(paused, "PAUSE", "vanished"),
         "\"PAUSED\" has no translation"},
        {"empty", allBut(paused) + message(paused, " "), "\"PAUSED\" has an empty translation"},
        {"the banner, named with its line break", allBut(QStringLiteral("Get more\ngames!")),
         "\"Get more\\ngames!\" has no translation"},
        {"twice", allBut({}) + message(paused, "PAUSE"), "\"PAUSED\" is translated twice"},
    };
    for (const Case& c : cases) {
        const LanguageWords read = readPictureWords(write(c.messages));
        EXPECT_TRUE(read.error.contains(QString::fromUtf8(c.error))) << c.what << ": " << read.error.toStdString();
        EXPECT_TRUE(read.error.contains(QStringLiteral("klotzfall_xx.ts"))) << c.what;
        EXPECT_TRUE(read.words.empty()) << c.what;
    }
}

TEST_F(PictureWordsFile, ADamagedOrMissingFileFailsWithWhereAndWhy)
{
    struct Case {
        const char* what;
        QByteArray bytes;  // written as the file; empty: no file at all
        const char* error;
    };
    const Case cases[] = {
        {"no file", {}, "cannot read"},
        {"cut off", "<?xml version=\"1.0\"?>\n<TS version=\"2.1\">\n<context><name>Picture</name>\n<message><sou",
         "line "},
        {"not a translations file", "<?xml version=\"1.0\"?>\n<html></html>\n", "no <TS> element"},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QStringLiteral("klotzfall_yy.ts"));
        QFile::remove(path);
        if (!c.bytes.isEmpty()) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        }
        const LanguageWords read = readPictureWords(path);
        EXPECT_TRUE(read.error.contains(QString::fromUtf8(c.error))) << c.what << ": " << read.error.toStdString();
        EXPECT_TRUE(read.error.contains(path)) << c.what;
        EXPECT_TRUE(read.words.empty()) << c.what;
    }
}

// Which picture of a theme row each picture with words is, named here apart from the generator.
struct WordPicture {
    ThemePicture picture;
    int ThemeBitmaps::*id;
};
constexpr WordPicture kWordPictures[] = {
    {ThemePicture::NewButton, &ThemeBitmaps::newGame},   {ThemePicture::PauseButton, &ThemeBitmaps::pause},
    {ThemePicture::BestLabel, &ThemeBitmaps::bestLabel}, {ThemePicture::Banner, &ThemeBitmaps::banner},
    {ThemePicture::NextLabel, &ThemeBitmaps::nextLabel}, {ThemePicture::PauseOverlay, &ThemeBitmaps::pauseOverlay},
};

// A translation changed without tools/artgen/regenerate, or a drawing changed without it, shows
// here: the committed pictures are what the generator draws from the committed words.
TEST(PicturesWithWords, AreWhatTheGeneratorDrawsFromEachLanguagesTranslations)
{
    static_assert(std::size(kWordPictures) == kPictureWords.size(),
                  "a picture with words has no words, or words no picture");
    QStringList languages = QString::fromLatin1(KLOTZFALL_LANGUAGES_TEXT).split(u',', Qt::SkipEmptyParts);
    languages.prepend(QStringLiteral("en"));
    for (const QString& language : languages) {
        SCOPED_TRACE(language.toStdString());
        std::map<ThemePicture, QString> words;
        QString folder = QStringLiteral(":/bitmaps/");
        if (language == QLatin1String("en")) {
            for (const PictureWord& word : kPictureWords) words[word.picture] = QString::fromUtf8(word.source);
        } else {
            const LanguageWords read =
                readPictureWords(QStringLiteral(KLOTZFALL_SOURCE_DIR "/translations/klotzfall_%1.ts").arg(language));
            ASSERT_EQ(read.error.toStdString(), "");
            words = read.words;
            folder += language + QLatin1Char('/');
        }
        for (const Theme& theme : kThemes)
            for (const WordPicture& w : kWordPictures) {
                const int id = theme.bitmaps.*w.id;
                for (const int scale : {1, 2}) {
                    const QString file = scale == 1 ? QStringLiteral("%1%2.png").arg(folder).arg(id)
                                                    : QStringLiteral("%1%2@2x.png").arg(folder).arg(id);
                    QImage drawn = makeThemePicture(theme.palette, w.picture, scale, words.at(w.picture))
                                       .convertToFormat(QImage::Format_RGB32);
                    drawn.setDevicePixelRatio(1);
                    const QImage committed = QImage(file).convertToFormat(QImage::Format_RGB32);
                    ASSERT_FALSE(committed.isNull()) << file.toStdString();
                    EXPECT_TRUE(committed == drawn) << file.toStdString() << " is not what the generator draws now";
                }
            }
    }
}

}  // namespace
