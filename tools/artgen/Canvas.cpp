/*
 * Implements canvases, colour arithmetic, noise, pixel passes and captions on top of QImage and
 * QPainter. The scale travels with the image as its device pixel ratio: makeCanvas stores it,
 * scaleOf reads it back, and code that touches raw pixels multiplies by it, while painters get it
 * applied by Qt. The raw passes treat each pixel as a 32-bit QRgb, so they depend on the format
 * makeCanvas chooses. Caption checking and caption drawing share one placement function, so they
 * agree on where the words land.
 */
#include "tools/artgen/Canvas.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace klotzfall::artgen {

QImage makeCanvas(int width, int height, QColor fill, int scale)
{
    // The 32-bit format is what lets the blur, dimming and grain address a scan line as an array
    // of QRgb. A 300 x 500 canvas at scale 2 holds 600 x 1000 pixels.
    QImage image(width * scale, height * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(fill);
    return image;
}

// Never returns less than 1, so callers can divide by it.
int scaleOf(const QImage& image) { return std::max(1, int(std::lround(image.devicePixelRatio()))); }

QRect logicalRect(const QImage& image)
{
    const int s = scaleOf(image);
    return QRect(0, 0, image.width() / s, image.height() / s);
}

// Returns a at t = 0 and b at t = 1; values of t outside that range are caught by the clamp on
// each channel. Alpha is dropped, so the result is opaque.
QColor mix(QColor a, QColor b, double t)
{
    const auto lerp = [t](int p, int q) { return std::clamp(int(std::lround(p + (q - p) * t)), 0, 255); };
    return QColor(lerp(a.red(), b.red()), lerp(a.green(), b.green()), lerp(a.blue(), b.blue()));
}

// Up to 1 the colour is scaled toward black, above 1 it moves toward white by the excess. A
// channel of 200 becomes 110 at 0.55 and 214 at 1.25; from 2 upward the result is plain white.
QColor shade(QColor c, double factor)
{
    if (factor <= 1.0) return mix(Qt::black, c, factor);
    return mix(c, Qt::white, std::min(1.0, factor - 1.0));
}

int luma(QColor c) { return int(std::lround(0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue())); }

// Negative coordinates wrap to unsigned values, which is well defined. The shifts carry high bits
// down into the low ones that noise01 keeps. Changing a constant changes all noise-based pictures.
std::uint32_t hash3(int x, int y, int seed)
{
    std::uint32_t h =
        std::uint32_t(x) * 0x8da6b343u ^ std::uint32_t(y) * 0xd8163841u ^ std::uint32_t(seed) * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return h;
}

// Uses the low 24 bits and divides by their largest value, so both 0 and 1 can occur.
double noise01(int x, int y, int seed) { return double(hash3(x, y, seed) & 0xffffff) / double(0xffffff); }

// Blends the noise of the four surrounding grid corners. The fade curve is flat at both ends, so
// no creases show along grid lines. With x = 50 and scale 40 the cell is 1, the fraction 0.25 and
// the faded weight about 0.16. The scale must not be zero.
double smoothNoise(double x, double y, double scale, int seed)
{
    const double fx = x / scale;
    const double fy = y / scale;
    // Rounding down, not toward zero, keeps the fraction between 0 and 1 for negative coordinates
    // too.
    const int ix = int(std::floor(fx));
    const int iy = int(std::floor(fy));
    const auto fade = [](double t) { return t * t * (3.0 - 2.0 * t); };
    const double tx = fade(fx - ix);
    const double ty = fade(fy - iy);
    const double a = noise01(ix, iy, seed);
    const double b = noise01(ix + 1, iy, seed);
    const double c = noise01(ix, iy + 1, seed);
    const double d = noise01(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

namespace {

// Averages one row or column with a sliding sum, so the cost does not grow with the radius.
// Positions past the ends repeat the edge pixel: 10, 40, 70 with radius 1 gives 20, 40, 60. The
// stride counts pixels, and count must be at least 1.
void blurLine(QRgb* data, int count, int stride, int radius, std::vector<QRgb>& scratch)
{
    scratch.resize(count);
    int r = 0, g = 0, b = 0;
    const auto at = [&](int i) { return data[std::clamp(i, 0, count - 1) * stride]; };
    for (int i = -radius; i <= radius; ++i) {
        const QRgb p = at(i);
        r += qRed(p);
        g += qGreen(p);
        b += qBlue(p);
    }
    const int window = 2 * radius + 1;
    for (int i = 0; i < count; ++i) {
        // Results wait in scratch because the sum still has to subtract the original values of
        // pixels already passed.
        scratch[i] = qRgb(r / window, g / window, b / window);
        const QRgb out = at(i - radius);
        const QRgb in = at(i + radius + 1);
        r += qRed(in) - qRed(out);
        g += qGreen(in) - qGreen(out);
        b += qBlue(in) - qBlue(out);
    }
    for (int i = 0; i < count; ++i) data[i * stride] = scratch[i];
}

}  // namespace

// Blurring rows and then columns gives a square box, and repeated passes bring it close to a
// Gaussian. One scratch buffer serves all lines.
void boxBlur(QImage& image, int radius, int passes)
{
    radius *= scaleOf(image);
    std::vector<QRgb> scratch;
    const int w = image.width();
    const int h = image.height();
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < h; ++y) blurLine(reinterpret_cast<QRgb*>(image.scanLine(y)), w, 1, radius, scratch);
        auto* base = reinterpret_cast<QRgb*>(image.bits());
        // Steps by the real line length, which may include padding, and not by the image width.
        const int stride = int(image.bytesPerLine() / 4);
        for (int x = 0; x < w; ++x) blurLine(base + x, h, stride, radius, scratch);
    }
}

void dimToward(QImage& image, QColor dark, double amount)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) line[x] = mix(QColor(line[x]), dark, amount).rgb();
    }
}

