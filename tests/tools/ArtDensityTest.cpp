// The double-density copies of the pictures (<id>@2x.png): each must be the same design as the
// designed picture, drawn again at twice the size rather than blown up from it.
#include <QDir>
#include <QImage>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "catalogue/Looks.h"

using namespace klotzfall::game;

namespace {

struct Pair {
    QString id;
    QImage designed;
    QImage doubled;
};

// The folders of pictures: the English ones and each language's pictures with words.
QStringList pictureFolders()
{
    QStringList folders = {QStringLiteral(":/bitmaps/")};
    for (const QString& language : QString::fromLatin1(KLOTZFALL_LANGUAGES_TEXT).split(u',', Qt::SkipEmptyParts))
        folders.append(QStringLiteral(":/bitmaps/%1/").arg(language));
    return folders;
}

std::vector<Pair> loadPairs()
{
    std::vector<Pair> pairs;
    for (const QString& folder : pictureFolders()) {
        const QStringList files = QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
        for (const QString& file : files) {
            if (file.contains(QLatin1Char('@'))) continue;
            const QString id = folder.mid(QStringLiteral(":/bitmaps/").size()) + QString(file).remove(".png");
            pairs.push_back({id, QImage(QStringLiteral(":/bitmaps/%1.png").arg(id)),
                             QImage(QStringLiteral(":/bitmaps/%1@2x.png").arg(id))});
        }
    }
    return pairs;
}

const std::vector<Pair>& pairs()
{
    static const std::vector<Pair> pairs = loadPairs();
    return pairs;
}

// Each designed pixel is the plain mean of the 2 x 2 pixels that cover it.
QImage boxDownscale(const QImage& doubled)
{
    const QImage in = doubled.convertToFormat(QImage::Format_RGB32);
    QImage out(in.width() / 2, in.height() / 2, QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (const QRgb p : {in.pixel(2 * x, 2 * y), in.pixel(2 * x + 1, 2 * y), in.pixel(2 * x, 2 * y + 1),
                                 in.pixel(2 * x + 1, 2 * y + 1)}) {
                r += qRed(p);
                g += qGreen(p);
                b += qBlue(p);
            }
            out.setPixel(x, y, qRgb((r + 2) / 4, (g + 2) / 4, (b + 2) / 4));
        }
    return out;
}

QImage nearestUpscale(const QImage& designed)
{
    const QImage in = designed.convertToFormat(QImage::Format_RGB32);
    QImage out(in.width() * 2, in.height() * 2, QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) out.setPixel(x, y, in.pixel(x / 2, y / 2));
    return out;
}

struct Difference {
    double meanPerChannel = 0;  // mean absolute difference over all pixels and channels
    double fractionBeyond = 0;  // pixels whose largest channel difference exceeds the bound
};

Difference compare(const QImage& a, const QImage& b, int bound)
{
    const QImage p = a.convertToFormat(QImage::Format_RGB32);
    const QImage q = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    long beyond = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            const QRgb u = p.pixel(x, y);
            const QRgb v = q.pixel(x, y);
            const int dr = std::abs(qRed(u) - qRed(v));
            const int dg = std::abs(qGreen(u) - qGreen(v));
            const int db = std::abs(qBlue(u) - qBlue(v));
            sum += dr + dg + db;
            beyond += std::max({dr, dg, db}) > bound;
        }
    const double pixels = double(p.width()) * p.height();
    return {sum / (3 * pixels), double(beyond) / pixels};
}

// Fraction of 2 x 2 blocks whose pixels differ by more than bound in some channel. A
// nearest-neighbour upscale has none: every block is one designed pixel repeated.
double blocksWithDetail(const QImage& doubled, int bound)
{
    const QImage in = doubled.convertToFormat(QImage::Format_RGB32);
    long count = 0;
    for (int y = 0; y + 1 < in.height(); y += 2)
        for (int x = 0; x + 1 < in.width(); x += 2) {
            const QRgb q[4] = {in.pixel(x, y), in.pixel(x + 1, y), in.pixel(x, y + 1), in.pixel(x + 1, y + 1)};
            int spread = 0;
            for (const int shift : {16, 8, 0}) {
                int lo = 255, hi = 0;
                for (const QRgb p : q) {
                    lo = std::min(lo, int(p >> shift) & 0xff);
                    hi = std::max(hi, int(p >> shift) & 0xff);
                }
                spread = std::max(spread, hi - lo);
            }
            count += spread > bound;
        }
    return double(count) / (double(in.width() / 2) * (in.height() / 2));
}

