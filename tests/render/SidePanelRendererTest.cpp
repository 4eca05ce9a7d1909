#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/Choices.h"
#include "render/DeviceScale.h"
#include "render/SidePanelRenderer.h"
#include "tests/render/SyntheticArt.h"

using namespace klotzfall::game;
using namespace klotzfall::render;

namespace {

class SidePanelTest : public testing::Test {
protected:
    SidePanelTest() : window(makeWindowImage(QColor(kUntouched)))
    {
        // Art comes first in every test of the fixture; those about missing pictures overwrite
        // entries later. The buffer gets the same marker colour as the window, so a pixel that no
        // picture covers reads as untouched even when it reached the window by way of the buffer.
        fillSyntheticArt(art);
        offscreen.image.fill(kUntouched);
    }

    QRgb at(int x, int y) const { return window.pixel(x, y); }
    QRgb Theme(ArtRole role) const { return flatColor(themeArt(state.themeId, role)); }
    QRgb digit(int d) const { return digitColor(themeArt(state.themeId, ArtRole::DigitStrip), d); }

    // The seven digit cells at window (x, y) read back as text; '?' where a cell is not one flat digit.
    std::string digitsAt(int x, int y) const
    {
        std::string shown;
        for (int k = 0; k < kNumberDigits; ++k) {
            // A cell counts as digit d only when its top left and bottom right pixels both have
            // d's colour. For the first cell at (312, 115) these are (312, 115) and (336, 139);
            // corners that disagree leave '?'.
            const int left = x + k * kDigitSize;
            char c = '?';
            for (int d = 0; d <= 9; ++d) {
                if (at(left, y) == digit(d) && at(left + kDigitSize - 1, y + kDigitSize - 1) == digit(d))
                    c = static_cast<char>('0' + d);
            }
            shown += c;
        }
        return shown;
    }

    void drawNumberOnWindow(std::uint32_t value, int x, int y)
    {
        // The painter ends with this function. An image takes one painter at a time, so a test may
        // draw again or refill the window right after the call.
        QPainter p(&window);
        drawNumber(state, p, value, x, y, art);
    }

    void drawPreviewOnWindow()
    {
        QPainter p(&window);
        // The same place drawSidePanel gives the preview: the caption starts at (305, 225), the
        // frame at (405, 220).
        drawNextPreview(state, p, 305, 225, art);
    }