void addGrain(QImage& image, const QRect& area, int strength, int seed)
{
    const int s = scaleOf(image);
    // Clipping to the image lets an area hang over the edge; if nothing overlaps, the loops do not
    // run.
    const QRect r = QRect(area.topLeft() * s, area.size() * s).intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            // Gives a whole step from -strength to +strength. All three channels get the same one,
            // so the grain changes brightness and hardly touches the hue.
            const int d = int(std::lround((noise01(x / s, y / s, seed) - 0.5) * 2.0 * strength));
            const QRgb p = line[x];
            line[x] = qRgb(std::clamp(qRed(p) + d, 0, 255), std::clamp(qGreen(p) + d, 0, 255),
                           std::clamp(qBlue(p) + d, 0, 255));
        }
    }
}

// The font file is loaded on the first call and its family name is kept. If loading fails the list
// is empty, and the font is then looked up by name. Qt needs its GUI application object to exist
// before this.
QFont boldFont(int pixelSize)
{
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString("DejaVu Sans") : families.first();
    }();
    QFont font(family);
    font.setBold(true);
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

CaptionPlace placeCaption(const QRect& box, const QString& text, const QFont& font, int scale,
                          const QString& baselineOf)
{
    // Places both texts and takes only the height from the reference. The inner calls pass no
    // reference, so the recursion stops after one level. The ink moves by the same distance as the
    // pen, which keeps the two consistent.
    if (!baselineOf.isEmpty() && baselineOf != text) {
        CaptionPlace own = placeCaption(box, text, font, scale);
        const int y = placeCaption(box, baselineOf, font, scale).origin.y();
        own.ink.translate(0, y - own.origin.y());
        own.origin.setY(y);
        return own;
    }
    const int s = std::max(1, scale);
    QFont face = font;
    if (s > 1) face.setPixelSize(font.pixelSize() * s);
    // Centre the visible ink, not the line box, so capitals sit in the optical middle. The
    // designed size settles on whole pixels; a finer copy puts its ink where that one's is.
    const QRect ink_box = QFontMetrics(font).tightBoundingRect(text);
    // The ink rectangle is relative to the pen position, so its own offset is subtracted. In a box
    // 100 wide starting at 0, ink 40 wide with left offset 1 puts the pen at 29 and the ink from
    // 30.
    const int x1 = box.left() + (box.width() - ink_box.width()) / 2 - ink_box.left();
    const int y1 = box.top() + (box.height() - ink_box.height()) / 2 - ink_box.top();
    const QRect fine_box = QFontMetrics(face).tightBoundingRect(text);
    const QPointF ink_centre =
        QPointF(x1 + ink_box.left(), y1 + ink_box.top()) + QPointF(ink_box.width(), ink_box.height()) / 2.0;
    // Scales the centre of the designed ink and centres the finer ink on it. At scale 1 both
    // rectangles are the same and this returns x1.
    const int x = int(std::lround(ink_centre.x() * s - fine_box.left() - fine_box.width() / 2.0));
    const int y = int(std::lround(ink_centre.y() * s - fine_box.top() - fine_box.height() / 2.0));
    return {.face = face, .origin = QPoint(x, y), .ink = fine_box.translated(x, y)};
}