struct SharpSteps {
    long all = 0;     // neighbours, across or down, whose lightness differs by more than 96
    long inside = 0;  // of those, the pairs inside one 2 x 2 block rather than between blocks
};

// A blown-up picture has no sharp step inside a block; a blurred one has few sharp steps at all.
// Text set at the doubled size has twice the steps of the designed size, wherever the outline
// falls, so many of them inside blocks.
SharpSteps countSharpSteps(const QImage& image)
{
    const QImage in = image.convertToFormat(QImage::Format_RGB32);
    const auto lum = [&in](int x, int y) { return qGray(in.pixel(x, y)); };
    SharpSteps steps;
    for (int y = 0; y < in.height(); ++y)
        for (int x = 0; x < in.width(); ++x) {
            if (x + 1 < in.width() && std::abs(lum(x, y) - lum(x + 1, y)) > 96) {
                ++steps.all;
                steps.inside += x % 2 == 0;
            }
            if (y + 1 < in.height() && std::abs(lum(x, y) - lum(x, y + 1)) > 96) {
                ++steps.all;
                steps.inside += y % 2 == 0;
            }
        }
    return steps;
}

// How far the designed picture is from itself moved by one pixel, the smaller of across and down:
// the scale on which to judge whether a finer copy still lines up with it.
double onePixelMisregistration(const QImage& designed)
{
    const QImage in = designed.convertToFormat(QImage::Format_RGB32);
    const QImage across = in.copy(1, 0, in.width(), in.height());
    const QImage down = in.copy(0, 1, in.width(), in.height());
    // copy() pads with black beyond the picture; compare only the overlap.
    const QRect overlap(0, 0, in.width() - 1, in.height() - 1);
    return std::min(compare(across.copy(overlap), in.copy(overlap), 255).meanPerChannel,
                    compare(down.copy(overlap), in.copy(overlap), 255).meanPerChannel);
}

// Whether id ("fr/158") is a language's copy of a theme's NEXT caption.
bool isTranslatedNextCaption(const QString& id)
{
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    if (slash < 0) return false;
    const int number = id.mid(slash + 1).toInt();
    return std::ranges::any_of(kThemes, [number](const Theme& theme) { return theme.bitmaps.nextLabel == number; });
}

// The pictures of every theme that bear words or digits: NEW, PAUSE, Best result:, Get more games!,
// the digits, NEXT and PAUSED; each language's copies of those with words after the English ones.
std::vector<QString> wordPictures()
{
    std::vector<QString> ids;
    for (const QString& folder : pictureFolders()) {
        const QString prefix = folder.mid(QStringLiteral(":/bitmaps/").size());
        for (const Theme& theme : kThemes)
            for (const auto picture :
                 {&ThemeBitmaps::newGame, &ThemeBitmaps::pause, &ThemeBitmaps::bestLabel, &ThemeBitmaps::banner,
                  &ThemeBitmaps::digits, &ThemeBitmaps::nextLabel, &ThemeBitmaps::pauseOverlay}) {
                // The digits have no words, so every language shows the English strip.
                if (!prefix.isEmpty() && picture == &ThemeBitmaps::digits) continue;
                ids.push_back(prefix + QString::number(theme.bitmaps.*picture));
            }
    }
    return ids;
}

TEST(DoubleDensityArt, EveryPictureHasAnOpaqueCopyOfExactlyTwiceItsSize)
{
    ASSERT_FALSE(pairs().empty()) << "no pictures compiled in";
    for (const Pair& pair : pairs()) {
        SCOPED_TRACE(pair.id.toStdString());
        ASSERT_FALSE(pair.designed.isNull());
        ASSERT_FALSE(pair.doubled.isNull()) << "missing or unreadable @2x copy";
        EXPECT_EQ(pair.doubled.size(), pair.designed.size() * 2);
        EXPECT_FALSE(pair.doubled.hasAlphaChannel()) << "the game copies pictures opaquely";
    }
}

