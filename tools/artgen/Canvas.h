// Drawing helpers shared by every generator: opaque canvases, colour arithmetic,
// deterministic noise, blur and dimming, and the one bold face used for all words.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include <cstdint>

// Every picture is copied opaquely by the game, so every canvas is opaque.
QImage makeCanvas(int width, int height, QColor fill = Qt::black);

QColor mix(QColor a, QColor b, double t);
QColor shade(QColor c, double factor);  // factor < 1 darkens, > 1 lightens toward white
int luma(QColor c);

// Stable pseudo-random values from integer coordinates, so output never changes between runs.
std::uint32_t hash3(int x, int y, int seed);
double noise01(int x, int y, int seed);
// Smooth value noise in [0, 1] with features about `scale` pixels wide.
double smoothNoise(double x, double y, double scale, int seed);

void boxBlur(QImage& image, int radius, int passes = 3);
void dimToward(QImage& image, QColor dark, double amount);

// Adds grain of the given strength (in 0..255 steps) to a rectangle, keyed by seed.
void addGrain(QImage& image, const QRect& area, int strength, int seed);

// DejaVu Sans Bold at an exact pixel size, loaded from its file so no font configuration matters.
QFont boldFont(int pixelSize);

// Draws words centred on their visible ink, with a one-pixel shadow toward the bottom right.
void drawCaption(QPainter& painter, const QRect& box, const QString& text, const QFont& font,
                 QColor ink, QColor shadow, int shadowOffset = 1);

// Whole-pixel bevel: light top and left edges, dark bottom and right, a darker outline.
void drawBevel(QPainter& painter, const QRect& cell, QColor face, int bevelWidth, bool outline = true);
