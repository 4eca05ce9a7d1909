#include "tools/artgen/Themes.h"

#include "tools/artgen/Canvas.h"
#include "tools/artgen/PictureWords.h"
#include "tools/artgen/PieceColours.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>

#include <algorithm>
#include <array>

namespace klotzfall::artgen {

namespace {

// All members are opaque, since they are built from red, green and blue alone; painters that need
// translucency set alpha on a copy.
struct Palette {
    QColor panelTop;
    QColor panelBottom;
    QColor buttonTop;
    QColor buttonBottom;
    QColor edge;  // outlines of raised shapes
    QColor glow;  // highlight rims
    QColor ink;   // words
    QColor inkShadow;
    QColor well;  // recessed displays
    QColor digit;
};

QColor colourOf(game::Rgb c) { return QColor(c.red, c.green, c.blue); }

// The same palette in the painter's colours.
Palette paletteOf(const game::ThemePalette& c)
{
    // Designated initialisers have to follow the order in which Palette declares its members, so
    // reorder both together.
    return {.panelTop = colourOf(c.panelTop),
            .panelBottom = colourOf(c.panelBottom),
            .buttonTop = colourOf(c.buttonTop),
            .buttonBottom = colourOf(c.buttonBottom),
            .edge = colourOf(c.edge),
            .glow = colourOf(c.glow),
            .ink = colourOf(c.ink),
            .inkShadow = colourOf(c.inkShadow),
            .well = colourOf(c.well),
            .digit = colourOf(c.digit)};
}

// Where each picture sits on the panel, so it can be cut from the panel background.
struct Placement {
    ThemePicture picture;
    QRect rect;
};

// Rectangles are in designed pixels of the panel. The painters draw at fixed coordinates inside
// their cut, for example a 145 x 45 plate in the 150 x 50 buttons, so a change of size here needs
// a change there too.
const std::array<Placement, 7> kPanelPlacements = {{
    {ThemePicture::NewButton, QRect(25, 5, 150, 50)},
    {ThemePicture::PauseButton, QRect(25, 60, 150, 50)},
    {ThemePicture::BestLabel, QRect(25, 145, 150, 40)},
    {ThemePicture::NextLabel, QRect(5, 225, 100, 60)},
    {ThemePicture::NextFrame, QRect(105, 220, 90, 70)},
    {ThemePicture::Banner, QRect(0, 300, 200, 200)},
    {ThemePicture::PanelBackground, QRect(0, 0, 200, 500)},
}};

// Where a picture's words go: the area they are centred in (split into equal rows for a caption of
// several lines) and the room their ink and shadow must stay in. A plate's room leaves out its
// rounded corners at the sides, so every language keeps the margins the English words have.
// Words are set at pixelSize, or as much smaller as they need to fit, down to smallestPixelSize.
struct WordLayout {
    ThemePicture picture;
    QRect area;
    QRect room;
    int pixelSize;
    int smallestPixelSize;
    int maxLines;
    int shadowOffset;
};

// Only the NEXT caption steps down: the languages' words for "next" are long, and one short
// enough for its 92 pixels would not mean "next". At 14 px its capitals are still as tall as the
// menus' letters. The buttons, the Best caption, the banner and the pause word keep their size.
const std::array<WordLayout, 6> kWordLayouts = {{
    {ThemePicture::NewButton, QRect(2, 2, 145, 45), QRect(12, 5, 125, 39), 26, 26, 1, 1},
    {ThemePicture::PauseButton, QRect(2, 2, 145, 45), QRect(12, 5, 125, 39), 26, 26, 1, 1},
    {ThemePicture::BestLabel, QRect(0, 0, 150, 40), QRect(4, 4, 142, 32), 20, 20, 1, 1},
    {ThemePicture::NextLabel, QRect(0, 0, 100, 60), QRect(4, 4, 92, 52), 26, 14, 1, 1},
    // Below the blocks, inside the plate.
    {ThemePicture::Banner, QRect(12, 118, 175, 60), QRect(25, 116, 149, 68), 25, 25, 2, 1},
    // Below the pause bars, inside the plate.
    {ThemePicture::PauseOverlay, QRect(42, 138, 216, 56), QRect(55, 137, 190, 68), 40, 40, 1, 2},
}};

const WordLayout& layoutOf(ThemePicture picture)
{
    return *std::ranges::find(kWordLayouts, picture, &WordLayout::picture);
}

// The area of line `line` of `lines`.
QRect lineArea(const WordLayout& layout, int line, int lines)
{
    const int h = layout.area.height() / lines;
    return QRect(layout.area.left(), layout.area.top() + line * h, layout.area.width(), h);
}

// A translated line sits on the baseline of the English line it stands for, so a J or an accent
// does not lift or drop a word against its neighbours; a caption of another number of lines is
// centred on its own ink.
QString baselineFor(ThemePicture picture, int line, int lines)
{
    const QStringList english = englishWords(picture).split(QLatin1Char('\n'));
    return english.size() == lines ? english[line] : QString();
}

// Whether every line, set at pixelSize, stays in the layout's room at 1x and at 2x.
bool linesFit(const WordLayout& layout, const QStringList& lines, int pixelSize)
{
    const QFont font = boldFont(pixelSize);
    const int n = int(lines.size());
    for (int i = 0; i < n; ++i)
        for (const int scale : {1, 2})
            if (!captionFits(layout.room, lineArea(layout, i, n), lines[i], font, layout.shadowOffset, scale,
                             baselineFor(layout.picture, i, n)))
                return false;
    return true;
}

// The largest size from the layout's own down to its smallest at which the words fit; 0 if none.
int fittingPixelSize(const WordLayout& layout, const QStringList& lines)
{
    if (lines.size() > layout.maxLines) return 0;
    for (int size = layout.pixelSize; size >= layout.smallestPixelSize; --size)
        if (linesFit(layout, lines, size)) return size;
    return 0;
}

void drawWords(QPainter& p, ThemePicture picture, const QString& words, const Palette& c)
{
    const WordLayout& layout = layoutOf(picture);
    const QStringList lines = words.split(QLatin1Char('\n'));
    // Words that fit at no size are refused before anything is drawn; a caller that draws them
    // anyway gets them at the picture's own size.
    const int size = fittingPixelSize(layout, lines);
    const QFont font = boldFont(size > 0 ? size : layout.pixelSize);
    const int n = int(lines.size());
    for (int i = 0; i < n; ++i)
        drawCaption(p, lineArea(layout, i, n), lines[i], font, c.ink, c.inkShadow, layout.shadowOffset,
                    baselineFor(picture, i, n));
}

constexpr QRect kScoreRow(12, 115, 175, 25);
constexpr QRect kBestRow(12, 190, 175, 25);
// Spans both the NextLabel and NextFrame rectangles, so those two cuts carry its lighter fill as
// their background.
constexpr QRect kPreviewArea(5, 220, 190, 70);

void recess(QPainter& p, const QRect& inner, const Palette& c, int depth)
{
    // Rings grow outward from inner and leave its inside untouched. Dark top and left with light
    // bottom and right is the reverse of a raised plate, so the area looks sunk. At depth 2 the
    // dark lines are mixed 0.25 and then 0.5 toward the panel, fading with distance.
    for (int i = 1; i <= depth; ++i) {
        const QRect r = inner.adjusted(-i, -i, i, i);
        const double t = double(i) / depth;
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), mix(c.edge, c.panelBottom, t * 0.5));
        p.fillRect(QRect(r.left(), r.top(), 1, r.height()), mix(c.edge, c.panelBottom, t * 0.5));
        p.fillRect(QRect(r.left() + 1, r.bottom(), r.width() - 1, 1), mix(c.glow, c.panelTop, 0.3 + t * 0.4));
        p.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 1), mix(c.glow, c.panelTop, 0.3 + t * 0.4));
    }
}

