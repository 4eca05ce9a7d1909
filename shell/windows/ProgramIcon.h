// The program icon in every size that ships, so that each place it is shown can take the size
// that fits its logical size times the screen's device pixel ratio.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace klotzfall::shell {

QIcon programIcon();

// The icon for a square of side logical pixels at ratio: drawn from the smallest shipped size that
// covers side * ratio device pixels, so a dense screen gets a sharp icon.
QPixmap programIconPixmap(int side, qreal ratio);

}  // namespace klotzfall::shell