    GameState state;
    OffscreenBuffer offscreen;
    QImage window;
    ArtCache art;
};

TEST_F(SidePanelTest, EachElementLandsAtItsWindowPositionInEveryTheme)
{
    std::vector<int> themeIds;
    // Inside the fixture plain Theme is the member function that answers a colour, so the row type
    // needs its qualified name.
    for (const klotzfall::game::Theme& row : kThemes) themeIds.push_back(row.commandId);
    themeIds.insert(themeIds.end(), {0, 32789});
    for (const int theme : themeIds) {
        state.themeId = theme;
        // Window and buffer are not cleared between themes, so a picture that failed to repaint
        // would still show the previous theme's colour at its probes.
        drawSidePanel(state, 0, offscreen, window, art);
        SCOPED_TRACE(theme);

        const QRgb panel = Theme(ArtRole::PanelBackground);
        struct Probe {
            int x, y;
            QRgb colour;
        };
        // Corners inside a picture are paired with panel pixels just outside it. The new game
        // button fills (325, 5) to (474, 54), with panel at (324, 5) and (475, 54), so a shift by
        // a single pixel in any direction fails at least one probe. The pixels around the numbers,
        // such as (311, 115) and (487, 139), bound the digit cells in the same way.
        const Probe probes[] = {
            {300, 0, panel},
            {324, 5, panel},
            {325, 5, Theme(ArtRole::NewGameButton)},
            {474, 54, Theme(ArtRole::NewGameButton)},
            {475, 54, panel},
            {325, 55, panel},
            {325, 60, Theme(ArtRole::PauseButton)},
            {474, 109, Theme(ArtRole::PauseButton)},
            {474, 110, panel},
            {311, 115, panel},
            {487, 139, panel},
            {312, 140, panel},
            {325, 145, Theme(ArtRole::BestLabel)},
            {474, 184, Theme(ArtRole::BestLabel)},
            {325, 185, panel},
            {487, 214, panel},
            {304, 225, panel},
            {305, 225, Theme(ArtRole::NextLabel)},
            {404, 284, Theme(ArtRole::NextLabel)},
            {305, 285, panel},
            {405, 220, Theme(ArtRole::NextFrame)},
            {494, 289, Theme(ArtRole::NextFrame)},
            {495, 289, panel},
            {405, 219, panel},
            {300, 299, panel},
            {300, 300, Theme(ArtRole::Banner)},
            {499, 499, Theme(ArtRole::Banner)},
        };
        for (const Probe& p : probes) EXPECT_EQ(at(p.x, p.y), p.colour) << "at " << p.x << "," << p.y;
        EXPECT_EQ(digitsAt(312, 115), "0000000");
        EXPECT_EQ(digitsAt(312, 190), "0000000");
        EXPECT_EQ(at(299, 0), kUntouched) << "the board area of the window is left alone";
    }
}

TEST_F(SidePanelTest, ScoreAndBestScoreShowAsUnsignedSevenDigitNumbers)
{
    // As an unsigned 32-bit number -1 is 4294967295, whose last seven digits are 4967295. The best
    // score has eight digits and loses its leading 1.
    state.score = -1;
    drawSidePanel(state, 12345678, offscreen, window, art);
    EXPECT_EQ(digitsAt(312, 115), "4967295");
    EXPECT_EQ(digitsAt(312, 190), "2345678");
}

TEST_F(SidePanelTest, DrawNumberShowsTheLastSevenDigitsLeastSignificantAtTheRight)
{
    struct Case {
        std::uint32_t value;
        const char* shown;
    };
    for (const Case c : {Case{0, "0000000"}, Case{1234, "0001234"}, Case{9876543, "9876543"}, Case{10000000, "0000000"},
                         Case{12345678, "2345678"}, Case{0xFFFFFFFFu, "4967295"}}) {
        // Each value goes to the same place, so without the refill a digit that was not drawn
        // would show the one from the case before.
        window.fill(kUntouched);
        drawNumberOnWindow(c.value, 40, 70);
        EXPECT_EQ(digitsAt(40, 70), c.shown) << c.value;
        EXPECT_EQ(at(39, 70), kUntouched);
        // Seven cells of 25 pixels from x = 40 end at 214, and rows 70 to 94 hold them; the probes
        // are the first pixels beyond.
        EXPECT_EQ(at(215, 94), kUntouched) << "the seventh digit ends at x + 174";
        EXPECT_EQ(at(40, 95), kUntouched);
    }
}

TEST_F(SidePanelTest, DrawNumberUsesTheThemesDigitStrip)
{
    state.themeId = themeNamed("Green ").commandId;
    drawNumberOnWindow(90, 0, 0);
    // Shown as 0000090, the 9 is the sixth cell, from x = 125, and the 0 the seventh, from x =
    // 150. The strip comes straight from the theme's row, not through themeArt as in the fixture's
    // digit helper, so a wrong answer from themeArt shows here.
    EXPECT_EQ(at(125, 0), digitColor(themeNamed("Green ").bitmaps.digits, 9));
    EXPECT_EQ(at(150, 0), digitColor(themeNamed("Green ").bitmaps.digits, 0));
}

TEST_F(SidePanelTest, NextPreviewDrawsThePieceOverTheFrameAndTheFrameOverTheOldPiece)
{
    // A row of four cells along the top of the matrix. Cells are 20 pixels wide and start five
    // pixels inside the frame's corner, so column i covers x from 410 + 20 * i to 429 + 20 * i.
    for (int i = 0; i < 4; ++i) state.next[matrixIndex(i, 0)] = 1;
    drawPreviewOnWindow();
    EXPECT_EQ(at(305, 225), Theme(ArtRole::NextLabel));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(at(410 + 20 * i, 225), tileColor(state.tilesetId, 1)) << i;
        EXPECT_EQ(at(429 + 20 * i, 244), tileColor(state.tilesetId, 1)) << i;
    }
    EXPECT_EQ(at(410, 245), Theme(ArtRole::NextFrame));