QImage panelBackground(const Palette& c, int scale)
{
    QImage image = makeCanvas(200, 500, Qt::black, scale);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, 500);
    g.setColorAt(0, c.panelTop);
    g.setColorAt(1, c.panelBottom);
    p.fillRect(logicalRect(image), g);
    // Faint diagonal pinstripes give the panel a surface without drawing the eye.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(255, 255, 255, 10), 1));
    // Starting at -500 makes the first line end in the top left corner; the 45 degree lines then
    // cover the panel up to its bottom right.
    for (int k = -500; k < 200; k += 6) p.drawLine(QPointF(k, 500), QPointF(k + 500, 0));
    p.setRenderHint(QPainter::Antialiasing, false);
    // A lit edge on the left, where the panel meets the board.
    p.fillRect(QRect(0, 0, 1, 500), shade(c.panelBottom, 0.6));
    p.fillRect(QRect(1, 0, 1, 500), mix(c.glow, c.panelTop, 0.5));
    recess(p, kScoreRow, c, 2);
    recess(p, kBestRow, c, 2);
    recess(p, kPreviewArea, c, 1);
    p.fillRect(kPreviewArea, mix(c.panelBottom, c.panelTop, 0.2));
    // The painter has to finish before addGrain writes to the pixels directly. Grain comes last so
    // that it covers the recesses as well.
    p.end();
    addGrain(image, logicalRect(image), 2, 5);
    return image;
}

