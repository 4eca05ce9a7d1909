#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/Choices.h"
#include "render/SidePanelRenderer.h"
#include "tests/render/SyntheticArt.h"

using namespace klotzfall::game;
using namespace klotzfall::render;

namespace {

class SidePanelTest : public testing::Test {
protected:
    SidePanelTest() : window(makeWindowImage(QColor(kUntouched)))
    {
        FillSyntheticArt(art);
        offscreen.image.fill(kUntouched);
    }

    QRgb At(int x, int y) const { return window.pixel(x, y); }
    QRgb Theme(ArtRole role) const { return FlatColor(ThemeArt(state.fontColor, role)); }
    QRgb Digit(int d) const { return DigitColor(ThemeArt(state.fontColor, ArtRole::DigitStrip), d); }

    // The seven digit cells at window (x, y) read back as text; '?' where a cell is not one flat digit.
    std::string DigitsAt(int x, int y) const
    {
        std::string shown;
        for (int k = 0; k < kNumberDigits; ++k) {
            const int left = x + k * kDigitSize;
            char c = '?';
            for (int d = 0; d <= 9; ++d) {
                if (At(left, y) == Digit(d) && At(left + kDigitSize - 1, y + kDigitSize - 1) == Digit(d))
                    c = static_cast<char>('0' + d);
            }
            shown += c;
        }
        return shown;
    }

    void DrawNumberOnWindow(std::uint32_t value, int x, int y)
    {
        QPainter p(&window);
        DrawNumber(state, p, value, x, y, art);
    }

    void DrawPreviewOnWindow()
    {
        QPainter p(&window);
        DrawNextPreview(state, p, 305, 225, art);
    }

    GameState state;
    OffscreenBuffer offscreen;
    QImage window;
    ArtCache art;
};

TEST_F(SidePanelTest, EachElementLandsAtItsWindowPositionInEveryTheme)
{
    for (const int theme : {kThemeOrange, kThemeBlue, kThemeGreen, 0, 32789}) {
        state.fontColor = theme;
        DrawSidePanel(state, 0, offscreen, window, art);
        SCOPED_TRACE(theme);

        const QRgb panel = Theme(ArtRole::PanelBackground);
        struct Probe {
            int x, y;
            QRgb colour;
        };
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
        for (const Probe& p : probes) EXPECT_EQ(At(p.x, p.y), p.colour) << "at " << p.x << "," << p.y;
        EXPECT_EQ(DigitsAt(312, 115), "0000000");
        EXPECT_EQ(DigitsAt(312, 190), "0000000");
        EXPECT_EQ(At(299, 0), kUntouched) << "the board area of the window is left alone";
    }
}

TEST_F(SidePanelTest, ScoreAndBestScoreShowAsUnsignedSevenDigitNumbers)
{
    state.score = -1;
    DrawSidePanel(state, 12345678, offscreen, window, art);
    EXPECT_EQ(DigitsAt(312, 115), "4967295");
    EXPECT_EQ(DigitsAt(312, 190), "2345678");
}

TEST_F(SidePanelTest, DrawNumberShowsTheLastSevenDigitsLeastSignificantAtTheRight)
{
    struct Case {
        std::uint32_t value;
        const char* shown;
    };
    for (const Case c : {Case{0, "0000000"}, Case{1234, "0001234"}, Case{9876543, "9876543"}, Case{10000000, "0000000"},
                         Case{12345678, "2345678"}, Case{0xFFFFFFFFu, "4967295"}}) {
        window.fill(kUntouched);
        DrawNumberOnWindow(c.value, 40, 70);
        EXPECT_EQ(DigitsAt(40, 70), c.shown) << c.value;
        EXPECT_EQ(At(39, 70), kUntouched);
        EXPECT_EQ(At(215, 94), kUntouched) << "the seventh digit ends at x + 174";
        EXPECT_EQ(At(40, 95), kUntouched);
    }
}

TEST_F(SidePanelTest, DrawNumberUsesTheThemesDigitStrip)
{
    state.fontColor = kThemeGreen;
    DrawNumberOnWindow(90, 0, 0);
    EXPECT_EQ(At(125, 0), DigitColor(kGreenDigits, 9));
    EXPECT_EQ(At(150, 0), DigitColor(kGreenDigits, 0));
}

TEST_F(SidePanelTest, NextPreviewDrawsThePieceOverTheFrameAndTheFrameOverTheOldPiece)
{
    for (int i = 0; i < 4; ++i) state.next[matrixIndex(i, 0)] = 1;
    DrawPreviewOnWindow();
    EXPECT_EQ(At(305, 225), Theme(ArtRole::NextLabel));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(At(410 + 20 * i, 225), TileColor(state.tilesetId, 1)) << i;
        EXPECT_EQ(At(429 + 20 * i, 244), TileColor(state.tilesetId, 1)) << i;
    }
    EXPECT_EQ(At(410, 245), Theme(ArtRole::NextFrame));

