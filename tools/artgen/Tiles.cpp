#include "tools/artgen/Tiles.h"

#include "tools/artgen/Canvas.h"
#include "tools/artgen/PieceColours.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string_view>
#include <vector>

namespace klotzfall::artgen {

namespace {

using Palette = std::array<QColor, 8>;

const Palette kVivid = kPieceColours;

using TileFn = std::function<void(QPainter&, QImage&, int tile, const QRect& cell)>;

struct Lightness {
    int darkest;
    int lightest;
    // Tiles from dark to light; empty keeps the order the drawing gave. Reds and greens lean
    // opposite ways under the two weightings, so a set may keep them apart with a neutral between.
    std::vector<int> order = {};
};

// Blue, violet, red, magenta, orange, green, cyan, yellow.
const std::vector<int> kVividOrder = {6, 7, 1, 8, 2, 4, 5, 3};

// The cell is in the image's own pixels.
double meanLuma(const QImage& image, const QRect& cell, double gamma)
{
    double sum = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const double r = 255 * std::pow(c.redF(), gamma);
            const double g = 255 * std::pow(c.greenF(), gamma);
            const double b = 255 * std::pow(c.blueF(), gamma);
            // The mean of the Rec. 601 and Rec. 709 weightings, so either greyscale keeps the order.
            sum += 0.2563 * r + 0.6511 * g + 0.0931 * b;
        }
    return sum / (cell.width() * cell.height());
}

// Pushes the eight piece tiles onto evenly spaced lightness steps, keeping their own order, so
// that in greyscale they are eight clearly different greys whatever the drawing did to them.
void spreadLightness(QImage& image, Lightness range)
{
    const int size = kTileSize * scaleOf(image);
    std::array<std::pair<double, int>, 8> order;
    for (int i = 1; i <= 8; ++i) order[i - 1] = {meanLuma(image, QRect(i * size, 0, size, size), 1.0), i};
    std::sort(order.begin(), order.end());
    for (size_t rank = 0; rank < range.order.size() && rank < order.size(); ++rank)
        order[rank].second = range.order[rank];
    for (int rank = 0; rank < 8; ++rank) {
        const QRect cell(order[rank].second * size, 0, size, size);
        const double target = range.darkest + rank * (range.lightest - range.darkest) / 7.0;
        double lo = 0.2, hi = 5.0;
        for (int step = 0; step < 40; ++step) {
            const double mid = std::sqrt(lo * hi);
            (meanLuma(image, cell, mid) > target ? lo : hi) = mid;
        }
        const double gamma = std::sqrt(lo * hi);
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                image.setPixelColor(
                    x, y,
                    QColor::fromRgbF(float(std::pow(c.redF(), gamma)), float(std::pow(c.greenF(), gamma)),
                                     float(std::pow(c.blueF(), gamma))));
            }
    }
}

QImage strip(const TileFn& draw, Lightness range, int scale)
{
    QImage image = makeCanvas(kTileSize * kTilesPerStrip, kTileSize, Qt::black, scale);
    for (int i = 0; i < kTilesPerStrip; ++i) {
        QPainter painter(&image);
        const QRect cell(i * kTileSize, 0, kTileSize, kTileSize);
        painter.setClipRect(cell);
        draw(painter, image, i, cell);
    }
    spreadLightness(image, range);
    return image;
}

// A point moved by up to `amount` pixels, stable for a given key.
QPointF jitter(QPointF p, double amount, int key)
{
    return {p.x() + (noise01(key, 1, 77) - 0.5) * 2 * amount, p.y() + (noise01(key, 2, 77) - 0.5) * 2 * amount};
}

