/*
 * Composes the panel picture by picture in the off-screen image, then copies the finished
 * rectangle to the window in one go. Each drawing function first gives the art cache its target's
 * pixel ratio, before it asks for a picture or a size. The number and the preview take the
 * caller's painter, so the whole compose and the single updates share them.
 */
#include "render/SidePanelRenderer.h"

#include "render/DeviceScale.h"
#include "render/ImageCopy.h"

namespace klotzfall::render {

using namespace game;

namespace {

constexpr int kNumberBase = 10;

void placeThemeArt(QPainter& dest, const GameState& state, ArtCache& art, ArtRole role, QPoint at)
{
    placePictureTopLeft(dest, art, themeArt(state.themeId, role), at, artRoleSize(role));
}

}  // namespace

void drawNumber(const GameState& state, QPainter& dest, std::uint32_t value, int x, int y, ArtCache& art)
{
    const int digits = themeArt(state.themeId, ArtRole::DigitStrip);
    art.useRatio(dest.device() != nullptr ? dest.device()->devicePixelRatio() : 1.0);
    if (art.pictureSize(digits).isEmpty()) return;
    // Digits go from right to left, lowest first: 42 puts 2 at x + 6 * kDigitSize, 4 one place
    // further left, then five zeros; 12345678 loses its leading 1.
    int p = x + (kNumberDigits - 1) * kDigitSize;
    for (int n = 0; n < kNumberDigits; ++n) {
        placePicture(dest, art, digits, digitRect(static_cast<int>(value % kNumberBase)), QPoint(p, y));
        value /= kNumberBase;
        p -= kDigitSize;
    }
}

void drawNextPreview(const GameState& state, QPainter& dest, int x, int y, ArtCache& art)
{
    art.useRatio(dest.device() != nullptr ? dest.device()->devicePixelRatio() : 1.0);
    // Deliberate: see docs/architecture.md, "Quirks".
    placeThemeArt(dest, state, art, ArtRole::NextLabel, QPoint(x, y));
    placeThemeArt(dest, state, art, ArtRole::NextFrame, QPoint(x + kNextFrameDx, y + kNextFrameDy));
    // The frame is already drawn, so a hidden piece leaves it empty instead of showing the
    // previous one.
    if (state.nextHidden > 0) return;
    if (art.pictureSize(state.tilesetId).isEmpty()) return;
    for (int i = 0; i < kMatrixSize; ++i) {
        for (int j = 0; j < kMatrixSize; ++j) {
            // i counts columns and j rows; a negative code is an empty cell, while 0 is a tile.
            const CellCode v = state.next[matrixIndex(i, j)];
            if (v >= 0)
                placePicture(dest, art, state.tilesetId, tileRect(v),
                             QPoint(x + kNextPieceDx + i * kCellSize, y + j * kCellSize));
        }
    }
}

void drawSidePanel(const GameState& state, std::uint32_t bestScore, OffscreenBuffer& offscreen, QImage& window,
                   ArtCache& art)
{
    // The buffer is replaced whole, so its backdrop and its record of the shown board start empty
    // again too.
    if (offscreen.image.devicePixelRatio() != window.devicePixelRatio())
        offscreen = OffscreenBuffer(window.devicePixelRatio());
    art.useRatio(window.devicePixelRatio());
    // Composed at its own place in the off-screen image, beside the board below the piece, which
    // it so leaves as it is.
    const QPoint at(kPanelX, 0);
    {
        QPainter p(&offscreen.image);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        placeThemeArt(p, state, art, ArtRole::PanelBackground, at);
        placeThemeArt(p, state, art, ArtRole::NewGameButton, at + kNewGameButtonAt);
        placeThemeArt(p, state, art, ArtRole::PauseButton, at + kPauseButtonAt);
        placeThemeArt(p, state, art, ArtRole::BestLabel, at + kBestLabelAt);
        placeThemeArt(p, state, art, ArtRole::Banner, at + kBannerAt);
        // The score field is a signed int; the display shows its bits as an unsigned number.
        drawNumber(state, p, static_cast<std::uint32_t>(state.score), kPanelX + kScoreAt.x(), kScoreAt.y(), art);
        drawNumber(state, p, bestScore, kPanelX + kBestScoreAt.x(), kBestScoreAt.y(), art);
        drawNextPreview(state, p, kPanelX + kNextPreviewAt.x(), kNextPreviewAt.y(), art);
    }

    const QRect panel(at, QSize(kPanelWidth, kPanelHeight));
    copyLogicalRect(window, at, offscreen.image, panel);
    // Released only after the last use above; the digits, caption and frame are not in the list,
    // since a running game draws them again.
    for (const ArtRole role : kPanelOnlyRoles) art.release(themeArt(state.themeId, role));
}

}  // namespace klotzfall::render
