// Opaque copies done as plain word copies in memory where that gives the same pixels as a painter
// in source mode: the board redraws up to 400 tiles every tick, and a painter call per tile costs
// more than the copy itself. Everything else goes through a painter.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>

// Whether the opaque 32-bit words of an RGB32 picture mean the same in image's format.
bool TakesOpaqueWords(const QImage& image);

// The image painter draws on, when writing its memory directly is the same as drawing through the
// painter: no clip, no transform, full opacity, an unshared buffer in a word format. nullptr otherwise.
QImage* DirectImage(QPainter& painter);

// Copies the source rectangle of picture to target of dest, clipped to both images. dest must have
// no active painter unless both take opaque words.
void CopyImageRect(QImage& dest, QPoint target, const QImage& picture, const QRect& source);

// Copies the rows of rect from source to the same place in dest where they differ, and answers the
// band of rows that changed (empty when none did): what a window needs to show again.
QRect CopyChangedRows(QImage& dest, const QImage& source, const QRect& rect);