QPainterPath wobblyPolygon(const std::vector<QPointF>& points, double amount, int seed)
{
    QPainterPath path;
    for (size_t i = 0; i < points.size(); ++i) {
        const QPointF p = jitter(points[i], amount, seed * 131 + int(i));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

// The designed pixel that holds a point given in the coordinates fillPixels hands out.
int at(double v) { return int(std::lround(v)); }

// Colours every pixel of a cell. colourAt gets the pixel's centre in designed pixels relative to
// the cell, so at scale 1 it sees the whole numbers 0..19 and at scale 2 the points between them.
void fillPixels(QImage& image, const QRect& cell, const std::function<QColor(double x, double y)>& colourAt)
{
    const int s = scaleOf(image);
    for (int y = 0; y < cell.height() * s; ++y)
        for (int x = 0; x < cell.width() * s; ++x)
            image.setPixelColor(cell.left() * s + x, cell.top() * s + y,
                                colourAt((x + 0.5) / s - 0.5, (y + 0.5) / s - 0.5));
}

void edgeLight(QPainter& p, const QRect& c, QColor light, QColor dark)
{
    p.fillRect(QRect(c.left(), c.top(), c.width(), 1), light);
    p.fillRect(QRect(c.left(), c.top(), 1, c.height()), light);
    p.fillRect(QRect(c.left(), c.bottom(), c.width(), 1), dark);
    p.fillRect(QRect(c.right(), c.top(), 1, c.height()), dark);
}

void stoneTile(QPainter& p, QImage& image, const QRect& cell, QColor base, int seed)
{
    fillPixels(image, cell, [&](double x, double y) {
        const double n = smoothNoise(x + cell.left(), y, 4.0, seed) - 0.5;
        const double g = noise01(at(x) + cell.left(), at(y), seed + 1) - 0.5;
        return shade(base, 1.0 + n * 0.35 + g * 0.18);
    });
    const QRect inner = cell.adjusted(1, 1, -1, -1);
    p.fillRect(QRect(cell.left(), cell.top(), cell.width(), 1), shade(base, 0.5));
    p.fillRect(QRect(cell.left(), cell.top(), 1, cell.height()), shade(base, 0.5));
    p.fillRect(QRect(cell.left(), cell.bottom(), cell.width(), 1), shade(base, 0.4));
    p.fillRect(QRect(cell.right(), cell.top(), 1, cell.height()), shade(base, 0.4));
    edgeLight(p, inner, shade(base, 1.3), shade(base, 0.7));
}

// ---- Classic: bevelled squares in eight saturated colours, grey stone walls.

void classicTile(QPainter& p, QImage& image, int tile, const QRect& cell)
{
    if (tile == 0) {
        stoneTile(p, image, cell, QColor(104, 106, 112), 11);
        return;
    }
    if (tile == 9) {
        p.fillRect(cell, QColor(40, 40, 44));
        return;
    }
    const QColor face = kVivid[tile - 1];
    drawBevel(p, cell, face, 2);
    const QRect inner = cell.adjusted(3, 3, -3, -3);
    // One band per pixel row of the device, so the face is smooth at every scale.
    const int s = scaleOf(image);
    for (int y = 0; y < inner.height() * s; ++y) {
        const double t = double(y) / (inner.height() * s - 1);
        p.fillRect(QRectF(inner.left(), inner.top() + double(y) / s, inner.width(), 1.0 / s),
                   shade(face, 1.10 - 0.16 * t));
    }
    p.fillRect(QRect(inner.left() + 1, inner.top() + 1, 3, 1), shade(face, 1.6));
    p.fillRect(QRect(inner.left() + 1, inner.top() + 2, 1, 2), shade(face, 1.6));
}

// ---- Primitival art: ochre, umber, charcoal and chalk symbols on sandstone.

struct CaveTile {
    QColor ground;
    QColor pigment;
};

const std::array<CaveTile, 8> kCave = {{
    {QColor(168, 72, 44), QColor(245, 232, 205)},  // red ochre, chalk spiral
    {QColor(212, 134, 58), QColor(70, 36, 22)},    // orange earth, umber hand
    {QColor(226, 190, 96), QColor(150, 50, 28)},   // yellow ochre, red sun
    {QColor(120, 84, 56), QColor(230, 178, 80)},   // umber, ochre animal
    {QColor(218, 200, 160), QColor(60, 44, 36)},   // sandstone, charcoal zig-zag
    {QColor(82, 62, 50), QColor(225, 130, 60)},    // dark umber, orange rings
    {QColor(242, 234, 214), QColor(168, 60, 36)},  // chalk, red hunter
    {QColor(52, 46, 42), QColor(224, 214, 190)},   // charcoal, chalk fish
}};

void caveGround(QPainter& p, QImage& image, const QRect& cell, QColor ground, int seed)
{
    fillPixels(image, cell, [&](double x, double y) {
        const double n = smoothNoise(x + cell.left(), y, 5.0, seed) - 0.5;
        const double g = noise01(at(x) + cell.left(), at(y), seed + 3) - 0.5;
        return shade(ground, 1.0 + n * 0.22 + g * 0.12);
    });
    edgeLight(p, cell, shade(ground, 1.25), shade(ground, 0.55));
}

void caveSymbol(QPainter& p, int symbol, QColor ink, int seed)
{
    QPen pen(ink, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.setRenderHint(QPainter::Antialiasing, true);
    const auto J = [seed](double x, double y, int k) { return jitter(QPointF(x, y), 0.45, seed * 97 + k); };
    switch (symbol) {
    case 0: {  // spiral
        QPainterPath path;
        for (int k = 0; k <= 40; ++k) {
            const double a = k * 0.42;
            const double r = 0.9 + k * 0.17;
            const QPointF pt = J(10 + r * std::cos(a), 10 + r * std::sin(a), k);
            k == 0 ? path.moveTo(pt) : path.lineTo(pt);
        }
        p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
        break;
    }
    case 1: {  // hand print
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(QPointF(10, 12.5), 4.2, 4.0);
        const std::array<std::array<double, 4>, 5> fingers = {{{5.2, 11.5, 3.0, 8.5},
                                                               {7.6, 8.6, 7.0, 3.2},
                                                               {10.0, 8.4, 10.2, 2.4},
                                                               {12.4, 8.6, 13.4, 3.2},
                                                               {14.4, 10, 16.2, 5.8}}};
        p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap));
        for (size_t f = 0; f < fingers.size(); ++f)
            p.drawLine(J(fingers[f][0], fingers[f][1], int(f)), J(fingers[f][2], fingers[f][3], int(f) + 9));
        break;
    }
    case 2: {  // sun
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(10, 10), 3.6, 3.6);
        p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
        for (int k = 0; k < 8; ++k) {
            const double a = k * std::numbers::pi / 4 + 0.2;
            p.drawLine(J(10 + 5.6 * std::cos(a), 10 + 5.6 * std::sin(a), k),
                       J(10 + 8.2 * std::cos(a), 10 + 8.2 * std::sin(a), k + 20));
        }
        break;
    }
    case 3: {  // animal: a horned grazer
        QPainterPath body;
        body.moveTo(J(4, 10, 1));
        body.cubicTo(J(6, 6.5, 2), J(12, 6.5, 3), J(15, 8.5, 4));
        body.lineTo(J(17, 7, 5));
        p.setPen(QPen(ink, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(body);
        p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(J(5, 10, 6), J(4.5, 15.5, 7));
        p.drawLine(J(7.5, 10, 8), J(8, 15.5, 9));
        p.drawLine(J(12, 10, 10), J(12.5, 15.5, 11));
        p.drawLine(J(14.5, 9.5, 12), J(15.5, 15.5, 13));
        p.drawLine(J(16.5, 7, 14), J(15.5, 3.5, 15));
        p.drawLine(J(17.5, 7, 16), J(18.5, 3.8, 17));
        p.drawLine(J(4, 10, 18), J(2.4, 12.5, 19));
        break;
    }
    case 4: {  // zig-zags
        for (int row = 0; row < 2; ++row) {
            QPainterPath path;
            for (int k = 0; k <= 5; ++k) {
                const QPointF pt = J(3 + k * 2.8, 7 + row * 6 + ((k % 2) ? -2.5 : 2.5), k + row * 10);
                k == 0 ? path.moveTo(pt) : path.lineTo(pt);
            }
            p.drawPath(path);
        }
        break;
    }
    case 5: {  // rings and a centre dot
        p.setPen(QPen(ink, 1.5));
        p.drawEllipse(J(10, 10, 1), 7.0, 6.6);
        p.drawEllipse(J(10, 10, 2), 3.8, 3.6);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(J(10, 10, 3), 1.3, 1.3);
        break;
    }
    case 6: {  // hunter with a spear
        p.setPen(QPen(ink, 1.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(J(9, 7, 1), J(9.5, 12.5, 2));
        p.drawLine(J(9.5, 12.5, 3), J(6.5, 17, 4));
        p.drawLine(J(9.5, 12.5, 5), J(12.5, 17, 6));
        p.drawLine(J(9, 8.5, 7), J(5, 11, 8));
        p.drawLine(J(9, 8.5, 9), J(13, 7, 10));
        p.drawLine(J(15.5, 2.5, 11), J(11.5, 11, 12));
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(J(8.8, 4.5, 13), 1.8, 1.8);
        break;
    }
    default: {  // fish
        QPainterPath fish;
        fish.moveTo(J(3.5, 10, 1));
        fish.cubicTo(J(7, 5, 2), J(12, 5.5, 3), J(14, 10, 4));
        fish.cubicTo(J(12, 14.5, 5), J(7, 15, 6), J(3.5, 10, 7));
        fish.moveTo(J(14, 10, 8));
        fish.lineTo(J(17.5, 6.5, 9));
        fish.lineTo(J(17.5, 13.5, 10));
        fish.closeSubpath();
        p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(fish);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(J(6.5, 9.2, 11), 0.9, 0.9);
        break;
    }
    }
}

void primitivalTile(QPainter& p, QImage& image, int tile, const QRect& cell)
{
    if (tile == 0 || tile == 9) {
        const QColor rock = tile == 0 ? QColor(96, 88, 80) : QColor(50, 45, 40);
        stoneTile(p, image, cell, rock, 23);
        if (tile == 0) {
            // Cracks in the cave wall: it is rock, not a painted piece.
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(QPen(shade(rock, 0.55), 1.0));
            p.drawLine(QPointF(cell.left() + 4.5, 3.5), QPointF(cell.left() + 9.5, 9.5));
            p.drawLine(QPointF(cell.left() + 9.5, 9.5), QPointF(cell.left() + 8.5, 15.5));
            p.drawLine(QPointF(cell.left() + 9.5, 9.5), QPointF(cell.left() + 15.5, 12.5));
        }
        return;
    }
    const CaveTile& t = kCave[tile - 1];
    caveGround(p, image, cell, t.ground, 40 + tile);
    p.save();
    p.translate(cell.topLeft());
    caveSymbol(p, tile - 1, t.pigment, tile);
    p.restore();
}

// ---- Child's pictures: crayon colours with wobbly outlines and simple icons.

struct CrayonTile {
    QColor paper;
    QColor icon;
};

const std::array<CrayonTile, 8> kCrayon = {{
    {QColor(225, 50, 50), QColor(255, 205, 215)},   // heart
    {QColor(252, 150, 40), QColor(40, 90, 200)},    // fish
    {QColor(252, 225, 60), QColor(212, 44, 12)},    // sun
    {QColor(80, 195, 80), QColor(120, 70, 30)},     // tree
    {QColor(115, 220, 240), QColor(215, 40, 40)},   // house
    {QColor(35, 70, 200), QColor(255, 225, 60)},    // star
    {QColor(120, 50, 180), QColor(250, 250, 250)},  // ball
    {QColor(220, 70, 175), QColor(255, 245, 120)},  // flower
}};

QColor crayonAt(QColor base, double x, double y, int seed)
{
    // Diagonal strokes with gaps where the paper shows through, as a crayon leaves them.
    const double stroke = std::sin((x * 1.0 + y * 0.55) * 1.9 + smoothNoise(x, y, 3.0, seed) * 4.0);
    const double fleck = noise01(at(x), at(y), seed + 1);
    QColor c = shade(base, 1.0 + stroke * 0.11);
    if (fleck > 0.9) c = mix(c, QColor(250, 246, 235), 0.45);
    return c;
}

void crayonIcon(QPainter& p, int icon, QColor ink, QColor line, int seed)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPen outline(line, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const auto J = [seed](double x, double y, int k) { return jitter(QPointF(x, y), 0.35, seed * 53 + k); };
    p.setPen(outline);
    p.setBrush(ink);
    switch (icon) {
    case 0: {  // heart
        QPainterPath h;
        h.moveTo(J(10, 16, 1));
        h.cubicTo(J(3, 11, 2), J(3.5, 4.5, 3), J(10, 7.5, 4));
        h.cubicTo(J(16.5, 4.5, 5), J(17, 11, 6), J(10, 16, 1));
        p.drawPath(h);
        break;
    }
    case 1: {  // fish
        QPainterPath f;
        f.moveTo(J(3.5, 10, 1));
        f.cubicTo(J(6.5, 5, 2), J(12, 5, 3), J(13.5, 10, 4));
        f.cubicTo(J(12, 15, 5), J(6.5, 15, 6), J(3.5, 10, 1));
        f.moveTo(J(13, 10, 7));
        f.lineTo(J(17, 6.5, 8));
        f.lineTo(J(17, 13.5, 9));
        f.closeSubpath();
        p.drawPath(f);
        p.setBrush(line);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(6.8, 9.2), 0.9, 0.9);
        break;
    }
    case 2: {  // sun
        p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
        for (int k = 0; k < 8; ++k) {
            const double a = k * std::numbers::pi / 4;
            p.drawLine(J(10 + 5.5 * std::cos(a), 10 + 5.5 * std::sin(a), k),
                       J(10 + 8.3 * std::cos(a), 10 + 8.3 * std::sin(a), k + 9));
        }
        p.setPen(outline);
        p.drawEllipse(J(10, 10, 30), 4.3, 4.1);
        break;
    }
    case 3: {  // tree
        p.setBrush(ink);
        p.drawRect(QRectF(J(8.6, 11, 1), QSizeF(2.8, 6)));
        p.setBrush(QColor(30, 110, 40));
        p.drawEllipse(J(10, 8, 2), 5.6, 5.0);
        break;
    }
    case 4: {  // house
        p.setBrush(QColor(255, 250, 235));
        p.drawPath(wobblyPolygon({{5, 10}, {15, 10}, {15, 17}, {5, 17}}, 0.3, seed));
        p.setBrush(ink);
        p.drawPath(wobblyPolygon({{3, 10.5}, {10, 3.5}, {17, 10.5}}, 0.3, seed + 1));
        p.setBrush(line);
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(8.8, 13, 2.4, 4));
        break;
    }
    case 5: {  // star
        std::vector<QPointF> pts;
        for (int k = 0; k < 10; ++k) {
            const double a = -std::numbers::pi / 2 + k * std::numbers::pi / 5;
            const double r = (k % 2) ? 3.3 : 8.0;
            pts.emplace_back(10 + r * std::cos(a), 10.6 + r * std::sin(a));
        }
        p.drawPath(wobblyPolygon(pts, 0.3, seed));
        break;
    }
    case 6: {  // beach ball: white, red and yellow segments
        const QRectF ball(QPointF(3.8, 3.8), QSizeF(12.4, 12.4));
        p.setBrush(ink);
        p.drawEllipse(ball);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(235, 50, 40));
        p.drawPie(ball, 60 * 16, 60 * 16);
        p.drawPie(ball, 240 * 16, 60 * 16);
        p.setBrush(QColor(255, 220, 40));
        p.drawPie(ball, 0, 60 * 16);
        p.drawPie(ball, 180 * 16, 60 * 16);
        p.setPen(outline);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(ball);
        break;
    }
    default: {  // flower
        p.setBrush(QColor(255, 255, 255));
        for (int k = 0; k < 5; ++k) {
            const double a = -std::numbers::pi / 2 + k * 2 * std::numbers::pi / 5;
            p.drawEllipse(J(10 + 4.3 * std::cos(a), 10 + 4.3 * std::sin(a), k), 3.2, 3.2);
        }
        p.setBrush(ink);
        p.drawEllipse(J(10, 10, 9), 2.6, 2.6);
        break;
    }
    }
}

void childsTile(QPainter& p, QImage& image, int tile, const QRect& cell)
{
    // The wall's paper is greyer, so the frame of the board does not glare.
    const QColor paperWhite = tile == 0 ? QColor(208, 200, 186) : QColor(250, 246, 235);
    const QColor base = tile == 0 ? QColor(150, 140, 130) : tile == 9 ? QColor(70, 66, 62) : kCrayon[tile - 1].paper;
    fillPixels(image, cell, [&](double x, double y) {
        // The crayon stops short of the tile edge, unevenly, as a child colours in.
        const int ix = at(x);
        const int iy = at(y);
        const int inset = 1 + int(noise01(ix + cell.left(), iy, 5) > 0.8);
        const bool edge = ix < inset || iy < inset || ix >= cell.width() - inset || iy >= cell.height() - inset;
        return edge ? paperWhite : crayonAt(base, x + cell.left(), y, 60 + tile);
    });
    p.save();
    p.translate(cell.topLeft());
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor line = shade(base, 0.42);
    p.setPen(QPen(line, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wobblyPolygon(
        {{1.8, 1.8}, {10, 1.5}, {18.2, 1.8}, {18.4, 10}, {18.2, 18.2}, {10, 18.5}, {1.8, 18.2}, {1.5, 10}}, 0.45,
        200 + tile));
    if (tile == 0) {
        // Crayon bricks: a wall, not a toy.
        p.setPen(QPen(shade(base, 0.45), 1.1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(jitter({2.5, 7}, 0.4, 1), jitter({17.5, 7}, 0.4, 2));
        p.drawLine(jitter({2.5, 13}, 0.4, 3), jitter({17.5, 13}, 0.4, 4));
        p.drawLine(jitter({10, 2.5}, 0.4, 5), jitter({10, 7}, 0.4, 6));
        p.drawLine(jitter({6, 7}, 0.4, 7), jitter({6, 13}, 0.4, 8));
        p.drawLine(jitter({14, 7}, 0.4, 9), jitter({14, 13}, 0.4, 10));
        p.drawLine(jitter({10, 13}, 0.4, 11), jitter({10, 17.5}, 0.4, 12));
    } else if (tile != 9) {
        crayonIcon(p, tile - 1, kCrayon[tile - 1].icon, shade(base, 0.35), tile);
    }
    p.restore();
}

// ---- Flowers: one stylised flower head per colour on a leaf-green tile.

struct FlowerHead {
    QColor petal;
    QColor heart;
    int petals;
    double petalRadius;
    double reach;
};

const std::array<FlowerHead, 8> kFlowerHeads = {{
    {QColor(225, 45, 40), QColor(40, 20, 20), 4, 4.6, 3.6},       // poppy
    {QColor(250, 150, 30), QColor(140, 60, 10), 10, 2.3, 5.3},    // marigold
    {QColor(250, 225, 60), QColor(230, 140, 20), 5, 3.7, 4.2},    // buttercup
    {QColor(240, 250, 240), QColor(245, 200, 40), 12, 1.8, 5.8},  // daisy
    {QColor(140, 205, 245), QColor(250, 235, 90), 5, 3.4, 4.0},   // forget-me-not
    {QColor(30, 45, 160), QColor(200, 210, 255), 8, 2.4, 5.2},    // cornflower
    {QColor(110, 40, 160), QColor(250, 220, 80), 6, 3.1, 4.4},    // violet
    {QColor(235, 90, 175), QColor(255, 240, 150), 8, 2.8, 4.8},   // pink
}};

// Leaf green carries the lightness order too, so the flowers stay apart in grey.
constexpr std::array<double, 8> kLeafShade = {0.90, 1.02, 1.10, 1.16, 1.06, 0.72, 0.80, 0.96};

void flowerHead(QPainter& p, const FlowerHead& f, QPointF centre, double scale, double turn)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(shade(f.petal, 0.62), 0.8));
    for (int k = 0; k < f.petals; ++k) {
        const double a = turn + k * 2 * std::numbers::pi / f.petals;
        const QPointF c(centre.x() + f.reach * scale * std::cos(a), centre.y() + f.reach * scale * std::sin(a));
        QRadialGradient g(c - QPointF(1, 1), f.petalRadius * scale * 1.6);
        g.setColorAt(0, shade(f.petal, 1.25));
        g.setColorAt(1, f.petal);
        p.setBrush(g);
        p.drawEllipse(c, f.petalRadius * scale, f.petalRadius * scale);
    }
    p.setPen(QPen(shade(f.heart, 0.6), 0.7));
    p.setBrush(f.heart);
    p.drawEllipse(centre, 2.3 * scale, 2.3 * scale);
}

void flowersTile(QPainter& p, QImage& image, int tile, const QRect& cell)
{
    if (tile == 0 || tile == 9) {
        // Weathered fence wood: brown grain, no blossom.
        const QColor wood = tile == 0 ? QColor(112, 80, 52) : QColor(50, 36, 26);
        fillPixels(image, cell, [&](double x, double y) {
            const double grain = std::sin(x * 1.6 + smoothNoise(x, y + cell.left(), 6.0, 81) * 5.0);
            return shade(wood, 1.0 + grain * 0.10 + (noise01(at(x) + cell.left(), at(y), 82) - 0.5) * 0.08);
        });
        edgeLight(p, cell, shade(wood, 1.3), shade(wood, 0.5));
        return;
    }
    const QColor leaf = shade(QColor(70, 135, 60), kLeafShade[tile - 1]);
    fillPixels(image, cell, [&](double x, double y) {
        const double n = smoothNoise(x + cell.left(), y, 4.0, 90) - 0.5;
        return shade(leaf, 1.0 + n * 0.12 + (10 - (x + y) / 2.0) * 0.008);
    });
    edgeLight(p, cell, shade(leaf, 1.28), shade(leaf, 0.55));
    p.save();
    p.translate(cell.topLeft());
    // A few leaf veins behind the head.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(shade(leaf, 0.75), 1.0));
    p.drawLine(QPointF(2.5, 17.5), QPointF(7, 13));
    p.drawLine(QPointF(17.5, 2.5), QPointF(13, 7));
    flowerHead(p, kFlowerHeads[tile - 1], QPointF(10, 10), 1.0, 0.3 * tile);
    p.restore();
}

// ---- Snow: icy gradients with a snowflake; dark blue-grey ice for the wall.

const Palette kIce = {QColor(210, 60, 90),   QColor(230, 140, 60), QColor(240, 232, 140), QColor(110, 185, 70),
                      QColor(150, 212, 250), QColor(30, 60, 150),  QColor(95, 70, 175),   QColor(220, 120, 200)};

// A snowflake 9 designed pixels wide: a solid hub, straight arms on whole pixels, and diagonal
// arms that are a staircase at 1x and a thinner, truer line where there are finer pixels.
void snowflake(QImage& image, QPoint topLeft, QColor ink, double strength)
{
    const int s = scaleOf(image);
    for (int y = 0; y < 9 * s; ++y)
        for (int x = 0; x < 9 * s; ++x) {
            const double dx = std::abs((x + 0.5) / s - 4.5);
            const double dy = std::abs((y + 0.5) / s - 4.5);
            double a = 0;
            if (dx < 0.5 && dy < 0.5)
                a = 0.45;  // a paler heart
            else if ((dx < 1.5 && dy < 1.5) || (dy < 0.5 && dx < 4.5) || (dx < 0.5 && dy < 4.5))
                a = 1.0;
            else if (dx < 3.5 && std::abs(dx - dy) < 0.75)
                a = std::abs(dx - dy) < 0.25 ? 1.0 : 0.5;  // the finer pixels beside the line share its ink
            if (a == 0) continue;
            const QPoint at = topLeft * s + QPoint(x, y);
            image.setPixelColor(at, mix(image.pixelColor(at), ink, a * strength));
        }
}

void snowTile(QPainter& p, QImage& image, int tile, const QRect& cell)
{
    if (tile == 0 || tile == 9) {
        const QColor ice = tile == 0 ? QColor(58, 70, 88) : QColor(30, 36, 46);
        fillPixels(image, cell, [&](double x, double y) {
            const double n = smoothNoise(x + cell.left(), y, 5.0, 101) - 0.5;
            return shade(ice, 1.0 + n * 0.25);
        });
        edgeLight(p, cell, shade(ice, 1.35), shade(ice, 0.55));
        if (tile == 0) {
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(QPen(QColor(140, 160, 185, 150), 1.0));
            p.drawLine(QPointF(cell.left() + 3.5, 15.5), QPointF(cell.left() + 10.5, 7.5));
            p.drawLine(QPointF(cell.left() + 10.5, 7.5), QPointF(cell.left() + 16.5, 5.5));
            p.drawLine(QPointF(cell.left() + 10.5, 7.5), QPointF(cell.left() + 12.5, 14.5));
        }
        return;
    }
    const QColor tint = kIce[tile - 1];
    const QColor frost = mix(tint, Qt::white, 0.6);
    fillPixels(image, cell, [&](double x, double y) {
        const double t = std::clamp((x + y) / 36.0, 0.0, 1.0);
        return mix(frost, tint, std::pow(t, 0.7));
    });
    p.fillRect(QRect(cell.left(), cell.top(), cell.width(), 1), shade(tint, 0.55));
    p.fillRect(QRect(cell.left(), cell.top(), 1, cell.height()), shade(tint, 0.55));
    p.fillRect(QRect(cell.left(), cell.bottom(), cell.width(), 1), shade(tint, 0.5));
    p.fillRect(QRect(cell.right(), cell.top(), 1, cell.height()), shade(tint, 0.5));
    p.fillRect(QRect(cell.left() + 1, 1, cell.width() - 2, 1), QColor(255, 255, 255));
    p.fillRect(QRect(cell.left() + 1, 1, 1, cell.height() - 2), QColor(255, 255, 255));
    // On the palest ice a white flake would vanish; there it is frost of the tile's own colour.
    const bool pale = luma(tint) > 190;
    snowflake(image, cell.topLeft() + QPoint(6, 6), pale ? shade(tint, 0.62) : QColor(255, 255, 255),
              pale ? 0.8 : 0.85);
}

// ---- Grass: turf blocks, earth below and blades on top.

struct Turf {
    QColor grass;
    QColor earth;
    QColor bloom;  // alpha 0: no flowers
};

const std::array<Turf, 8> kTurf = {{
    {QColor(70, 150, 45), QColor(140, 60, 40), QColor(235, 40, 40)},      // red clay, poppies
    {QColor(225, 150, 45), QColor(150, 100, 60), QColor(0, 0, 0, 0)},     // autumn
    {QColor(200, 225, 85), QColor(190, 150, 100), QColor(255, 225, 40)},  // sunny, buttercups
    {QColor(55, 180, 85), QColor(120, 85, 55), QColor(250, 250, 250)},    // lawn, daisies
    {QColor(180, 235, 205), QColor(215, 190, 150), QColor(0, 0, 0, 0)},   // frosted
    {QColor(25, 85, 45), QColor(55, 38, 28), QColor(0, 0, 0, 0)},         // moss on peat
    {QColor(35, 120, 105), QColor(85, 55, 45), QColor(90, 130, 245)},     // sea grass, blue flowers
    {QColor(130, 175, 50), QColor(105, 70, 45), QColor(235, 90, 200)},    // meadow, pink flowers
}};

void grassTile(QPainter& p, QImage& image, int tile, const QRect& cell)
{
    if (tile == 0 || tile == 9) {
        stoneTile(p, image, cell, tile == 0 ? QColor(98, 94, 90) : QColor(44, 42, 40), 121);
        return;
    }
    const Turf& t = kTurf[tile - 1];
    // The edge between grass and earth is ragged, a blade length per column.
    std::array<int, kTileSize> grassDepth{};
    for (int x = 0; x < kTileSize; ++x)
        grassDepth[x] = 6 + int(noise01(x + cell.left(), 0, 131) * 4.0) + ((x % 3 == 1) ? 2 : 0);
    fillPixels(image, cell, [&](double x, double y) {
        const int ix = at(x);
        const double g = noise01(ix + cell.left(), at(y), 132) - 0.5;
        if (at(y) < grassDepth[size_t(ix)]) {
            const double blade = (ix % 2) ? 0.06 : -0.06;
            return shade(t.grass, 1.08 - y * 0.02 + blade + g * 0.1);
        }
        const double clod = smoothNoise(x + cell.left(), y, 3.0, 133) - 0.5;
        return shade(t.earth, 1.0 + clod * 0.3 + g * 0.12);
    });
    p.fillRect(QRect(cell.left(), 0, cell.width(), 1), shade(t.grass, 1.35));
    p.fillRect(QRect(cell.left(), 0, 1, cell.height()), shade(t.grass, 1.25));
    p.fillRect(QRect(cell.left() + 1, cell.bottom(), cell.width() - 1, 1), shade(t.earth, 0.5));
    p.fillRect(QRect(cell.right(), 1, 1, cell.height() - 1), shade(t.earth, 0.5));
    if (t.bloom.alpha() > 0) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        for (const QPointF f : {QPointF(4.5, 3.5), QPointF(12.5, 5.0), QPointF(16.0, 2.5)}) {
            p.setBrush(t.bloom);
            p.drawEllipse(f + QPointF(cell.left(), 0), 1.5, 1.5);
            p.setBrush(QColor(255, 230, 90));
            p.drawEllipse(f + QPointF(cell.left(), 0), 0.5, 0.5);
        }
    }
}

// ---- Fresh flowers: close-up petals with radial gradients.

struct Bloom {
    QColor petal;
    QColor heart;
};

const std::array<Bloom, 8> kBlooms = {{
    {QColor(225, 40, 55), QColor(250, 210, 80)},     // rose
    {QColor(250, 160, 60), QColor(170, 60, 20)},     // peach
    {QColor(250, 200, 40), QColor(120, 70, 20)},     // sunflower
    {QColor(250, 240, 200), QColor(240, 180, 40)},   // lily
    {QColor(250, 180, 200), QColor(250, 240, 170)},  // blossom
    {QColor(80, 50, 170), QColor(250, 230, 120)},    // iris
    {QColor(100, 15, 55), QColor(240, 200, 90)},     // dahlia
    {QColor(245, 115, 70), QColor(250, 230, 120)},   // coral
}};

void freshTile(QPainter& p, QImage& image, int tile, const QRect& cell)
{
    if (tile == 0 || tile == 9) {
        const QColor leaf = tile == 0 ? QColor(34, 70, 40) : QColor(18, 30, 20);
        fillPixels(image, cell, [&](double x, double y) {
            const double n = smoothNoise(x + cell.left(), y, 6.0, 141) - 0.5;
            return shade(leaf, 1.0 + n * 0.3);
        });
        edgeLight(p, cell, shade(leaf, 1.4), shade(leaf, 0.5));
        if (tile == 0) {
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(QPen(shade(leaf, 1.45), 1.0));
            p.drawLine(QPointF(cell.left() + 2.5, 17.5), QPointF(cell.left() + 17.5, 2.5));
            for (int k = 1; k <= 3; ++k) {
                const double s = 4.5 * k;
                p.drawLine(QPointF(cell.left() + 2.5 + s, 17.5 - s),
                           QPointF(cell.left() + 2.5 + s - 3.5, 17.5 - s - 1.0));
                p.drawLine(QPointF(cell.left() + 2.5 + s, 17.5 - s),
                           QPointF(cell.left() + 2.5 + s + 1.0, 17.5 - s + 3.5));
            }
        }
        return;
    }
    const Bloom& b = kBlooms[tile - 1];
    p.fillRect(cell, shade(b.petal, 0.5));
    p.save();
    p.translate(cell.topLeft());
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF centre(10, 10);
    // Outer ring of petals first, each shaded from a deep base to a light, lit tip.
    for (int ring = 0; ring < 2; ++ring) {
        const int count = 5;
        const double reach = ring == 0 ? 8.0 : 4.6;
        const double rx = ring == 0 ? 6.6 : 4.8;
        const double ry = ring == 0 ? 5.0 : 3.6;
        for (int k = 0; k < count; ++k) {
            const double a = (k + ring * 0.5) * 2 * std::numbers::pi / count + tile * 0.4;
            const QPointF c = centre + QPointF(std::cos(a), std::sin(a)) * reach;
            QRadialGradient g(centre, reach + rx);
            g.setColorAt(0.0, shade(b.petal, 0.55));
            g.setColorAt(0.55, b.petal);
            g.setColorAt(1.0, shade(b.petal, 1.35));
            p.save();
            p.translate(c);
            p.rotate(a * 180 / std::numbers::pi);
            p.translate(-c);
            p.setPen(QPen(shade(b.petal, 0.6), 0.6));
            p.setBrush(g);
            p.drawEllipse(c, rx, ry);
            p.restore();
        }
    }
    QRadialGradient heart(centre - QPointF(0.8, 0.8), 3.0);
    heart.setColorAt(0, shade(b.heart, 1.3));
    heart.setColorAt(1, shade(b.heart, 0.75));
    p.setPen(Qt::NoPen);
    p.setBrush(heart);
    p.drawEllipse(centre, 2.4, 2.4);
    p.restore();
    // A fine lit rim keeps neighbouring blooms apart on the board.
    p.fillRect(QRect(cell.left(), 0, cell.width(), 1), shade(b.petal, 1.3));
    p.fillRect(QRect(cell.left(), 0, 1, cell.height()), shade(b.petal, 1.3));
    p.fillRect(QRect(cell.left(), cell.bottom(), cell.width(), 1), shade(b.petal, 0.4));
    p.fillRect(QRect(cell.right(), 0, 1, cell.height()), shade(b.petal, 0.4));
}

// ---- Grey: eight clearly different greys, each with its own texture.

void greyTile(QPainter& p, QImage& image, int tile, const QRect& cell)
{
    if (tile == 0 || tile == 9) {
        const int base = tile == 0 ? 92 : 30;
        fillPixels(image, cell, [&](double x, double y) {
            const int ix = at(x);
            const int iy = at(y);
            const bool mortar = (iy % 10 == 9) || ((ix + ((iy / 10) % 2) * 10) % 20 == 0);
            const int g = std::max(0, mortar ? base - 40 : base + int((noise01(ix + cell.left(), iy, 151) - 0.5) * 16));
            return QColor(g, g, g);
        });
        return;
    }
    constexpr std::array<int, 8> kGreys = {118, 170, 222, 66, 196, 40, 92, 144};
    const int g0 = kGreys[tile - 1];
    const int amp = 18;
    fillPixels(image, cell, [&](double fx, double fy) {
        // The straight patterns keep to whole designed pixels; diagonals and rings follow the
        // finer pixels where there are any.
        const int x = at(fx);
        const int y = at(fy);
        int d = 0;
        switch (tile) {
        case 1: d = 0; break;                                                    // plain
        case 2: d = (y % 4 < 2) ? amp : -amp; break;                             // horizontal stripes
        case 3: d = ((x % 5 == 2) && (y % 5 == 2)) ? -3 * amp : amp / 8; break;  // dots
        case 4: d = (((x / 5) + (y / 5)) % 2) ? amp : -amp; break;               // checks
        case 5: d = (std::fmod(fx + fy + 6.0, 6.0) < 3) ? amp : -amp; break;     // diagonals
        case 6: d = (x % 5 == 0 || y % 5 == 0) ? 2 * amp : -amp / 3; break;      // grid
        case 7: d = (x % 4 < 2) ? amp : -amp; break;                             // vertical stripes
        default: {
            const double r = std::hypot(fx - 9.5, fy - 9.5);
            d = (int(r) % 4 < 2) ? amp : -amp;  // rings
            break;
        }
        }
        const int g = std::clamp(g0 + d, 0, 255);
        return QColor(g, g, g);
    });
    const QColor base(g0, g0, g0);
    p.fillRect(QRect(cell.left(), 0, cell.width(), 1), shade(base, 1.45));
    p.fillRect(QRect(cell.left(), 0, 1, cell.height()), shade(base, 1.45));
    p.fillRect(QRect(cell.left(), cell.bottom(), cell.width(), 1), shade(base, 0.45));
    p.fillRect(QRect(cell.right(), 0, 1, cell.height()), shade(base, 0.45));
}

// ---- Colors: flat vivid colours with a glossy band.

void colorsTile(QPainter& p, QImage&, int tile, const QRect& cell)
{
    const QColor gap(24, 26, 32);
    p.fillRect(cell, gap);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF body = QRectF(cell).adjusted(0.5, 0.5, -0.5, -0.5);
    if (tile == 0 || tile == 9) {
        const QColor slate = tile == 0 ? QColor(70, 76, 88) : QColor(36, 38, 44);
        p.setPen(QPen(shade(slate, 1.35), 1.0));
        p.setBrush(slate);
        p.drawRoundedRect(body.adjusted(1, 1, -1, -1), 2, 2);
        if (tile == 0) {
            p.setPen(Qt::NoPen);
            p.setBrush(shade(slate, 0.7));
            p.drawRoundedRect(QRectF(cell.left() + 6, 6, 8, 8), 1.5, 1.5);
        }
        return;
    }
    const QColor c = kVivid[tile - 1];
    p.setPen(QPen(shade(c, 0.7), 1.0));
    p.setBrush(c);
    p.drawRoundedRect(body, 3.5, 3.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 80));
    p.drawRoundedRect(QRectF(cell.left() + 2, 2, 16, 7), 2.5, 2.5);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawRect(QRectF(cell.left() + 3, 2, 14, 1));
}