QImage cutFromPanel(const Palette& c, ThemePicture picture, int scale)
{
    const QImage panel = panelBackground(c, scale);
    for (const Placement& place : kPanelPlacements)
        if (place.picture == picture) {
            // QImage::copy counts real pixels, so at scale 2 the NEW button is cut at (50, 10)
            // with size 300 x 100. The piece has its own origin, and its painters use coordinates
            // local to it.
            QImage piece = panel.copy(QRect(place.rect.topLeft() * scale, place.rect.size() * scale));
            piece.setDevicePixelRatio(scale);
            return piece;
        }
    // A picture without a row in kPanelPlacements gets the whole panel.
    return panel;
}

// One raised shape for every button-like surface of a theme.
void raisedPlate(QPainter& p, const QRectF& body, const Palette& c, double radius)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(body.translated(2, 2), radius, radius);
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    g.setColorAt(0, c.buttonTop);
    // The two close stops make the colour jump from 45 to 62 percent within 4 percent of the
    // height, about 2 pixels on a 45-pixel button, which reads as a glossy crease.
    g.setColorAt(0.48, mix(c.buttonTop, c.buttonBottom, 0.45));
    g.setColorAt(0.52, mix(c.buttonTop, c.buttonBottom, 0.62));
    g.setColorAt(1, c.buttonBottom);
    p.setPen(QPen(c.edge, 1));
    p.setBrush(g);
    p.drawRoundedRect(body, radius, radius);
    p.setBrush(Qt::NoBrush);
    QColor rim = c.glow;
    rim.setAlpha(150);
    p.setPen(QPen(rim, 1));
    // Inset and radius both shrink by 1, so the rim runs parallel to the outline around the
    // corners.
    p.drawRoundedRect(body.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    p.restore();
}

QImage button(const Palette& c, ThemePicture which, const QString& word, int scale)
{
    QImage image = cutFromPanel(c, which, scale);
    QPainter p(&image);
    raisedPlate(p, QRectF(1.5, 1.5, 145, 45), c, 10);
    drawWords(p, which, word, c);
    return image;
}

QImage caption(const Palette& c, ThemePicture which, const QString& words, int scale)
{
    QImage image = cutFromPanel(c, which, scale);
    QPainter p(&image);
    drawWords(p, which, words, c);
    return image;
}

QImage digitStrip(const Palette& c, int scale)
{
    QImage image = makeCanvas(250, 25, Qt::black, scale);
    QPainter p(&image);
    const QFont font = boldFont(25);
    for (int d = 0; d < 10; ++d) {
        // Digit d starts at d * 25, so 7 is found at x = 175. Each digit is centred by its own
        // ink.
        const QRect cell(d * 25, 0, 25, 25);
        QLinearGradient g(0, 0, 0, 25);
        g.setColorAt(0, shade(c.well, 0.7));
        g.setColorAt(1, mix(c.well, c.buttonBottom, 0.35));
        p.fillRect(cell, g);
        p.fillRect(QRect(cell.right(), 0, 1, 25), mix(c.well, c.buttonBottom, 0.2));
        drawCaption(p, cell, QString::number(d), font, c.digit, QColor(0, 0, 0));
    }
    return image;
}