    state.next = GameState::filledMatrix(kEmptyCell);
    state.next[matrixIndex(0, 1)] = 6;
    state.next[matrixIndex(1, 2)] = 6;
    DrawPreviewOnWindow();
    EXPECT_EQ(At(470, 225), Theme(ArtRole::NextFrame)) << "the old piece is gone";
    EXPECT_EQ(At(410, 245), TileColor(state.tilesetId, 6));
    EXPECT_EQ(At(449, 284), TileColor(state.tilesetId, 6));
}

TEST_F(SidePanelTest, HiddenPreviewShowsOnlyCaptionAndEmptyFrame)
{
    state.next[matrixIndex(1, 1)] = 3;
    struct Case {
        int nextHidden;
        bool pieceShown;
    };
    for (const Case c : {Case{0, true}, Case{1, false}, Case{-1, true}, Case{5, false}}) {
        state.nextHidden = 0;
        DrawPreviewOnWindow();
        state.nextHidden = c.nextHidden;
        DrawPreviewOnWindow();
        EXPECT_EQ(At(430, 245), c.pieceShown ? TileColor(state.tilesetId, 3) : Theme(ArtRole::NextFrame))
            << c.nextHidden;
        EXPECT_EQ(At(305, 225), Theme(ArtRole::NextLabel));
    }
}

TEST_F(SidePanelTest, PreviewUsesTheActiveTileSet)
{
    state.tilesetId = kSnowTiles;
    state.next[matrixIndex(0, 0)] = 8;
    DrawPreviewOnWindow();
    EXPECT_EQ(At(415, 230), TileColor(kSnowTiles, 8));
}

TEST_F(SidePanelTest, MissingPicturesDrawNothingInTheirPlace)
{
    art.insert(ThemeArt(state.fontColor, ArtRole::DigitStrip), QImage());
    art.insert(ThemeArt(state.fontColor, ArtRole::PanelBackground), QImage());
    art.insert(ThemeArt(state.fontColor, ArtRole::NextFrame), QImage());
    art.insert(state.tilesetId, QImage());
    state.next[matrixIndex(0, 0)] = 1;
    DrawSidePanel(state, 1234, offscreen, window, art);
    EXPECT_EQ(At(312, 115), kUntouched);
    EXPECT_EQ(At(486, 214), kUntouched);
    EXPECT_EQ(At(410, 225), kUntouched);
    EXPECT_EQ(At(300, 0), kUntouched);
    EXPECT_EQ(At(325, 5), Theme(ArtRole::NewGameButton)) << "the pictures that exist are still drawn";

    // An id that no picture has, and a theme whose pictures are all unreadable.
    state.tilesetId = 4711;
    state.fontColor = 0;
    for (const ArtRole role : {ArtRole::DigitStrip, ArtRole::NextLabel, ArtRole::NextFrame})
        art.insert(ThemeArt(state.fontColor, role), QImage());
    window.fill(kUntouched);
    QPainter p(&window);
    DrawNumber(state, p, 42, 0, 0, art);
    DrawNextPreview(state, p, 5, 225, art);
    p.end();
    int drawn = 0;
    for (int y = 0; y < kViewHeight; ++y)
        for (int x = 0; x < kViewWidth; ++x) drawn += At(x, y) != kUntouched;
    EXPECT_EQ(drawn, 0);
}

}  // namespace

namespace {

TEST(DrawNumber, HonoursThePaintersTransformAndClip)
{
    ArtCache art;
    FillSyntheticArt(art);
    const GameState state;
    QImage dest(300, 100, QImage::Format_RGB32);
    dest.fill(kUntouched);
    {
        QPainter p(&dest);
        p.translate(10, 20);
        p.setClipRect(QRect(0, 0, 100, 100), Qt::IntersectClip);
        DrawNumber(state, p, 7654321, 0, 0, art);
    }
    EXPECT_EQ(dest.pixel(10, 20), DigitColor(kBlueDigits, 7));
    EXPECT_EQ(dest.pixel(35, 44), DigitColor(kBlueDigits, 6));
    EXPECT_EQ(dest.pixel(9, 20), kUntouched);
    EXPECT_EQ(dest.pixel(110, 20), kUntouched) << "outside the clip";
}

}  // namespace