// ---- Symbols: for colour-blind players, eight colours that stay apart under the three common
// kinds of colour blindness, each piece with its own shape so that no one needs the colour at all.

// Red, amber, lemon, teal, aqua, blue, plum, lilac, found by a search for the faces whose tiles'
// mean colours lie furthest apart in normal vision and under simulated protanopia, deuteranopia
// and tritanopia: about 18 CIEDE2000 units at the closest pair (tests/tools requires 12).
const Palette kSymbolFaces = {QColor(199, 32, 23),   QColor(236, 193, 0), QColor(244, 255, 191), QColor(45, 136, 119),
                              QColor(157, 246, 246), QColor(25, 15, 220), QColor(53, 6, 71),     QColor(183, 138, 240)};

// Plum, blue, red, teal, lilac, amber, aqua, lemon.
const std::vector<int> kSymbolOrder = {7, 6, 1, 4, 8, 2, 5, 3};

enum class Symbol { Dot, Bar, Ring, Cross, Triangle, Square, Diamond, TwoDots };

// Shapes that differ in outline, not only in size, so each reads at 20 pixels. The smallest go to
// the darkest and lightest faces, where ink would pull the tile furthest from its lightness step.
constexpr std::array<Symbol, 8> kPieceSymbols = {Symbol::Diamond, Symbol::Bar,    Symbol::Dot,     Symbol::Cross,
                                                 Symbol::Ring,    Symbol::Square, Symbol::TwoDots, Symbol::Triangle};

