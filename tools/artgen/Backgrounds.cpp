/*
 * Paints the board pictures and hands back the one whose name matches the requested background.
 * Each drawing function makes a canvas at the given scale, paints it back to front in designed
 * coordinates, and then softens and darkens the finished pixels. The painter has to be finished
 * before that last stage, because blurring and dimming write straight into the image memory.
 * Placement comes from fixed numbers, coordinate noise or a fixed seed and never from the scale,
 * so both sizes show the same picture.
 */
#include "tools/artgen/Backgrounds.h"

#include "tools/artgen/Canvas.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <string_view>
#include <vector>

namespace klotzfall::artgen {

namespace {

// The share of the way each finished pixel is moved toward a dark colour. At 0.6 a channel of 200
// dimmed toward 20 ends at 200 - 180 * 0.6 = 92, so 40 percent of the contrast survives. Raising
// it makes the pieces stand out more and the picture less.
constexpr double kDimAmount = 0.6;

// Covers the whole canvas, so the colour it was filled with no longer shows. The gradient ends at
// the logical height because the painter already works in designed pixels; the device height would
// show only the upper half of the gradient at scale 2.
void verticalGradient(QImage& image, QColor top, QColor bottom)
{
    QPainter p(&image);
    const QRect area = logicalRect(image);
    QLinearGradient g(0, 0, 0, area.height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(area, g);
}

// Each of the eight shapes as cells on a 4 x 3 grid.
using Shape = std::vector<QPoint>;
// The placement list in klotzfall picks shapes by their index here, so reordering the rows changes
// that picture. The last shape has five cells and is the one that uses the third row.
const std::array<Shape, 8> kShapes = {{
    {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
    {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
    {{0, 0}, {1, 0}, {2, 0}, {1, 1}},
    {{0, 0}, {0, 1}, {1, 1}, {2, 1}},
    {{2, 0}, {0, 1}, {1, 1}, {2, 1}},
    {{1, 0}, {2, 0}, {0, 1}, {1, 1}},
    {{0, 0}, {1, 0}, {1, 1}, {2, 1}},
    {{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}},
}};

// Layers a gradient, a glow, nine outlined shapes and a watermark, all with low alpha so that they
// tint the blue instead of covering it. The inner block ends the painter before the pixel passes
// start.
QImage klotzfall(int scale)
{
    QImage image = makeCanvas(kBoardWidth, kBoardHeight, Qt::black, scale);
    verticalGradient(image, QColor(24, 44, 92), QColor(10, 16, 40));
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        // The same top-left light as on the tiles, as a broad soft glow.
        QRadialGradient light(30, 20, 420);
        // Both stops share one colour and differ only in alpha, so the glow fades out without
        // shifting in hue. Past the radius the last, fully transparent stop continues.
        light.setColorAt(0, QColor(90, 130, 210, 70));
        light.setColorAt(1, QColor(90, 130, 210, 0));
        p.fillRect(logicalRect(image), light);
        struct Placed {
            int shape;
            QPointF at;
            double cell;
            double angle;
        };
        // Large, tilted and overlapping so they read as a pattern, never as cells of the board.
        const std::array<Placed, 9> placed = {{
            {0, {-20, 30}, 46, -14},
            {7, {170, 10}, 44, 12},
            {3, {40, 150}, 50, 8},
            {5, {190, 170}, 40, -20},
            {1, {-10, 290}, 52, 18},
            {2, {150, 300}, 46, -6},
            {6, {30, 410}, 44, -16},
            {4, {180, 420}, 48, 10},
            {0, {240, 80}, 38, 80},
        }};
        for (const Placed& item : placed) {
            p.save();
            // Moving first and rotating second turns the shape about its own grid corner, which
            // stays at the listed position. The other order would swing that position around the
            // canvas origin.
            p.translate(item.at);
            p.rotate(item.angle);
            QPainterPath path;
            for (const QPoint c : kShapes[item.shape])
                path.addRect(QRectF(c.x() * item.cell, c.y() * item.cell, item.cell, item.cell));
            // Merges the cells into one outline. Without this the translucent pen would also draw
            // the edges between neighbouring cells.
            path = path.simplified();
            p.setPen(QPen(QColor(130, 170, 255, 40), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(QColor(90, 130, 220, 30));
            p.drawPath(path);
            p.restore();
        }
        // The name as a faint watermark running up the board.
        p.save();
        p.translate(210, 470);
        // After the quarter turn the text's x axis points up the board, so the words start near
        // the bottom at y 470 and their baseline is the vertical line x = 210.
        p.rotate(-90);
        p.setFont(boldFont(64));
        p.setPen(QColor(160, 190, 255, 34));
        p.drawText(QPointF(0, 0), "Klotzfall");
        p.restore();
    }
    boxBlur(image, 3, 3);
    // The grain goes in after the blur, which would otherwise average it away, and before the
    // dimming, which shrinks its largest step from 3 to about 2.
    addGrain(image, logicalRect(image), 3, 7);
    // Half the usual amount, 0.3, because this picture is dark from the start.
    dimToward(image, QColor(6, 8, 18), kDimAmount * 0.5);
    return image;
}

// Writes the sand pixel by pixel, then paints shadow, body, scales, spots and eyes over it. The
// body outline is built once and serves as shadow, filled shape and clip for the scales.
QImage lizard(int scale)
{
    QImage image = makeCanvas(kBoardWidth, kBoardHeight, Qt::black, scale);
    // Runs over real pixels, since setPixelColor ignores the device pixel ratio. The sand is
    // therefore computed at full detail at scale 2 instead of being enlarged.
    for (int y = 0; y < kBoardHeight * scale; ++y)
        for (int x = 0; x < kBoardWidth * scale; ++x) {
            // Wind ripples across warm sand, lit on their upper side; one grain per designed pixel.
            const double fx = (x + 0.5) / scale - 0.5;
            // Sample positions are centred on the designed pixel. At scale 1 this is just y; at
            // scale 2 rows 0 and 1 give -0.25 and 0.25, which average to the 0 of the single row.
            const double fy = (y + 0.5) / scale - 0.5;
            // The noise shifts the phase by up to 5 radians, which bends the otherwise straight
            // ripples. They repeat about every 57 designed pixels, 2 pi / 0.11.
            const double ripple = std::sin(fy * 0.11 + fx * 0.02 + smoothNoise(fx, fy, 40, 3) * 5.0);
            const double grain = (noise01(x / scale, y / scale, 4) - 0.5) * 0.12;
            // Ripple and grain together keep the factor between 0.89 and 1.11, so the sand varies
            // only gently around its base colour.
            image.setPixelColor(x, y, shade(QColor(214, 178, 122), 1.0 + ripple * 0.05 + grain));
        }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);

    // Spine of the lizard: an S curve from the snout at the top to the tail tip at the bottom.
    QPainterPath spine;
    // The legs and eyes further down are placed by fixed coordinates and offsets, so moving this
    // curve means moving them as well.
    spine.moveTo(150, 58);
    spine.cubicTo(122, 140, 188, 200, 160, 280);
    spine.cubicTo(136, 350, 92, 380, 110, 440);
    spine.cubicTo(125, 480, 190, 470, 212, 442);

    const QColor skin(160, 164, 96);
    const QColor dark = shade(skin, 0.55);

    QPainterPath legs;
    // Turns the hip, knee and foot points into a thick bent stroke and adds it to the shared legs
    // path. Nothing is painted yet, so the limbs can be joined with the body first.
    const auto leg = [&](QPointF hip, QPointF knee, QPointF foot) {
        QPainterPath l;
        l.moveTo(hip);
        l.lineTo(knee);
        l.lineTo(foot);
        QPainterPathStroker limb;
        limb.setWidth(13);
        limb.setCapStyle(Qt::RoundCap);
        limb.setJoinStyle(Qt::RoundJoin);
        legs.addPath(limb.createStroke(l));
        QPainterPathStroker toe;
        toe.setWidth(4.5);
        toe.setCapStyle(Qt::RoundCap);
        for (int k = -2; k <= 2; ++k) {
            // Five toes fan out around the direction from knee to foot, 0.42 radians apart, so the
            // outer ones are 0.84 radians to either side.
            const double a = std::atan2(foot.y() - knee.y(), foot.x() - knee.x()) + k * 0.42;
            QPainterPath t;
            t.moveTo(foot);
            t.lineTo(foot + QPointF(std::cos(a), std::sin(a)) * 15);
            legs.addPath(toe.createStroke(t));
        }
    };
    leg({142, 150}, {96, 142}, {82, 106});
    leg({158, 155}, {208, 150}, {226, 112});
    leg({156, 285}, {106, 300}, {94, 340});
    leg({168, 280}, {220, 300}, {234, 340});

    // Body: circles along the spine, thinning toward the tail.
    const int steps = 240;
    QPainterPath body;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const QPointF at = spine.pointAtPercent(t);
        // The radius depends on the position along the spine: it grows from 9 at the snout to 25
        // at the back of the head, narrows to 17 at the neck, swells to 28 in mid-belly (t =
        // 0.295) and tapers to 1.5 at the tail tip.
        double r;
        if (t < 0.08)
            r = 9 + t / 0.08 * 16;  // snout to head
        else if (t < 0.14)
            r = 25 - (t - 0.08) / 0.06 * 8;  // neck
        else if (t < 0.45)
            r = 17 + std::sin((t - 0.14) / 0.31 * std::numbers::pi) * 11;  // belly
        else
            r = 17 * std::pow(1.0 - (t - 0.45) / 0.55, 1.3) + 1.5;  // tail
        body.addEllipse(at, r, r);
    }
    const QPainterPath lizardShape = body.united(legs).simplified();

    // A soft shadow to the bottom right, cast by light from the top left.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 60, 30, 70));
    p.drawPath(lizardShape.translated(6, 7));

    p.setPen(QPen(dark, 3));
    QLinearGradient lit(90, 60, 220, 200);
    lit.setColorAt(0, shade(skin, 1.2));
    lit.setColorAt(1, shade(skin, 0.8));
    p.setBrush(lit);
    p.drawPath(lizardShape);

    // Scales: staggered rings, clipped to the animal, and a row of pale spots down the back.
    p.save();
    p.setClipPath(lizardShape);
    p.setBrush(Qt::NoBrush);
    // The integer division alternates between rows 7 apart: y = 40 gives 5, which is odd, so that
    // row starts at x = 54, while y = 47 gives 6 and starts at 50. That is half of the column step
    // of 8.
    for (int y = 40; y < 500; y += 7)
        for (int x = 50 + ((y / 7) % 2) * 4; x < 260; x += 8) {
            p.setPen(QPen(shade(skin, 0.7), 1.2));
            p.drawEllipse(QPointF(x, y), 3.4, 2.8);
            p.setPen(QPen(shade(skin, 1.25), 0.8));
            // Qt measures arc angles in sixteenths of a degree, counter-clockwise from three
            // o'clock. This lights each scale from 60 to 150 degrees, its top and upper left.
            p.drawArc(QRectF(x - 2.6, y - 2.2, 5.2, 4.4), 60 * 16, 90 * 16);
        }
    p.setPen(Qt::NoPen);
    for (int i = 2; i < 22; ++i) {
        // The spots run from t = 0.07 to 0.7 and stop before the thin end of the tail. They start
        // at radius 3, jump to 4.25 at i = 5 and shrink to 1.85 at the last one.
        const double t = i / 30.0;
        const QPointF at = spine.pointAtPercent(t);
        const double r = i < 5 ? 3.0 : 5.0 - i * 0.15;
        p.setBrush(QColor(236, 220, 150, 150));
        p.drawEllipse(at, r, r * 0.8);
    }
    p.restore();

    // Eyes.
    const QPointF head = spine.pointAtPercent(0.055);
    p.setPen(QPen(dark, 1.5));
    p.setBrush(QColor(236, 196, 80));
    p.drawEllipse(head + QPointF(-11, -2), 4.5, 4.5);
    p.drawEllipse(head + QPointF(12, -4), 4.5, 4.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 25, 15));
    p.drawEllipse(head + QPointF(-11, -2), 1.6, 3.2);
    p.drawEllipse(head + QPointF(12, -4), 1.6, 3.2);
    // The painter must let go of the image before the blur reads and writes its memory.
    p.end();

    boxBlur(image, 1, 1);
    dimToward(image, QColor(30, 20, 10), kDimAmount);
    return image;
}

// The petals are circles whose centres lie at 0.75 r, so the flower reaches 1.3 r: with r = 10,
// that is 13 pixels. The heart is drawn last and covers the gap the petals leave in the middle.
// The painter's pen and brush stay changed afterwards.
void smallFlower(QPainter& p, QPointF c, double r, QColor petal, QColor heart, int petals, double turn)
{
    p.setPen(Qt::NoPen);
    p.setBrush(petal);
    for (int k = 0; k < petals; ++k) {
        const double a = turn + k * 2 * std::numbers::pi / petals;
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.75, r * 0.55, r * 0.55);
    }
    p.setBrush(heart);
    p.drawEllipse(c, r * 0.4, r * 0.4);
}

// All random values come from one generator with a fixed seed, so the order of the draws is part
// of the picture. Adding, removing or moving a single draw changes everything painted after it. No
// draw depends on the scale.
QImage meadow(int scale)
{
    QImage image = makeCanvas(kBoardWidth, kBoardHeight, Qt::black, scale);
    verticalGradient(image, QColor(120, 156, 128), QColor(46, 104, 48));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    std::mt19937 rng(151);
    std::uniform_real_distribution<double> ux(-10, kBoardWidth + 10);
    std::uniform_real_distribution<double> unit(0, 1);
    // Depth is 0 at the top edge and 1 at the bottom. The clamp matters because grass and flowers
    // may be rooted below the board.
    const auto depthAt = [](double y) { return std::clamp(y / kBoardHeight, 0.0, 1.0); };
    // Grass: short and hazy far away at the top, long and dark near the bottom.
    for (int i = 0; i < 1400; ++i) {
        // Blades may start up to 30 pixels below the edge, so the bottom rows are still crossed by
        // grass tips.
        const double y = unit(rng) * (kBoardHeight + 30);
        const double depth = depthAt(y);
        const double h = 3 + depth * 22 * (0.5 + unit(rng));
        // The haze colour equals the top of the background gradient. It takes 60 percent of a
        // blade at the top and nothing at the bottom.
        const QColor blade =
            mix(mix(QColor(40, 96, 40), QColor(130, 180, 90), unit(rng)), QColor(120, 156, 128), 0.6 * (1 - depth));
        p.setPen(QPen(blade, 0.8 + depth * 1.6, Qt::SolidLine, Qt::RoundCap));
        const double x = ux(rng);
        p.drawLine(QPointF(x, y), QPointF(x + (unit(rng) - 0.5) * h * 0.5, y - h));
    }
    const std::array<QColor, 6> petals = {QColor(248, 248, 240), QColor(246, 214, 92), QColor(226, 130, 170),
                                          QColor(168, 150, 226), QColor(232, 122, 90), QColor(250, 196, 214)};
    // Flowers sorted far to near; sparse enough that each reads as a flower, not as confetti.
    std::vector<double> rows(260);
    // An exponent below 1 moves the flowers toward the viewer: a draw of 0.5 becomes 0.574, so y
    // is about 299 instead of 260.
    for (double& y : rows) y = std::pow(unit(rng), 0.8) * (kBoardHeight + 20);
    std::sort(rows.begin(), rows.end());
    for (const double y : rows) {
        const double depth = depthAt(y);
        const double r = 1.6 + depth * depth * 8 + unit(rng) * 1.5;
        // The remainder keeps the index inside the array even if the draw rounds up to exactly 1.
        // The haze share falls from 0.7 at the top to 0.15 at the bottom.
        const QColor petal = mix(petals[size_t(unit(rng) * petals.size()) % petals.size()], QColor(120, 156, 128),
                                 0.55 * (1 - depth) + 0.15);
        const double x = ux(rng);
        // Only flowers below y = 225 are large enough to show a stem. It is drawn first so that
        // the flower head covers its upper end.
        if (depth > 0.45) {
            p.setPen(QPen(QColor(50, 100, 45), 1.2));
            p.drawLine(QPointF(x, y), QPointF(x + (unit(rng) - 0.5) * 6, y + r * 3));
        }
        smallFlower(p, {x, y}, r, petal, mix(QColor(240, 190, 60), petal, 0.3), 5, unit(rng) * 6.28);
    }
    // A few large out-of-focus highlights sell the soft focus.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
        const QPointF at(ux(rng), unit(rng) * kBoardHeight);
        QRadialGradient glow(at, 18 + unit(rng) * 26);
        glow.setColorAt(0, QColor(255, 250, 220, 40));
        glow.setColorAt(1, QColor(255, 250, 220, 0));
        p.setBrush(glow);
        // The fixed radius of 44 matches the largest glow, 18 + 26. Smaller glows are already
        // transparent before this edge.
        p.drawEllipse(at, 44, 44);
    }
    p.end();
    boxBlur(image, 2, 3);
    dimToward(image, QColor(10, 22, 14), kDimAmount);
    return image;
}

QImage flower(int scale)
{
    QImage image = makeCanvas(kBoardWidth, kBoardHeight, Qt::black, scale);
    {
        QPainter p(&image);
        QRadialGradient bg(150, 250, 330);
        bg.setColorAt(0, QColor(70, 50, 90));
        bg.setColorAt(1, QColor(20, 14, 34));
        p.fillRect(logicalRect(image), bg);
        p.setRenderHint(QPainter::Antialiasing, true);
        const QPointF centre(150, 240);
        // Stem and two leaves below the head.
        p.setPen(QPen(QColor(60, 110, 60), 10, Qt::SolidLine, Qt::RoundCap));
        QPainterPath stem;
        stem.moveTo(centre);
        stem.cubicTo(160, 330, 130, 420, 150, 520);
        p.drawPath(stem);
        p.setPen(Qt::NoPen);
        for (int side : {-1, 1}) {
            QPainterPath leaf;
            // The side value mirrors the leaf and also staggers it: the left one starts at (146,
            // 360), the right one at (150, 400).
            const QPointF base(148 + side * 2, 380 + side * 20);
            leaf.moveTo(base);
            leaf.cubicTo(base + QPointF(side * 40, -50), base + QPointF(side * 90, -30),
                         base + QPointF(side * 110, -60));
            leaf.cubicTo(base + QPointF(side * 80, 10), base + QPointF(side * 40, 20), base);
            QLinearGradient lg(base, base + QPointF(side * 110, -60));
            lg.setColorAt(0, QColor(50, 100, 50));
            lg.setColorAt(1, QColor(100, 160, 80));
            p.setBrush(lg);
            p.drawPath(leaf);
        }
        // Two rings of broad petals, each lit from the top left.
        for (int ring = 0; ring < 2; ++ring) {
            const int count = ring == 0 ? 8 : 8;
            const double len = ring == 0 ? 118 : 80;
            const double wid = ring == 0 ? 46 : 36;
            for (int k = 0; k < count; ++k) {
                // The second ring is turned by half a step, 22.5 degrees, so its petals lie over
                // the gaps of the first.
                const double a = (k + ring * 0.5) * 2 * std::numbers::pi / count;
                p.save();
                p.translate(centre);
                // Each petal is built along the x axis and turned into place; the painter wants
                // degrees while the angle is in radians.
                p.rotate(a * 180 / std::numbers::pi);
                QPainterPath petal;
                petal.moveTo(0, 0);
                petal.cubicTo(len * 0.3, -wid, len * 0.9, -wid * 0.8, len, 0);
                petal.cubicTo(len * 0.9, wid * 0.8, len * 0.3, wid, 0, 0);
                // Reaches 1 for the petal pointing to the upper left (225 degrees, with y growing
                // downward) and 0 for the one opposite. The tip factor therefore runs from 1.0 to
                // 1.25.
                const double lit = 0.5 + 0.5 * std::cos(a + 3 * std::numbers::pi / 4);
                QLinearGradient g(0, 0, len, 0);
                const QColor base = ring == 0 ? QColor(220, 90, 140) : QColor(245, 140, 170);
                g.setColorAt(0, shade(base, 0.55));
                g.setColorAt(0.6, shade(base, 0.85 + 0.3 * lit));
                g.setColorAt(1, shade(base, 1.0 + 0.25 * lit));
                p.setPen(QPen(shade(base, 0.5), 2));
                p.setBrush(g);
                p.drawPath(petal);
                p.setPen(QPen(shade(base, 0.7), 1.5));
                p.drawLine(QPointF(6, 0), QPointF(len * 0.8, 0));
                p.restore();
            }
        }
        // The gradient's centre sits 6 pixels up and left of the disc, so the bright spot faces
        // the same light as the petals.
        QRadialGradient heart(centre - QPointF(6, 6), 30);
        heart.setColorAt(0, QColor(255, 230, 120));
        heart.setColorAt(1, QColor(200, 120, 30));
        p.setPen(QPen(QColor(120, 70, 20), 2));
        p.setBrush(heart);
        p.drawEllipse(centre, 24, 24);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 70, 20));
        for (int k = 0; k < 24; ++k) {
            const double a = k * 2.4;
            // The distance cycles through six steps from 4 to 20, so with their own radius of 1.6
            // the dots stay inside the heart's 24.
            const double r = 4 + (k % 6) * 3.2;
            p.drawEllipse(centre + QPointF(std::cos(a), std::sin(a)) * r, 1.6, 1.6);
        }
    }
    boxBlur(image, 3, 3);  // soft, so the petal edges never compete with the pieces
    dimToward(image, QColor(14, 8, 20), kDimAmount);
    return image;
}

}  // namespace

// Walks a table of names and drawing functions and runs the first match. A new background needs a
// row here, under the name its menu text carries, or the caller gets a null image.
QImage makeBackground(const game::Background& background, int scale)
{
    const struct {
        std::string_view background;
        QImage (*draw)(int scale);
    } kDrawings[] = {
        {"Klotzfall", klotzfall},
        {"Lizard", lizard},
        {"Flowers", meadow},
        {"Flower", flower},
    };
    for (const auto& drawing : kDrawings)
        if (game::namesTheSame(background.menuText, drawing.background)) return drawing.draw(scale);
    return {};
}

}  // namespace klotzfall::artgen