QImage nextFrame(const Palette& c, int scale)
{
    QImage image = cutFromPanel(c, ThemePicture::NextFrame, scale);
    QPainter p(&image);
    raisedPlate(p, QRectF(0.5, 0.5, 88, 68), c, 5);
    // Holds 4 x 3 cells of 20 pixels. The loops below stop short of the far edges and mark just
    // the inner corners, at x 25, 45, 65 and y 25, 45.
    const QRect inside(5, 5, 80, 60);
    p.fillRect(inside.adjusted(-1, -1, 1, 1), c.edge);
    p.fillRect(inside, c.well);
    // Faint cell corners so an empty preview still reads as a little board.
    for (int y = inside.top() + 20; y < inside.bottom(); y += 20)
        for (int x = inside.left() + 20; x < inside.right(); x += 20)
            p.fillRect(QRect(x, y, 1, 1), mix(c.well, c.glow, 0.25));
    return image;
}

QImage banner(const Palette& c, const QString& words, int scale)
{
    QImage image = cutFromPanel(c, ThemePicture::Banner, scale);
    QPainter p(&image);
    raisedPlate(p, QRectF(10.5, 12.5, 177, 175), c, 14);
    // A T about to drop into the one gap that completes a row: the whole game in one picture.
    const int s = 18;
    const int left = 100 - 3 * s;
    const int row2 = 78;
    const int row3 = row2 + s;
    const auto block = [&](int column, int y, PieceColour colour) {
        drawBevel(p, QRect(left + column * s, y, s, s), kPieceColours[colour], 2);
    };
    block(0, row3, kRed);
    block(1, row3, kRed);
    block(2, row3, kBlue);
    block(4, row3, kGreen);
    block(5, row3, kGreen);
    block(0, row2, kCyan);
    block(1, row2, kRed);
    block(5, row2, kOrange);
    const int fall = row2 - s - 10;
    for (const int column : {2, 3, 4}) block(column, fall, kViolet);
    block(3, fall + s, kViolet);
    QColor streak = c.glow;
    streak.setAlpha(110);
    for (const int column : {2, 4}) {
        const int x = left + column * s + s / 2;
        p.fillRect(QRect(x - 1, fall - 22, 2, 7), streak);
        p.fillRect(QRect(x - 1, fall - 12, 2, 8), streak);
    }
    drawWords(p, ThemePicture::Banner, words, c);
    return image;
}

QImage pauseOverlay(const Palette& c, const QString& words, int scale)
{
    QImage image = makeCanvas(300, 300, Qt::black, scale);
    QPainter p(&image);
    const QRect band(0, 0, 300, 300);
    // One dark band in the theme's own colours across the whole well. It shows no walls and no
    // grid: those change with the tile set and the grid option, and a painted copy would lie.
    const QColor veilEdge = mix(c.well, c.panelBottom, 0.28);
    QLinearGradient g(0, 0, 0, 300);
    g.setColorAt(0, veilEdge);
    g.setColorAt(0.5, shade(c.well, 0.85));
    g.setColorAt(1, veilEdge);
    p.fillRect(band, g);
    // The side panel's pinstripes, fainter, so the band reads as part of the same surface.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(255, 255, 255, 7), 1));
    for (int k = -300; k < 300; k += 6) p.drawLine(QPointF(k, 300), QPointF(k + 300, 0));
    p.setRenderHint(QPainter::Antialiasing, false);
    // Its own frame: a dark outline, rims lit from the top left, and a fine inner rule.
    const QColor lit = mix(c.glow, veilEdge, 0.45);
    const QColor unlit = shade(veilEdge, 0.55);
    p.fillRect(QRect(0, 0, 300, 1), c.edge);
    p.fillRect(QRect(0, 299, 300, 1), c.edge);
    p.fillRect(QRect(0, 0, 1, 300), c.edge);
    p.fillRect(QRect(299, 0, 1, 300), c.edge);
    p.fillRect(QRect(1, 1, 298, 2), lit);
    p.fillRect(QRect(1, 1, 2, 298), lit);
    p.fillRect(QRect(1, 297, 298, 2), unlit);
    p.fillRect(QRect(297, 3, 2, 294), unlit);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(mix(c.glow, c.well, 0.72), 1));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.drawRoundedRect(QRectF(8.5, 8.5, 283, 283), 6, 6);
    // A soft glow around the word panel lifts it off the veil.
    p.setPen(Qt::NoPen);
    for (int k = 10; k >= 1; --k) {
        QColor halo = c.glow;
        halo.setAlpha(6);
        p.setBrush(halo);
        p.drawRoundedRect(QRectF(40.5 - k, 90.5 - k, 218 + 2 * k, 118 + 2 * k), 14 + k, 14 + k);
    }
    raisedPlate(p, QRectF(40.5, 90.5, 218, 118), c, 14);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int bar = 0; bar < 2; ++bar) {
        const QRect r(136 + bar * 18, 106, 10, 28);
        p.fillRect(r.translated(1, 1), c.inkShadow);
        p.fillRect(r, c.ink);
    }
    drawWords(p, ThemePicture::PauseOverlay, words, c);
    return image;
}

}  // namespace