// In the cell's own designed pixels: straight shapes on whole pixels, curves and slopes anti-aliased.
void drawSymbol(QPainter& p, Symbol symbol, QColor ink)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.setRenderHint(QPainter::Antialiasing, true);
    switch (symbol) {
    case Symbol::Dot: p.drawEllipse(QPointF(10, 10), 4.0, 4.0); break;
    case Symbol::Bar: p.fillRect(QRect(4, 8, 12, 4), ink); break;
    case Symbol::Ring:
        p.setPen(QPen(ink, 2.0));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(10, 10), 4.6, 4.6);
        break;
    case Symbol::Cross:
        p.fillRect(QRect(4, 9, 12, 2), ink);
        p.fillRect(QRect(9, 4, 2, 12), ink);
        break;
    case Symbol::Triangle: p.drawPolygon(QPolygonF({QPointF(10, 4), QPointF(16, 15), QPointF(4, 15)})); break;
    case Symbol::Square:
        p.fillRect(QRect(5, 5, 10, 2), ink);
        p.fillRect(QRect(5, 13, 10, 2), ink);
        p.fillRect(QRect(5, 7, 2, 6), ink);
        p.fillRect(QRect(13, 7, 2, 6), ink);
        break;
    case Symbol::Diamond:
        p.drawPolygon(QPolygonF({QPointF(10, 4.5), QPointF(15.5, 10), QPointF(10, 15.5), QPointF(4.5, 10)}));
        break;
    case Symbol::TwoDots:
        p.drawEllipse(QPointF(6.5, 6.5), 2.4, 2.4);
        p.drawEllipse(QPointF(13.5, 13.5), 2.4, 2.4);
        break;
    }
}

