// The eight piece tiles of a set must stay apart in greyscale. Lightness is measured as the art
// montage prints it: the luma of each tile's mean colour, under both the Rec. 601 and the
// Rec. 709 weighting, and a set's figure is its smallest gap between two of its tiles.
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "catalogue/Looks.h"

using namespace klotzfall::game;

namespace {

constexpr int kClassic = tileSetNamed("Classic").bitmapId;
constexpr int kSnow = tileSetNamed("Snow").bitmapId;

enum Weighting { kRec601, kRec709 };

// The smallest gap between two of the eight piece tiles under one weighting.
double smallestLumaGap(int tilesetId, Weighting weighting, const QString& suffix = QString())
{
    const QImage strip =
        QImage(QStringLiteral(":/bitmaps/%1%2.png").arg(tilesetId).arg(suffix)).convertToFormat(QImage::Format_RGB32);
    const int size = strip.height();
    const std::array<double, 3> w = weighting == kRec601 ? std::array<double, 3>{0.299, 0.587, 0.114}
                                                         : std::array<double, 3>{0.2126, 0.7152, 0.0722};
    std::array<double, 8> luma{};
    for (int tile = 1; tile <= 8; ++tile) {
        double sum = 0;
        for (int y = 0; y < size; ++y)
            for (int x = tile * size; x < (tile + 1) * size; ++x) {
                const QRgb p = strip.pixel(x, y);
                sum += w[0] * qRed(p) + w[1] * qGreen(p) + w[2] * qBlue(p);
            }
        luma[size_t(tile - 1)] = sum / (double(size) * size);
    }
    double gap = 255;
    for (size_t i = 0; i < luma.size(); ++i)
        for (size_t j = i + 1; j < luma.size(); ++j) gap = std::min(gap, std::abs(luma[i] - luma[j]));
    return gap;
}

// Under each weighting on its own, since a greyscale view uses one of them, and at both sizes.
TEST(TileLightness, SnowPiecesAreAtLeastAsFarApartAsClassic)
{
    for (const QString& suffix : {QString(), QStringLiteral("@2x")})
        for (const Weighting weighting : {kRec601, kRec709}) {
            SCOPED_TRACE(
                (QStringLiteral("picture suffix '%1', Rec. %2").arg(suffix).arg(weighting == kRec601 ? 601 : 709))
                    .toStdString());
            const double classic = smallestLumaGap(kClassic, weighting, suffix);
            const double snow = smallestLumaGap(kSnow, weighting, suffix);
            EXPECT_GE(snow, classic);
        }
}

}  // namespace
