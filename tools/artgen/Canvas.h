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

namespace klotzfall::artgen {

// Every picture is copied opaquely by the game, so every canvas is opaque. A canvas at scale 2
// has twice the pixels and a device pixel ratio of 2, so painters on it keep the designed
// coordinates and draw with twice the detail.
QImage makeCanvas(int width, int height, QColor fill = Qt::black, int scale = 1);

// The scale a canvas was made at, and its extent in designed (logical) pixels.
int scaleOf(const QImage& image);
QRect logicalRect(const QImage& image);

QColor mix(QColor a, QColor b, double t);
QColor shade(QColor c, double factor);  // factor < 1 darkens, > 1 lightens toward white
int luma(QColor c);

// Stable pseudo-random values from integer coordinates, so output never changes between runs.
std::uint32_t hash3(int x, int y, int seed);
double noise01(int x, int y, int seed);
// Smooth value noise in [0, 1] with features about `scale` pixels wide.
double smoothNoise(double x, double y, double scale, int seed);

// The radius is in designed pixels; a canvas at scale 2 is blurred over twice as many.
void boxBlur(QImage& image, int radius, int passes = 3);
void dimToward(QImage& image, QColor dark, double amount);

// Adds grain of the given strength (in 0..255 steps) to a rectangle in designed pixels, keyed by
// seed. The grain is one value per designed pixel, so a canvas at scale 2 carries the same grain.
void addGrain(QImage& image, const QRect& area, int strength, int seed);

// DejaVu Sans Bold at an exact pixel size, loaded from its file so no font configuration matters.
QFont boldFont(int pixelSize);

// Where drawCaption sets text in box at a canvas scale: the face it uses, its pen position and
// its visible ink (without the shadow), both in the canvas's own pixels. The ink is centred in
// box; with baselineOf, only across, and the text sits on the baseline baselineOf would have, so
// a translation keeps the line of the English words while a descender or an accent goes past it.
struct CaptionPlace {
    QFont face;
    QPoint origin;
    QRect ink;
};
CaptionPlace placeCaption(const QRect& box, const QString& text, const QFont& font, int scale = 1,
                          const QString& baselineOf = {});

// Whether the words drawCaption sets in box, their shadow included, stay inside room (designed
// pixels) at that scale: the check that a translation fits its picture without being squeezed.
bool captionFits(const QRect& room, const QRect& box, const QString& text, const QFont& font, int shadowOffset = 1,
                 int scale = 1, const QString& baselineOf = {});

// Draws words centred on their visible ink, with a one-pixel shadow toward the bottom right. On a
// canvas at scale 2 the words are set in a face of twice the size, hinted for the real pixels.
void drawCaption(QPainter& painter, const QRect& box, const QString& text, const QFont& font, QColor ink, QColor shadow,
                 int shadowOffset = 1, const QString& baselineOf = {});

// Whole-pixel bevel: light top and left edges, dark bottom and right, a darker outline.
void drawBevel(QPainter& painter, const QRect& cell, QColor face, int bevelWidth, bool outline = true);

}  // namespace klotzfall::artgen
