// The eight piece tiles of the Symbols set must stay apart in colour for players with any of the
// three common kinds of colour blindness, not only in shape. Each tile's mean colour at 1x is seen
// through the Machado, Oliveira and Fernandes (2009) simulation at full severity and compared by
// CIEDE2000; the test also prints every set's closest pair, so the sets can be compared.
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "catalogue/Looks.h"

using namespace klotzfall::game;

namespace {

using Vec3 = std::array<double, 3>;
using Matrix3 = std::array<Vec3, 3>;

struct Lab {
    double lightness, a, b;
};

struct Vision {
    const char* name;
    Matrix3 matrix;  // on linear RGB
};

// Severity 1.0 of the published tables; normal vision is the identity.
const std::array<Vision, 4> kVisions = {{
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
}};

constexpr double kMinimumDistance = 12.0;
constexpr int kSymbols = tileSetNamed("Symbols").bitmapId;

double toLinear(double encoded)
{
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

double toEncoded(double linear)
{
    return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

// An sRGB colour in 0..1 a channel, as a player with the given vision sees it; what falls outside
// the screen's gamut is clipped, as a screen would.
Vec3 simulate(const Vec3& rgb, const Vision& vision)
{
    Vec3 out{};
    for (size_t row = 0; row < 3; ++row) {
        double sum = 0;
        for (size_t col = 0; col < 3; ++col) sum += vision.matrix[row][col] * toLinear(rgb[col]);
        out[row] = toEncoded(std::clamp(sum, 0.0, 1.0));
    }
    return out;
}

// CIELAB under the D65 white of sRGB.
Lab toLab(const Vec3& rgb)
{
    const double r = toLinear(rgb[0]), g = toLinear(rgb[1]), b = toLinear(rgb[2]);
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const auto f = [](double t) {
        constexpr double delta = 6.0 / 29;
        return t > delta * delta * delta ? std::cbrt(t) : t / (3 * delta * delta) + 4.0 / 29;
    };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double degrees(double radians) { return radians * 180 / std::numbers::pi; }
double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// CIE's 2000 colour difference, with the unit weights kL = kC = kH = 1.
double ciede2000(const Lab& first, const Lab& second)
{
    const double pow25To7 = std::pow(25.0, 7);
    const double chromaMean = (std::hypot(first.a, first.b) + std::hypot(second.a, second.b)) / 2;
    const double g = 0.5 * (1 - std::sqrt(std::pow(chromaMean, 7) / (std::pow(chromaMean, 7) + pow25To7)));
    const double a1 = (1 + g) * first.a, a2 = (1 + g) * second.a;
    const double c1 = std::hypot(a1, first.b), c2 = std::hypot(a2, second.b);
    const auto hueOf = [](double a, double b) {
        if (a == 0 && b == 0) return 0.0;
        const double h = degrees(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hueOf(a1, first.b), h2 = hueOf(a2, second.b);
    const bool achromatic = c1 * c2 == 0;

    double hueStep = h2 - h1;
    if (achromatic)
        hueStep = 0;
    else if (hueStep > 180)
        hueStep -= 360;
    else if (hueStep < -180)
        hueStep += 360;
    const double deltaL = second.lightness - first.lightness;
    const double deltaC = c2 - c1;
    const double deltaH = 2 * std::sqrt(c1 * c2) * std::sin(radians(hueStep / 2));

    const double lightnessMean = (first.lightness + second.lightness) / 2;
    const double cMean = (c1 + c2) / 2;
    double hueMean = h1 + h2;
    if (!achromatic) {
        if (std::abs(h1 - h2) <= 180)
            hueMean = (h1 + h2) / 2;
        else
            hueMean = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(radians(hueMean - 30)) + 0.24 * std::cos(radians(2 * hueMean)) +
                     0.32 * std::cos(radians(3 * hueMean + 6)) - 0.20 * std::cos(radians(4 * hueMean - 63));
    const double rotation = 30 * std::exp(-std::pow((hueMean - 275) / 25, 2));
    const double rc = 2 * std::sqrt(std::pow(cMean, 7) / (std::pow(cMean, 7) + pow25To7));
    const double lm50 = (lightnessMean - 50) * (lightnessMean - 50);
    const double sl = 1 + 0.015 * lm50 / std::sqrt(20 + lm50);
    const double sc = 1 + 0.045 * cMean;
    const double sh = 1 + 0.015 * cMean * t;
    const double rt = -std::sin(radians(2 * rotation)) * rc;
    const double l = deltaL / sl, c = deltaC / sc, h = deltaH / sh;
    return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

// The mean of each piece tile's pixels in the 1x strip, 0..1 a channel.
std::array<Vec3, 8> tileMeans(int tilesetId)
{
    const QImage strip =
        QImage(QStringLiteral(":/bitmaps/%1.png").arg(tilesetId)).convertToFormat(QImage::Format_RGB32);
    const int size = strip.height();
    std::array<Vec3, 8> means{};
    for (int tile = 1; tile <= 8; ++tile) {
        Vec3 sum{};
        for (int y = 0; y < size; ++y)
            for (int x = tile * size; x < (tile + 1) * size; ++x) {
                const QRgb p = strip.pixel(x, y);
                sum[0] += qRed(p);
                sum[1] += qGreen(p);
                sum[2] += qBlue(p);
            }
        for (double& channel : sum) channel /= 255.0 * size * size;
        means[size_t(tile - 1)] = sum;
    }
    return means;
}

struct ClosestPair {
    double distance = 1e9;
    int first = 0, second = 0;  // tile numbers, 1..8
};

ClosestPair closestPair(const std::array<Vec3, 8>& means, const Vision& vision)
{
    std::array<Lab, 8> seen{};
    for (size_t i = 0; i < means.size(); ++i) seen[i] = toLab(simulate(means[i], vision));
    ClosestPair closest;
    for (size_t i = 0; i < seen.size(); ++i)
        for (size_t j = i + 1; j < seen.size(); ++j)
            if (const double d = ciede2000(seen[i], seen[j]); d < closest.distance)
                closest = {d, int(i + 1), int(j + 1)};
    return closest;
}

// Pairs from the published test data of Sharma, Wu and Dalal (2005): near-blue hues, a neutral
// against a colour, hues that straddle 0 and 180 degrees, large differences and near-black.
TEST(TileColourVision, Ciede2000MatchesThePublishedTestData)
{
    const struct {
        Lab first, second;
        double expected;
    } kPairs[] = {
        {{50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
        {{50.0, 3.1571, -77.2803}, {50.0, 0.0, -82.7485}, 2.8615},
        {{50.0, 0.0, 0.0}, {50.0, -1.0, 2.0}, 2.3669},
        {{50.0, -1.0, 2.0}, {50.0, 0.0, 0.0}, 2.3669},
        {{50.0, 2.49, -0.001}, {50.0, -2.49, 0.0009}, 7.1792},
        {{50.0, 2.49, -0.001}, {50.0, -2.49, 0.0011}, 7.2195},
        {{50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
        {{50.0, 2.5, 0.0}, {56.0, -27.0, -3.0}, 31.9030},
        {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
        {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
    };
    for (const auto& pair : kPairs) {
        SCOPED_TRACE(testing::Message() << "L " << pair.first.lightness << " a " << pair.first.a << " b "
                                        << pair.first.b << " against L " << pair.second.lightness << " a "
                                        << pair.second.a << " b " << pair.second.b);
        EXPECT_NEAR(ciede2000(pair.first, pair.second), pair.expected, 5e-5);
    }
}

// Each row of the simulations sums to 1, so a neutral grey looks the same in every vision; a
// transposed or mistyped matrix tints it.
TEST(TileColourVision, SimulationsKeepGreysGrey)
{
    for (const Vision& vision : kVisions)
        for (const double grey : {0.0, 0.2, 0.5, 0.8, 1.0}) {
            SCOPED_TRACE(testing::Message() << vision.name << ", grey " << grey);
            const Vec3 seen = simulate({grey, grey, grey}, vision);
            for (const double channel : seen) EXPECT_NEAR(channel, grey, 2e-4);
        }
}

// Prints the closest pair of every set under each vision, and requires the Symbols set to keep
// every pair of its tiles apart by kMinimumDistance in all four.
TEST(TileColourVision, SymbolsTilesStayApartForColourBlindPlayers)
{
    std::printf("closest pair of piece tiles (CIEDE2000 of the 1x mean colours):\n%-18s", "tile set");
    for (const Vision& vision : kVisions) std::printf(" %-16s", vision.name);
    std::printf("\n");
    for (const TileSet& set : kTileSets) {
        const std::array<Vec3, 8> means = tileMeans(set.bitmapId);
        std::array<ClosestPair, kVisions.size()> closest{};
        std::printf("%-18.*s", int(set.menuText.size()), set.menuText.data());
        for (size_t v = 0; v < kVisions.size(); ++v) {
            closest[v] = closestPair(means, kVisions[v]);
            const std::string cell = QStringLiteral("%1 (%2,%3)")
                                         .arg(closest[v].distance, 0, 'f', 1)
                                         .arg(closest[v].first)
                                         .arg(closest[v].second)
                                         .toStdString();
            std::printf(" %-16s", cell.c_str());
        }
        std::printf("\n");
        if (set.bitmapId != kSymbols) continue;
        for (size_t v = 0; v < kVisions.size(); ++v)
            EXPECT_GE(closest[v].distance, kMinimumDistance)
                << kVisions[v].name << ": tiles " << closest[v].first << " and " << closest[v].second;
    }
}

}  // namespace