bool captionFits(const QRect& room, const QRect& box, const QString& text, const QFont& font, int shadowOffset,
                 int scale, const QString& baselineOf)
{
    const int s = std::max(1, scale);
    const CaptionPlace place = placeCaption(box, text, font, s, baselineOf);
    // Ink and shadow are joined into one rectangle in canvas pixels, so the room has to be scaled
    // the same way before comparing.
    const QRect inked = place.ink.united(place.ink.translated(shadowOffset * s, shadowOffset * s));
    return QRect(room.topLeft() * s, room.size() * s).contains(inked);
}

void drawCaption(QPainter& painter, const QRect& box, const QString& text, const QFont& font, QColor ink, QColor shadow,
                 int shadowOffset, const QString& baselineOf)
{
    painter.save();
    // Work in the device's own pixels so the glyphs are hinted and placed for them.
    const int s = painter.device() ? std::max(1, int(std::lround(painter.device()->devicePixelRatioF()))) : 1;
    // Cancels the device pixel ratio that Qt applies, because the placement is already in canvas
    // pixels. Leaving it out would scale the words twice.
    if (s > 1) painter.scale(1.0 / s, 1.0 / s);
    const CaptionPlace place = placeCaption(box, text, font, s, baselineOf);
    const int x = place.origin.x();
    const int y = place.origin.y();
    painter.setFont(place.face);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // The shadow goes first so that the words lie on top where the two overlap.
    painter.setPen(shadow);
    painter.drawText(QPoint(x + shadowOffset * s, y + shadowOffset * s), text);
    painter.setPen(ink);
    painter.drawText(QPoint(x, y), text);
    painter.restore();
}

// Uses plain fills without smoothing so that every edge falls on whole pixels. The outline takes
// one pixel from each side before the bevel starts: a 20-pixel cell with a bevel of 3 keeps a face
// of 12.
void drawBevel(QPainter& painter, const QRect& cell, QColor face, int bevelWidth, bool outline)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    QRect r = cell;
    if (outline) {
        painter.fillRect(r, shade(face, 0.45));
        r.adjust(1, 1, -1, -1);
    }
    const QColor light = shade(face, 1.45);
    const QColor dark = shade(face, 0.68);
    for (int i = 0; i < bevelWidth; ++i) {
        const QRect ring = r.adjusted(i, i, -i, -i);
        painter.fillRect(QRect(ring.left(), ring.top(), ring.width(), 1), light);
        painter.fillRect(QRect(ring.left(), ring.top(), 1, ring.height()), light);
        painter.fillRect(QRect(ring.left(), ring.bottom(), ring.width(), 1), dark);
        // Starting one pixel lower leaves the top right corner light, while the dark bottom row
        // has already covered the bottom left one.
        painter.fillRect(QRect(ring.right(), ring.top() + 1, 1, ring.height() - 1), dark);
    }
    painter.fillRect(r.adjusted(bevelWidth, bevelWidth, -bevelWidth, -bevelWidth), face);
    painter.restore();
}

}  // namespace klotzfall::artgen