// Thresholds from measuring the generated set. Shrunk back, pictures without words differ from
// the designed ones by at most 3.4 levels a channel, with at most 0.8% of pixels off by more than
// 64 (Child's pictures, whose wobbly outlines land a little differently). Words and digits differ
// most, up to 8.7 levels and 6.2% of pixels, because the designed size snaps the glyphs' stems
// and advances to whole pixels and the double size snaps them to its own; even so the difference
// is at most 0.67 of what moving the design by one pixel costs. A language's NEXT caption set
// smaller than the English one (15 or 16 px for eight or nine letters) drifts most, up to 0.81 of
// a one-pixel move (French): each whole-pixel advance rounds differently at the two sizes and the
// word is centred on its ends, so the letters in its middle land up to a pixel apart. The bounds
// leave a little headroom above those figures, so a copy that drifts in colour or layout fails.
TEST(DoubleDensityArt, ShrunkBackItLooksLikeTheDesignedPicture)
{
    for (const Pair& pair : pairs()) {
        SCOPED_TRACE(pair.id.toStdString());
        ASSERT_EQ(pair.doubled.size(), pair.designed.size() * 2);
        const Difference d = compare(boxDownscale(pair.doubled), pair.designed, 64);
        EXPECT_LE(d.meanPerChannel, 10.0);
        EXPECT_LE(d.fractionBeyond, 0.075);
        const double drift = isTranslatedNextCaption(pair.id) ? 0.85 : 0.75;
        EXPECT_LE(d.meanPerChannel, drift * onePixelMisregistration(pair.designed));
    }
}

// Measured: every copy differs from the blown-up designed picture by 0.11 levels a channel or
// more, and has detail inside at least 0.07% of its 2 x 2 blocks (the soft Klotzfall background;
// tiles and panels have 1.4% to 72%). A blown-up picture scores exactly zero on both.
TEST(DoubleDensityArt, ItIsDrawnAgainNotBlownUp)
{
    for (const Pair& pair : pairs()) {
        SCOPED_TRACE(pair.id.toStdString());
        ASSERT_EQ(pair.doubled.size(), pair.designed.size() * 2);
        const QImage blownUp = nearestUpscale(pair.designed);
        EXPECT_NE(pair.doubled.convertToFormat(QImage::Format_RGB32), blownUp);
        EXPECT_GE(compare(pair.doubled, blownUp, 255).meanPerChannel, 0.08);
        EXPECT_GE(blocksWithDetail(pair.doubled, 2), 0.0005);
    }
}

// Measured on the 21 word pictures: the double size has 1.9 to 2.3 times the sharp steps of the
// designed size, and 11% to 54% of them lie inside blocks (least where whole-pixel frames and
// bars share the picture with the words).
TEST(DoubleDensityArt, WordsAndDigitsAreSetAtTheDoubleSize)
{
    for (const QString& id : wordPictures()) {
        SCOPED_TRACE(id.toStdString());
        const QImage designed(QStringLiteral(":/bitmaps/%1.png").arg(id));
        const QImage doubled(QStringLiteral(":/bitmaps/%1@2x.png").arg(id));
        ASSERT_FALSE(designed.isNull());
        ASSERT_FALSE(doubled.isNull());
        const SharpSteps fine = countSharpSteps(doubled);
        const SharpSteps coarse = countSharpSteps(designed);
        ASSERT_GT(coarse.all, 0) << "a picture with words has sharp edges";
        EXPECT_GE(double(fine.all) / double(coarse.all), 1.6) << "edges as sharp as at the designed size";
        EXPECT_GE(double(fine.inside) / double(fine.all), 0.08) << "edges between the designed pixels";
        EXPECT_EQ(countSharpSteps(nearestUpscale(designed)).inside, 0) << "the measure tells a blown-up picture apart";
    }
}

}  // namespace