    // The window keeps the first piece, so its tile in column 3, at x = 470, goes only if the
    // frame is painted again before the new tiles. The new cells (0, 1) and (1, 2) start at (410,
    // 245) and (430, 265).
    state.next = GameState::filledMatrix(kEmptyCell);
    state.next[matrixIndex(0, 1)] = 6;
    state.next[matrixIndex(1, 2)] = 6;
    drawPreviewOnWindow();
    EXPECT_EQ(at(470, 225), Theme(ArtRole::NextFrame)) << "the old piece is gone";
    EXPECT_EQ(at(410, 245), tileColor(state.tilesetId, 6));
    EXPECT_EQ(at(449, 284), tileColor(state.tilesetId, 6));
}

TEST_F(SidePanelTest, HiddenPreviewShowsOnlyCaptionAndEmptyFrame)
{
    state.next[matrixIndex(1, 1)] = 3;
    struct Case {
        int nextHidden;
        bool pieceShown;
    };
    // Of the values tried, those above zero hide the piece; -1 shows it like 0.
    for (const Case c : {Case{0, true}, Case{1, false}, Case{-1, true}, Case{5, false}}) {
        // The piece is first drawn visibly, so a hidden preview has to cover it with the frame and
        // cannot pass by drawing nothing.
        state.nextHidden = 0;
        drawPreviewOnWindow();
        state.nextHidden = c.nextHidden;
        drawPreviewOnWindow();
        EXPECT_EQ(at(430, 245), c.pieceShown ? tileColor(state.tilesetId, 3) : Theme(ArtRole::NextFrame))
            << c.nextHidden;
        EXPECT_EQ(at(305, 225), Theme(ArtRole::NextLabel));
    }
}

TEST_F(SidePanelTest, PreviewUsesTheActiveTileSet)
{
    state.tilesetId = tileSetNamed("Snow").bitmapId;
    state.next[matrixIndex(0, 0)] = 8;
    drawPreviewOnWindow();
    EXPECT_EQ(at(415, 230), tileColor(tileSetNamed("Snow").bitmapId, 8));
}

TEST_F(SidePanelTest, MissingPicturesDrawNothingInTheirPlace)
{
    art.insert(themeArt(state.themeId, ArtRole::DigitStrip), QImage());
    art.insert(themeArt(state.themeId, ArtRole::PanelBackground), QImage());
    art.insert(themeArt(state.themeId, ArtRole::NextFrame), QImage());
    art.insert(state.tilesetId, QImage());
    state.next[matrixIndex(0, 0)] = 1;
    drawSidePanel(state, 1234, offscreen, window, art);
    EXPECT_EQ(at(312, 115), kUntouched);
    EXPECT_EQ(at(486, 214), kUntouched);
    EXPECT_EQ(at(410, 225), kUntouched);
    EXPECT_EQ(at(300, 0), kUntouched);
    EXPECT_EQ(at(325, 5), Theme(ArtRole::NewGameButton)) << "the pictures that exist are still drawn";

    // An id that no picture has, and a theme whose pictures are all unreadable.
    state.tilesetId = 4711;
    // The cell set in next above is still there, so the preview does ask for a tile of set 4711.
    state.themeId = 0;
    for (const ArtRole role : {ArtRole::DigitStrip, ArtRole::NextLabel, ArtRole::NextFrame})
        art.insert(themeArt(state.themeId, role), QImage());
    window.fill(kUntouched);
    QPainter p(&window);
    drawNumber(state, p, 42, 0, 0, art);
    drawNextPreview(state, p, 5, 225, art);
    p.end();
    // The whole view is counted, so a stray pixel shows wherever it lands.
    int drawn = 0;
    for (int y = 0; y < kViewHeight; ++y)
        for (int x = 0; x < kViewWidth; ++x) drawn += at(x, y) != kUntouched;
    EXPECT_EQ(drawn, 0);
}

}  // namespace