void symbolsTile(QPainter& p, QImage& image, int tile, const QRect& cell)
{
    if (tile == 0 || tile == 9) {
        stoneTile(p, image, cell, tile == 0 ? QColor(100, 100, 104) : QColor(40, 40, 44), 161);
        return;
    }
    const QColor face = kSymbolFaces[tile - 1];
    p.fillRect(cell, face);
    p.fillRect(QRect(cell.left(), 0, cell.width(), 1), shade(face, 0.55));
    p.fillRect(QRect(cell.left(), 0, 1, cell.height()), shade(face, 0.55));
    p.fillRect(QRect(cell.left(), cell.bottom(), cell.width(), 1), shade(face, 0.45));
    p.fillRect(QRect(cell.right(), 0, 1, cell.height()), shade(face, 0.45));
    edgeLight(p, cell.adjusted(1, 1, -1, -1), shade(face, 1.3), shade(face, 0.8));
    // Dark ink on a light face and light ink on a dark one, so the shape stands out on every colour.
    const QColor ink = luma(face) > 128 ? shade(face, 0.2) : mix(face, Qt::white, 0.88);
    p.save();
    p.translate(cell.topLeft());
    drawSymbol(p, kPieceSymbols[size_t(tile - 1)], ink);
    p.restore();
}

}  // namespace

QImage makeTileStrip(const game::TileSet& set, int scale)
{
    // Each tile set's drawing and the lightness its eight piece tiles are spread over.
    const struct {
        std::string_view tileSet;
        TileFn draw;
        Lightness lightness;
    } kDrawings[] = {
        {"Classic", classicTile, {40, 204, kVividOrder}},
        {"Primitival art", primitivalTile, {58, 212}},
        {"Child's pictures", childsTile, {46, 198, kVividOrder}},
        {"Flowers", flowersTile, {50, 200}},
        {"Snow", snowTile, {50, 232, kVividOrder}},
        {"Grass", grassTile, {50, 200}},
        {"Fresh flowers", freshTile, {44, 214}},
        {"Grey", greyTile, {44, 220}},
        {"Colors", colorsTile, {42, 206, kVividOrder}},
        {"Symbols", symbolsTile, {40, 204, kSymbolOrder}},
    };
    for (const auto& drawing : kDrawings)
        if (game::namesTheSame(set.menuText, drawing.tileSet)) return strip(drawing.draw, drawing.lightness, scale);
    return {};
}

}  // namespace klotzfall::artgen