QImage makeThemePicture(const game::ThemePalette& palette, ThemePicture picture, int scale, const QString& words)
{
    const Palette c = paletteOf(palette);
    switch (picture) {
    case ThemePicture::PanelBackground: return panelBackground(c, scale);
    case ThemePicture::NewButton: return button(c, picture, words, scale);
    case ThemePicture::PauseButton: return button(c, picture, words, scale);
    case ThemePicture::BestLabel: return caption(c, picture, words, scale);
    case ThemePicture::Banner: return banner(c, words, scale);
    case ThemePicture::DigitStrip: return digitStrip(c, scale);
    case ThemePicture::NextLabel: return caption(c, picture, words, scale);
    case ThemePicture::NextFrame: return nextFrame(c, scale);
    case ThemePicture::PauseOverlay: return pauseOverlay(c, words, scale);
    }
    return panelBackground(c, scale);
}

int wordPixelSize(ThemePicture picture, const QString& words)
{
    const auto found = std::ranges::find(kWordLayouts, picture, &WordLayout::picture);
    return found == kWordLayouts.end() ? 0 : fittingPixelSize(*found, words.split(QLatin1Char('\n')));
}

QString wordFitProblem(ThemePicture picture, const QString& words)
{
    const auto found = std::ranges::find(kWordLayouts, picture, &WordLayout::picture);
    if (found == kWordLayouts.end()) return QStringLiteral("the picture carries no words");
    const QStringList lines = words.split(QLatin1Char('\n'));
    if (lines.size() > found->maxLines)
        return QStringLiteral("%1 lines where the picture has room for %2").arg(lines.size()).arg(found->maxLines);
    if (fittingPixelSize(*found, lines) > 0) return {};
    // Name the first line that is too wide even at the smallest size the picture allows.
    const int size = found->smallestPixelSize;
    const QFont font = boldFont(size);
    const int n = int(lines.size());
    for (int i = 0; i < n; ++i) {
        const QRect area = lineArea(*found, i, n);
        const QString baseline = baselineFor(picture, i, n);
        for (const int scale : {1, 2}) {
            if (captionFits(found->room, area, lines[i], font, found->shadowOffset, scale, baseline)) continue;
            const QRect ink = placeCaption(area, lines[i], font).ink;
            return QStringLiteral(
                       "\"%1\" is %2 x %3 pixels at %4 px (at %5x), more than the %6 x %7 it has "
                       "room for; choose a shorter word%8")
                .arg(lines[i])
                .arg(ink.width())
                .arg(ink.height())
                .arg(size)
                .arg(scale)
                .arg(found->room.width())
                .arg(found->room.height())
                .arg(size == found->pixelSize
                         ? QStringLiteral(", the size stays")
                         : QStringLiteral(" (%1 px is the smallest this picture takes)").arg(size));
        }
    }
    return {};
}

}  // namespace klotzfall::artgen
