#include "tools/artgen/Backgrounds.h"

#include "tools/artgen/Canvas.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace {

constexpr double kDimAmount = 0.6;

void verticalGradient(QImage& image, QColor top, QColor bottom)
{
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, image.height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(image.rect(), g);
}

// Each of the eight shapes as cells on a 4 x 3 grid.
using Shape = std::vector<QPoint>;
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

QImage klotzfall()
{
    QImage image = makeCanvas(kBoardWidth, kBoardHeight);
    verticalGradient(image, QColor(24, 44, 92), QColor(10, 16, 40));
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        struct Placed {
            int shape;
            QPointF at;
            double cell;
            double angle;
        };
        // Large, tilted and overlapping so they read as a pattern, never as cells of the board.
        const std::array<Placed, 9> placed = {{
            {0, {-20, 30}, 46, -14},  {7, {170, 10}, 44, 12},  {3, {40, 150}, 50, 8},
            {5, {190, 170}, 40, -20}, {1, {-10, 290}, 52, 18}, {2, {150, 300}, 46, -6},
            {6, {30, 410}, 44, -16},  {4, {180, 420}, 48, 10}, {0, {240, 80}, 38, 80},
        }};
        for (const Placed& item : placed) {
            p.save();
            p.translate(item.at);
            p.rotate(item.angle);
            QPainterPath path;
            for (const QPoint c : kShapes[item.shape])
                path.addRoundedRect(QRectF(c.x() * item.cell, c.y() * item.cell, item.cell, item.cell), 6, 6);
            path = path.simplified();
            p.setPen(QPen(QColor(140, 180, 255, 50), 3));
            p.setBrush(QColor(90, 130, 220, 34));
            p.drawPath(path);
            p.restore();
        }
        // The name as a faint watermark running up the board.
        p.save();
        p.translate(210, 470);
        p.rotate(-90);
        p.setFont(boldFont(64));
        p.setPen(QColor(160, 190, 255, 28));
        p.drawText(QPointF(0, 0), "Klotzfall");
        p.restore();
    }
    boxBlur(image, 2, 2);
    addGrain(image, image.rect(), 3, 7);
    dimToward(image, QColor(6, 8, 18), kDimAmount * 0.5);
    return image;
}

QImage lizard()
{
    QImage image = makeCanvas(kBoardWidth, kBoardHeight);
    for (int y = 0; y < kBoardHeight; ++y)
        for (int x = 0; x < kBoardWidth; ++x) {
            const double dune = std::sin(y * 0.035 + smoothNoise(x, y, 60, 3) * 3.0) * 0.06;
            const double grain = (noise01(x, y, 4) - 0.5) * 0.10;
            image.setPixelColor(x, y, shade(QColor(214, 176, 118), 1.0 + dune + grain));
        }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);

    // Spine of the lizard: an S curve from the snout at the top to the tail tip at the bottom.
    QPainterPath spine;
    spine.moveTo(150, 60);
    spine.cubicTo(120, 140, 190, 200, 160, 280);
    spine.cubicTo(135, 350, 90, 380, 110, 440);
    spine.cubicTo(125, 480, 190, 470, 210, 440);

    const QColor skin(120, 130, 70);
    const QColor dark = shade(skin, 0.6);
    // Legs, bent at the knee, toes spread.
    const auto leg = [&](QPointF hip, QPointF knee, QPointF foot) {
        p.setPen(QPen(dark, 16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath l;
        l.moveTo(hip);
        l.lineTo(knee);
        l.lineTo(foot);
        p.drawPath(l);
        p.setPen(QPen(skin, 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(l);
        p.setPen(QPen(dark, 4, Qt::SolidLine, Qt::RoundCap));
        for (int k = -2; k <= 2; ++k) {
            const double a = std::atan2(foot.y() - knee.y(), foot.x() - knee.x()) + k * 0.45;
            p.drawLine(foot, foot + QPointF(std::cos(a), std::sin(a)) * 14);
        }
    };
    leg({142, 150}, {95, 140}, {80, 105});
    leg({158, 155}, {210, 150}, {228, 112});
    leg({158, 285}, {105, 300}, {92, 340});
    leg({170, 280}, {222, 300}, {236, 340});

    // Body: thick circles along the spine, thinning toward the tail.
    const int steps = 240;
    QPainterPath body;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const QPointF at = spine.pointAtPercent(t);
        double r;
        if (t < 0.08)
            r = 10 + t / 0.08 * 18;  // snout to head
        else if (t < 0.14)
            r = 28 - (t - 0.08) / 0.06 * 8;  // neck
        else if (t < 0.45)
            r = 20 + std::sin((t - 0.14) / 0.31 * std::numbers::pi) * 14;  // belly
        else
            r = 20 * std::pow(1.0 - (t - 0.45) / 0.55, 1.3) + 1.5;  // tail
        body.addEllipse(at, r, r);
    }
    body = body.simplified();
    p.setPen(QPen(dark, 4));
    QLinearGradient bodyLight(90, 0, 220, 0);
    bodyLight.setColorAt(0, shade(skin, 1.25));
    bodyLight.setColorAt(1, shade(skin, 0.85));
    p.setBrush(bodyLight);
    p.drawPath(body);

    // Scales: a staggered pattern of small rings, clipped to the body.
    p.save();
    p.setClipPath(body);
    p.setPen(QPen(shade(skin, 0.72), 1.5));
    p.setBrush(Qt::NoBrush);
    for (int y = 40; y < 500; y += 8)
        for (int x = 60 + ((y / 8) % 2) * 5; x < 260; x += 10)
            p.drawEllipse(QPointF(x, y), 4.0, 3.2);
    // A darker stripe of bands down the back.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 70, 30, 90));
    for (int i = 3; i < 20; ++i) {
        const QPointF at = spine.pointAtPercent(i / 24.0);
        p.drawEllipse(at, 7, 5);
    }
    p.restore();

    // Eyes.
    const QPointF head = spine.pointAtPercent(0.06);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 200, 80));
    p.drawEllipse(head + QPointF(-13, -2), 5, 5);
    p.drawEllipse(head + QPointF(14, -4), 5, 5);
    p.setBrush(QColor(30, 25, 15));
    p.drawEllipse(head + QPointF(-13, -2), 2, 3.5);
    p.drawEllipse(head + QPointF(14, -4), 2, 3.5);
    p.end();

    boxBlur(image, 1, 2);
    dimToward(image, QColor(30, 20, 10), kDimAmount);
    return image;
}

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

