/*
 * Converts dialog units into pixels for one font: the constructor measures an average letter width
 * and a line height, and the conversions scale by quarters of the first and eighths of the second.
 */
#include "shell/DialogUnits.h"

#include <algorithm>

#include <QFontMetrics>
#include <QString>

namespace klotzfall::shell {

namespace {

const QString kAlphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");

// Rounds halves up for num >= 0: 6 / 4 gives (6 + 2) / 4 = 2.
int RoundedDiv(int num, int den) { return (num + den / 2) / den; }

}  // namespace

DialogUnits::DialogUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    baseWidth_ = std::max(1, RoundedDiv(metrics.horizontalAdvance(kAlphabet), int(kAlphabet.size())));
    baseHeight_ = std::max(1, metrics.height());
}

int DialogUnits::X(int units) const { return RoundedDiv(units * baseWidth_, 4); }

int DialogUnits::Y(int units) const { return RoundedDiv(units * baseHeight_, 8); }

QRect DialogUnits::Rect(int x, int y, int width, int height) const
{
    return QRect(X(x), Y(y), X(width), Y(height));
}

QSize DialogUnits::Size(int width, int height) const { return QSize(X(width), Y(height)); }

}  // namespace klotzfall::shell