namespace {

TEST(DrawNumber, HonoursThePaintersTransformAndClip)
{
    ArtCache art;
    fillSyntheticArt(art);
    const GameState state;
    QImage dest(300, 100, QImage::Format_RGB32);
    dest.fill(kUntouched);
    {
        QPainter p(&dest);
        // The clip is given in translated coordinates and so covers x 10 to 109 of the image. The
        // cells start at x = 10, 35, 60, 85 and 110, which puts the fifth digit wholly outside it.
        p.translate(10, 20);
        p.setClipRect(QRect(0, 0, 100, 100), Qt::IntersectClip);
        drawNumber(state, p, 7654321, 0, 0, art);
    }
    EXPECT_EQ(dest.pixel(10, 20), digitColor(themeNamed("Blue").bitmaps.digits, 7));
    EXPECT_EQ(dest.pixel(35, 44), digitColor(themeNamed("Blue").bitmaps.digits, 6));
    EXPECT_EQ(dest.pixel(9, 20), kUntouched);
    EXPECT_EQ(dest.pixel(110, 20), kUntouched) << "outside the clip";
}

}  // namespace

namespace {

// The real pictures, not the synthetic ones: the panel in a language shows that language's words.
TEST(SidePanelInALanguage, ShowsTheLanguagesPicturesWithWordsPixelForPixel)
{
    struct Case {
        QString language;
        QString folder;  // where its pictures with words are
    };
    // Every language of the build has its own folder; English's pictures are the plain ones.
    std::vector<Case> cases{{QStringLiteral("en"), QStringLiteral(":/bitmaps/")}};
    for (const QString& language : QStringLiteral(KLOTZFALL_LANGUAGES_TEXT).split(u',', Qt::SkipEmptyParts))
        cases.push_back({language, QStringLiteral(":/bitmaps/%1/").arg(language)});
    const auto picture = [](const QString& folder, int id) {
        // QImage compares images of different formats as unequal, so the picture is brought to
        // RGB32 before it meets a copy of the window.
        return QImage(QStringLiteral("%1%2.png").arg(folder).arg(id)).convertToFormat(QImage::Format_RGB32);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language.toStdString());
        ArtCache art{c.language};
        const GameState state;
        OffscreenBuffer offscreen;
        QImage window = makeWindowImage(QColor(kUntouched));
        drawSidePanel(state, 0, offscreen, window, art);
        const QPoint panel(kPanelX, 0);
        for (const auto& [role, at] :
             {std::pair{ArtRole::NewGameButton, kNewGameButtonAt}, std::pair{ArtRole::PauseButton, kPauseButtonAt},
              std::pair{ArtRole::BestLabel, kBestLabelAt}}) {
            // The id is the same in every language; only the folder it is read from differs.
            const int id = themeArt(state.themeId, role);
            const QImage expected = picture(c.folder, id);
            ASSERT_FALSE(expected.isNull()) << c.folder.toStdString() << id;
            EXPECT_EQ(window.copy(QRect(panel + at, expected.size())), expected) << "picture " << id;
        }
        // The panel's background carries no words: the English picture in every language.
        const QImage background =
            picture(QStringLiteral(":/bitmaps/"), themeArt(state.themeId, ArtRole::PanelBackground));
        // These 25 by 5 pixels lie left of and above the new game button at (325, 5), where
        // nothing covers the background.
        EXPECT_EQ(window.copy(QRect(panel, QSize(25, 5))), background.copy(0, 0, 25, 5));
    }
}

}  // namespace

