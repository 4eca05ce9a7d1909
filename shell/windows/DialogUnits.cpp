/*
 * Measures the font once, on construction; later conversions only scale those two sizes, so
 * another font needs a new object.
 */
#include "shell/windows/DialogUnits.h"

#include <algorithm>

#include <QFontMetrics>
#include <QString>

namespace klotzfall::shell {

namespace {

const QString kAlphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");

// Rounds halves up for num of zero or more: 6 / 4 gives 2.
int roundedDiv(int num, int den) { return (num + den / 2) / den; }

}  // namespace

DialogUnits::DialogUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    baseWidth_ = std::max(1, roundedDiv(metrics.horizontalAdvance(kAlphabet), int(kAlphabet.size())));
    baseHeight_ = std::max(1, metrics.height());
}

int DialogUnits::horizontal(int units) const { return roundedDiv(units * baseWidth_, 4); }

int DialogUnits::vertical(int units) const { return roundedDiv(units * baseHeight_, 8); }

QRect DialogUnits::rect(int x, int y, int width, int height) const
{
    // Each value is rounded alone, so edges can drift a pixel: at base width 6, x 1 and width 1
    // end at 4, while horizontal(2) is 3.
    return QRect(horizontal(x), vertical(y), horizontal(width), vertical(height));
}

QSize DialogUnits::size(int width, int height) const { return QSize(horizontal(width), vertical(height)); }

}  // namespace klotzfall::shell