QImage meadow()
{
    QImage image = makeCanvas(kBoardWidth, kBoardHeight);
    verticalGradient(image, QColor(90, 140, 110), QColor(40, 95, 45));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    std::mt19937 rng(151);
    std::uniform_real_distribution<double> ux(-10, kBoardWidth + 10);
    std::uniform_real_distribution<double> unit(0, 1);
    // Grass tufts first, then flowers from far (small, hazy) to near (larger).
    for (int i = 0; i < 900; ++i) {
        const double x = ux(rng);
        const double y = unit(rng) * (kBoardHeight + 20) - 10;
        const double h = 6 + unit(rng) * 14;
        p.setPen(QPen(mix(QColor(50, 110, 50), QColor(120, 170, 80), unit(rng)), 1.5));
        p.drawLine(QPointF(x, y), QPointF(x + (unit(rng) - 0.5) * 6, y - h));
    }
    const std::array<QColor, 6> petals = {QColor(250, 250, 245), QColor(250, 215, 80), QColor(235, 120, 170),
                                          QColor(170, 150, 235), QColor(240, 110, 80), QColor(255, 190, 210)};
    for (int i = 0; i < 420; ++i) {
        const double y = unit(rng) * (kBoardHeight + 20) - 10;
        const double depth = y / kBoardHeight;  // lower on the board is nearer
        const double r = 2.5 + depth * 5 + unit(rng) * 2;
        const QColor petal = mix(petals[size_t(unit(rng) * petals.size()) % petals.size()], QColor(110, 150, 120), 0.35 * (1 - depth));
        smallFlower(p, {ux(rng), y}, r, petal, QColor(250, 200, 60), 5, unit(rng) * 6.28);
    }
    p.end();
    boxBlur(image, 2, 3);  // soft focus
    dimToward(image, QColor(10, 22, 14), kDimAmount);
    return image;
}

QImage flower()
{
    QImage image = makeCanvas(kBoardWidth, kBoardHeight);
    {
        QPainter p(&image);
        QRadialGradient bg(150, 250, 330);
        bg.setColorAt(0, QColor(70, 50, 90));
        bg.setColorAt(1, QColor(20, 14, 34));
        p.fillRect(image.rect(), bg);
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
            const QPointF base(148 + side * 2, 380 + side * 20);
            leaf.moveTo(base);
            leaf.cubicTo(base + QPointF(side * 40, -50), base + QPointF(side * 90, -30), base + QPointF(side * 110, -60));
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
                const double a = (k + ring * 0.5) * 2 * std::numbers::pi / count;
                p.save();
                p.translate(centre);
                p.rotate(a * 180 / std::numbers::pi);
                QPainterPath petal;
                petal.moveTo(0, 0);
                petal.cubicTo(len * 0.3, -wid, len * 0.9, -wid * 0.8, len, 0);
                petal.cubicTo(len * 0.9, wid * 0.8, len * 0.3, wid, 0, 0);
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
            const double r = 4 + (k % 6) * 3.2;
            p.drawEllipse(centre + QPointF(std::cos(a), std::sin(a)) * r, 1.6, 1.6);
        }
    }
    boxBlur(image, 3, 3);  // soft, so the petal edges never compete with the pieces
    dimToward(image, QColor(14, 8, 20), kDimAmount);
    return image;
}

}  // namespace

QImage makeBackground(Background which)
{
    switch (which) {
    case Background::Klotzfall: return klotzfall();
    case Background::Lizard: return lizard();
    case Background::Flowers: return meadow();
    case Background::Flower: return flower();
    }
    return klotzfall();
}
