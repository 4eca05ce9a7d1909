// Drawing at a screen's device pixel ratio. Everything the game computes stays in logical pixels;
// only the images hold device pixels, and this one mapping turns the former into the latter.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>

#include "render/ArtCatalogue.h"

namespace klotzfall::render {

// An edge at logical e lies at device floor(e * ratio). Edges, not sizes, are mapped, so rectangles
// that tile the logical view tile the device image too, and a part composed on its own covers the
// same device pixels as the whole it belongs to.
int toDevice(int logical, qreal ratio);
QRect toDevice(const QRect& logical, qreal ratio);

// A line's logical rectangle in device pixels: as toDevice, but never thinner than one device
// pixel, at the device edge its logical edge maps to. Below ratio 1 a line one logical pixel thin
// would otherwise map to no device pixel at all and vanish.
QRect toDeviceLine(const QRect& logical, qreal ratio);

// The logical pixel whose device span holds device pixel d, by the mapping above.
int logicalAt(int device, qreal ratio);

// The smallest logical rectangle whose device rectangle covers device.
QRect toLogical(const QRect& device, qreal ratio);

// Copies the source rectangle (logical, clipped to the picture) of the picture bitmapId so that its
// top-left lands at logical target of dest, at dest's ratio, only inside the logical clip: at
// ratio 1 straight from the picture, otherwise from its piece at the device size.
void placePicture(QImage& dest, ArtCache& art, int bitmapId, const QRect& source, QPoint target, const QRect& clip);

// The same through a painter: at ratio 1 the plain opaque copy of copyPictureRect, otherwise the
// picture at the painter's device ratio.
void placePicture(QPainter& dest, ArtCache& art, int bitmapId, const QRect& source, QPoint target);

// Copies the logical rectangle rect of source to logical target of dest, both at the same ratio.
void copyLogicalRect(QImage& dest, QPoint target, const QImage& source, const QRect& rect);

}  // namespace klotzfall::render