namespace {

// The brightest and the darkest channel sum of the device pixels that cover the logical rectangle
// (at least one device pixel each way, as a line is drawn).
std::pair<int, int> lightRange(const QImage& image, const QRect& logical)
{
    QRect device = toDevice(logical, image.devicePixelRatio());
    // A line one logical pixel thin can round to no device pixel at a small ratio, and would then
    // never be looked at.
    device.setWidth(std::max(device.width(), 1));
    device.setHeight(std::max(device.height(), 1));
    device &= image.rect();
    // Both start outside the possible sums of 0 to 765, so the first pixel replaces them; an area
    // wholly off the image answers -1 and 766.
    int most = -1;
    int least = 3 * 255 + 1;
    for (int y = device.top(); y <= device.bottom(); ++y) {
        for (int x = device.left(); x <= device.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            most = std::max(most, qRed(c) + qGreen(c) + qBlue(c));
            least = std::min(least, qRed(c) + qGreen(c) + qBlue(c));
        }
    }
    return {most, least};
}

// Below the designed size the panel's pictures are scaled down from the 2x art: the thin light
// border of the next-piece frame and the strokes of the digits must still reach device pixels, and
// one digit must still differ from another, at the fitted 75 % of a 640 x 480 screen and the 40 %
// that fits a 320 x 240 one (control/ZoomFit.h). The frame's border and a digit's stroke are light
// (a channel sum of about 490 to 590 for the border at 100 %, 645 for the strokes) on a dark ground
// (44); the border, two or three logical pixels thin, keeps less of its light the smaller the size.
TEST(SidePanelBelowTheDesignedSize, TheFrameAndTheDigitsShowWithTheRealArt)
{
    // The limits lie between the ground's 44 and the light parts at full size. The border's is
    // lower than the strokes' because it loses more light when scaled.
    constexpr int kBorderLight = 200;
    constexpr int kLight = 250;
    constexpr int kDark = 150;
    for (const qreal ratio : {1.0, 0.75, 0.4}) {
        SCOPED_TRACE(testing::Message() << "ratio " << ratio);
        ArtCache art;
        GameState state;
        // No piece is drawn, so the probe inside the frame reads the frame's own ground.
        state.nextHidden = 1;
        OffscreenBuffer offscreen(ratio);
        QImage window = makeWindowImage(QColor(kUntouched), ratio);
        drawSidePanel(state, 0, offscreen, window, art);

        // Each side's border, four logical pixels across, at the middle of the side.
        const QRect frame(QPoint(kPanelX + kNextPreviewAt.x() + kNextFrameDx, kNextPreviewAt.y() + kNextFrameDy),
                          artRoleSize(ArtRole::NextFrame));
        const QPoint centre = frame.center();
        // With the frame at (405, 220) and 90 by 70 in size, the left band is x 405 to 408 and the
        // right one 491 to 494, both at y = 254. One bright pixel in a band is enough.
        for (const auto& [side, band] : {std::pair{"left", QRect(frame.left(), centre.y(), 4, 1)},
                                         std::pair{"right", QRect(frame.right() - 3, centre.y(), 4, 1)},
                                         std::pair{"top", QRect(centre.x(), frame.top(), 1, 4)},
                                         std::pair{"bottom", QRect(centre.x(), frame.bottom() - 3, 1, 4)}})
            EXPECT_GT(lightRange(window, band).first, kBorderLight) << "the frame's " << side << " border";
        EXPECT_LT(lightRange(window, QRect(frame.left() + 8, centre.y(), 4, 1)).first, kDark) << "inside the frame";

        // The score's seven cells: each shows a light stroke on its dark ground, and an 8 drawn over
        // the 0 changes every one of them.
        const QPoint score(kPanelX + kScoreAt.x(), kScoreAt.y());
        const auto cell = [&](int k) {
            return QRect(score + QPoint(k * kDigitSize, 0), QSize(kDigitSize, kDigitSize));
        };
        std::vector<QImage> zeros;
        for (int k = 0; k < kNumberDigits; ++k) {
            const auto [most, least] = lightRange(window, cell(k));
            EXPECT_GT(most, kLight) << "digit " << k << " has no light stroke";
            EXPECT_LT(least, kDark) << "digit " << k << " has no dark ground";
            // Copied before the eights are painted over them. QImage::copy counts device pixels,
            // hence toDevice; at 75 % a cell is under 19 pixels wide.
            zeros.push_back(window.copy(toDevice(cell(k), ratio)));
        }
        {
            // The block ends the painter before the window is copied again.
            QPainter p(&window);
            drawNumber(state, p, 8888888, score.x(), score.y(), art);
        }
        for (int k = 0; k < kNumberDigits; ++k)
            EXPECT_NE(window.copy(toDevice(cell(k), ratio)), zeros[k]) << "digit " << k << " reads the same as 8";
    }
}

}  // namespace
