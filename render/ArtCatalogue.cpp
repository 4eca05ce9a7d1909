/*
 * Maps each bitmap id to the role it plays and serves the decoded pixels on demand. The tables are
 * built and checked at compile time, and folderOf searches them to choose between the English file
 * and a translated one. In ArtCache, piece asks pictureSize for the bounds and then cuts from
 * picture or twice, which prefer an inserted image, then a kept decode, then the resource file.
 * Pieces can point straight into a kept picture's pixels, so whatever drops a picture must drop
 * its pieces first. A null image in the maps records a failure and outlives the clean-ups.
 */
#include "render/ArtCatalogue.h"

#include <QFile>
#include <QImageReader>
#include <QString>

#include <algorithm>
#include <array>
#include <utility>

#include "catalogue/BitmapIds.h"
#include "catalogue/Choices.h"
#include "logging/Logging.h"
#include "render/ResourcePages.h"

namespace klotzfall::render {

using namespace game;

namespace {

// Pairs a member of ThemeBitmaps with its role, so that one loop can read the same picture out of
// whichever theme it is given.
struct ThemeRole {
    int ThemeBitmaps::*picture;
    ArtRole role;
};

// The role of each picture a theme supplies.
constexpr std::array<ThemeRole, kThemePictures.size()> kThemeRoles = {{
    {&ThemeBitmaps::panel, ArtRole::PanelBackground},
    {&ThemeBitmaps::newGame, ArtRole::NewGameButton},
    {&ThemeBitmaps::pause, ArtRole::PauseButton},
    {&ThemeBitmaps::bestLabel, ArtRole::BestLabel},
    {&ThemeBitmaps::banner, ArtRole::Banner},
    {&ThemeBitmaps::digits, ArtRole::DigitStrip},
    {&ThemeBitmaps::nextLabel, ArtRole::NextLabel},
    {&ThemeBitmaps::nextFrame, ArtRole::NextFrame},
    {&ThemeBitmaps::pauseOverlay, ArtRole::PauseOverlay},
}};

// Counting to exactly one catches both a picture left out of kThemeRoles and one listed twice.
static_assert(
    [] {
        for (const auto picture : kThemePictures)
            if (std::ranges::count(kThemeRoles, picture, &ThemeRole::picture) != 1) return false;
        return true;
    }(),
    "every picture of a theme has one role");

// Filled at compile time, where writing past kBitmapCount entries is an error. Too few rows would
// leave entries with id 0, which the two checks below turn into a failed build.
constexpr std::array<CatalogueEntry, kBitmapCount> kCatalogue = [] {
    std::array<CatalogueEntry, kBitmapCount> all{};
    std::size_t n = 0;
    for (const TileSet& set : kTileSets) all[n++] = {set.bitmapId, ArtRole::TileStrip};
    for (const Background& background : kBackgrounds) all[n++] = {background.bitmapId, ArtRole::BoardBackground};
    for (const Theme& theme : kThemes)
        for (const ThemeRole& r : kThemeRoles) all[n++] = {theme.bitmaps.*r.picture, r.role};
    // folderOf finds ids here by binary search, which needs this order.
    std::ranges::sort(all, {}, &CatalogueEntry::bitmapId);
    return all;
}();

// Compares position by position, so kBitmapIds has to be in ascending order too.
static_assert(std::ranges::equal(kCatalogue, kBitmapIds, {}, &CatalogueEntry::bitmapId),
              "the catalogue holds every picture once");
static_assert(std::ranges::none_of(kBitmapIds, [](int id) { return id == kNoBitmap; }),
              "a picture has the id that means no picture");

// A themeId that names no theme shows the theme an unknown stored FontColor reads as.
constexpr const Theme& kThemeOfUnknownId =
    *std::ranges::find(kThemes, *kThemeGroup.otherStoredValue, &Theme::commandId);

const ThemeBitmaps& themeFor(int themeId)
{
    const auto found = std::ranges::find(kThemes, themeId, &Theme::commandId);
    return found == kThemes.end() ? kThemeOfUnknownId.bitmaps : found->bitmaps;
}

}  // namespace

// The sizes follow the grid: a board background is 15 x 25 cells of 20, hence 300 x 500, and a
// digit strip is ten digits of 25, hence 250 x 25.
QSize artRoleSize(ArtRole role)
{
    switch (role) {
    case ArtRole::TileStrip: return {200, 20};
    case ArtRole::BoardBackground: return {300, 500};
    case ArtRole::PanelBackground: return {200, 500};
    case ArtRole::NewGameButton: return {150, 50};
    case ArtRole::PauseButton: return {150, 50};
    case ArtRole::BestLabel: return {150, 40};
    case ArtRole::Banner: return {200, 200};
    case ArtRole::DigitStrip: return {250, 25};
    case ArtRole::NextLabel: return {100, 60};
    case ArtRole::NextFrame: return {90, 70};
    case ArtRole::PauseOverlay: return {300, 300};
    }
    return {};
}

// A role answered true here makes folderOf look for a translated file, and a warning follows when
// there is none.
bool artRoleHasWords(ArtRole role)
{
    switch (role) {
    case ArtRole::NewGameButton:
    case ArtRole::PauseButton:
    case ArtRole::BestLabel:
    case ArtRole::Banner:
    case ArtRole::NextLabel:
    case ArtRole::PauseOverlay: return true;
    case ArtRole::TileStrip:
    case ArtRole::BoardBackground:
    case ArtRole::PanelBackground:
    case ArtRole::DigitStrip:
    case ArtRole::NextFrame: return false;
    }
    return false;
}

int themeArt(int themeId, ArtRole role)
{
    const ThemeBitmaps& theme = themeFor(themeId);
    // The two roles that belong to no theme are not in kThemeRoles, so the search ends without a
    // match and gives kNoBitmap.
    const auto found = std::ranges::find(kThemeRoles, role, &ThemeRole::role);
    return found == kThemeRoles.end() ? kNoBitmap : theme.*found->picture;
}

// Gives ten ids, or eleven while paused. The two ids passed in go first, as they are and
// unchecked.
std::vector<int> picturesInForce(int tilesetId, int backgroundId, int themeId, bool paused)
{
    std::vector<int> ids{tilesetId, backgroundId};
    for (const ThemeRole& r : kThemeRoles)
        if (paused || r.role != ArtRole::PauseOverlay) ids.push_back(themeArt(themeId, r.role));
    return ids;
}

std::span<const CatalogueEntry> artCatalogue() { return kCatalogue; }

ArtCache::ArtCache(QString language) : language_(std::move(language)) {}

QString ArtCache::folderOf(int bitmapId, bool* missing) const
{
    const QString english = QStringLiteral(":/bitmaps/");
    // Cleared before the early returns, so it ends up true only when a translated copy was due and
    // not found.
    if (missing != nullptr) *missing = false;
    if (language_.isEmpty() || language_ == QLatin1String("en")) return english;
    const auto catalogue = artCatalogue();
    // lower_bound stops at the first id not below the one asked for, so an id between two entries
    // lands on its neighbour; the comparison that follows rejects it.
    const auto entry = std::ranges::lower_bound(catalogue, bitmapId, {}, &CatalogueEntry::bitmapId);
    if (entry == catalogue.end() || entry->bitmapId != bitmapId || !artRoleHasWords(entry->role)) return english;
    const QString own = QStringLiteral(":/bitmaps/%1/").arg(language_);
    // Only the 1x file is tested. Its folder then serves the 2x file as well, so both sizes show
    // the same language.
    if (QFile::exists(QStringLiteral("%1%2.png").arg(own).arg(bitmapId))) return own;
    if (missing != nullptr) *missing = true;
    return english;
}

namespace {

// A piece that is a rectangle of a kept picture at its own size reads that picture's pixels in
// place: a copy would keep the pixels twice (a whole background at 2x is 2.4 MB). Read-only, and
// dropped before the picture is.
QImage viewOf(const QImage& picture, const QRect& rect)
{
    // Steps down whole rows, then across by bytes per pixel: tile 3 of a 32-bit strip starts at x
    // 60, which is 240 bytes in.
    const uchar* first = picture.constScanLine(rect.y()) + rect.x() * (picture.depth() / 8);
    // The stride stays that of the whole picture, so each row of the view skips the pixels outside
    // rect.
    return QImage(first, rect.width(), rect.height(), picture.bytesPerLine(), picture.format());
}

QImage doubled(const QImage& picture)
{
    // The fast transformation repeats each pixel as a 2 x 2 block and blends no new colours in.
    return picture.scaled(picture.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Every ratio but 1 draws from the 2x pictures: pieces at any other size are scaled from them.
bool drawsFromTwice(qreal ratio) { return ratio != 1.0; }

// Each insert anywhere takes the next number, so two inserts never look alike.
std::uint32_t nextStamp()
{
    // Shared by all caches and counted from 1, which leaves 0 for pictures that were never
    // inserted.
    static std::uint32_t last = 0;
    return ++last;
}

}  // namespace

QImage ArtCache::load(int bitmapId) const
{
    QImage loaded;
    if (bitmapId == kNoBitmap) return loaded;
    bool missing = false;
    const QString folder = folderOf(bitmapId, &missing);
    if (missing)
        qCWarning(logging::lcKlotzfall) << "render: no picture" << bitmapId << "in language" << language_
                                        << "- the English one is shown";
    if (!loaded.load(QStringLiteral("%1%2.png").arg(folder).arg(bitmapId)))
        qCWarning(logging::lcKlotzfall) << "render: no picture" << bitmapId << "- it is left out of the drawing";
    else
        qCDebug(logging::lcKlotzfall) << "render: decoded picture" << bitmapId << "at 1x";
    releasePicturePages();
    // A failed load passes through as a null image, which the callers store as the remembered
    // failure.
    return loaded.convertToFormat(QImage::Format_RGB32);
}

const QImage* ArtCache::picture(int bitmapId)
{
    // An inserted image hides the file, even when it is null: the id then counts as missing and
    // nothing is read.
    if (const auto in = inserted_.find(bitmapId); in != inserted_.end())
        return in->second.isNull() ? nullptr : &in->second;
    auto found = pictures_.find(bitmapId);
    // Adding entries to an unordered_map does not move the existing ones, so pointers handed out
    // earlier survive this.
    if (found == pictures_.end()) found = pictures_.emplace(bitmapId, load(bitmapId)).first;
    return found->second.isNull() ? nullptr : &found->second;
}

const QImage* ArtCache::twice(int bitmapId)
{
    auto found = twice_.find(bitmapId);
    if (found != twice_.end()) return found->second.isNull() ? nullptr : &found->second;
    QImage made;
    if (const auto in = inserted_.find(bitmapId); in != inserted_.end()) {
        if (!in->second.isNull()) made = doubled(in->second);
    } else {
        // The 1x picture's size comes from what is kept of it, or else from its file's header: the
        // 2x picture is checked against it without decoding the 1x picture.
        const auto kept = pictures_.find(bitmapId);
        QImage one = kept != pictures_.end() ? kept->second : QImage();
        // A remembered failure gives an empty size here, so the 2x file is not tried either.
        QSize base = one.size();
        bool missing = false;
        const QString folder = folderOf(bitmapId, &missing);
        if (kept == pictures_.end() && bitmapId != kNoBitmap) {
            base = QImageReader(QStringLiteral("%1%2.png").arg(folder).arg(bitmapId)).size();
            // When the header cannot be read, load makes the full attempt and leaves the warnings;
            // the other branch has to warn about the language itself because load has not run.
            if (!base.isValid()) {
                one = load(bitmapId);
                base = one.size();
            } else if (missing) {
                qCWarning(logging::lcKlotzfall)
                    << "render: no picture" << bitmapId << "in language" << language_ << "- the English one is shown";
            }
        }
        if (!base.isEmpty()) {
            made.load(QStringLiteral("%1%2@2x.png").arg(folder).arg(bitmapId));
            // A 2x picture that does not fit its 1x picture would put the art out of place.
            if (made.size() != base * 2) {
                if (one.isNull()) one = load(bitmapId);
                made = one.isNull() ? QImage() : doubled(one);
            } else {
                qCDebug(logging::lcKlotzfall) << "render: decoded picture" << bitmapId << "at 2x";
            }
            releasePicturePages();
        }
    }
    // Stored even when null, so a missing picture costs one attempt.
    found = twice_.emplace(bitmapId, made.convertToFormat(QImage::Format_RGB32)).first;
    return found->second.isNull() ? nullptr : &found->second;
}

QSize ArtCache::pictureSize(int bitmapId)
{
    // Whatever is already kept tells, so that asking decodes nothing the drawing does not use.
    if (const auto in = inserted_.find(bitmapId); in != inserted_.end()) return in->second.size();
    // Halving is exact, since twice keeps nothing but pictures of double size: 600 x 1000 gives
    // 300 x 500.
    if (const auto big = twice_.find(bitmapId); big != twice_.end()) return big->second.size() / 2;
    if (const auto one = pictures_.find(bitmapId); one != pictures_.end()) return one->second.size();
    const QImage* shown = drawsFromTwice(ratio_) ? twice(bitmapId) : picture(bitmapId);
    if (shown == nullptr) return {};
    return drawsFromTwice(ratio_) ? shown->size() / 2 : shown->size();
}

qint64 ArtCache::pictureKey(int bitmapId) const
{
    const auto stamp = stamps_.find(bitmapId);
    const quint64 count = stamp == stamps_.end() ? 0 : stamp->second;
    // The stamp fills the upper 32 bits and the id the lower: id 5 read from its file gives 5, and
    // with stamp 1 it gives 4294967301. Dropping a decode leaves the key alone, so a backdrop made
    // from it still counts as current.
    return static_cast<qint64>((count << 32) | static_cast<quint32>(bitmapId));
}

const QImage* ArtCache::piece(int bitmapId, const QRect& source, QSize deviceSize)
{
    const std::array<int, 7> key{bitmapId,        source.x(),         source.y(),         source.width(),
                                 source.height(), deviceSize.width(), deviceSize.height()};
    auto found = pieces_.find(key);
    if (found != pieces_.end()) return &found->second;
    const QSize size = pictureSize(bitmapId);
    // Keeps viewOf inside the picture's memory. Failures are not stored in pieces_, so a later
    // call checks again.
    if (size.isEmpty() || !QRect(QPoint(0, 0), size).contains(source) || deviceSize.isEmpty()) return nullptr;
    QImage made;
    if (deviceSize == source.size()) {
        const QImage* base = picture(bitmapId);
        if (base == nullptr) return nullptr;
        made = viewOf(*base, source);
    } else {
        const QImage* big = twice(bitmapId);
        if (big == nullptr) return nullptr;
        // Tile 3 at 40 x 40 is a view of the 2x strip at x 120. At 30 x 30 that 40 x 40 area is
        // copied out first, so that smoothing cannot mix in the neighbouring tiles.
        if (deviceSize == source.size() * 2)
            made = viewOf(*big, QRect(source.topLeft() * 2, deviceSize));
        else
            made = big->copy(QRect(source.topLeft() * 2, source.size() * 2))
                       .scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_RGB32);
    }
    return &pieces_.emplace(key, std::move(made)).first->second;
}

void ArtCache::useRatio(qreal ratio)
{
    if (ratio == ratio_) return;
    // Has to be read before ratio_ is overwritten.
    const bool wasTwice = drawsFromTwice(ratio_);
    ratio_ = ratio;
    // Pieces are made for one ratio's device sizes, and some read the pictures below in place.
    pieces_.clear();
    // Going from 1.5 to 2 keeps the 2x pictures and loses just the pieces.
    if (wasTwice == drawsFromTwice(ratio)) return;
    // The remembered failures stay: a picture that could not be read is not tried again.
    std::erase_if(wasTwice ? twice_ : pictures_, [](const auto& entry) { return !entry.second.isNull(); });
}

void ArtCache::dropPieces(int bitmapId)
{
    std::erase_if(pieces_, [bitmapId](const auto& entry) { return entry.first[0] == bitmapId; });
}

void ArtCache::keepOnly(std::span<const int> bitmapIds)
{
    // Null entries are spared, so a picture that failed is not tried again after a change of
    // choices.
    const auto unused = [bitmapIds](const auto& entry) {
        return !entry.second.isNull() && std::ranges::find(bitmapIds, entry.first) == bitmapIds.end();
    };
    // Pieces go before the pictures whose pixels they may read.
    std::erase_if(pieces_, [bitmapIds](const auto& entry) {
        return std::ranges::find(bitmapIds, entry.first[0]) == bitmapIds.end();
    });
    std::erase_if(pictures_, unused);
    std::erase_if(twice_, unused);
}

void ArtCache::release(int bitmapId)
{
    dropPieces(bitmapId);
    if (const auto one = pictures_.find(bitmapId); one != pictures_.end() && !one->second.isNull())
        pictures_.erase(one);
    if (const auto big = twice_.find(bitmapId); big != twice_.end() && !big->second.isNull()) twice_.erase(big);
}

void ArtCache::decode(std::span<const int> bitmapIds, qreal ratio)
{
    // Comes first, because a change of ratio drops pictures that the loop would otherwise have
    // just decoded.
    useRatio(ratio);
    for (const int id : bitmapIds) {
        if (drawsFromTwice(ratio))
            twice(id);
        else
            picture(id);
    }
}

void ArtCache::insert(int bitmapId, QImage image)
{
    // The pieces may read the pictures' pixels in place, so they go first.
    dropPieces(bitmapId);
    // Remembered failures are erased here as well, so an id that could not be read shows the new
    // image.
    twice_.erase(bitmapId);
    pictures_.erase(bitmapId);
    inserted_.insert_or_assign(bitmapId, image.convertToFormat(QImage::Format_RGB32));
    // The new stamp changes pictureKey, which makes the board renderer rebuild its backdrop and
    // shadow colours.
    stamps_.insert_or_assign(bitmapId, nextStamp());
}

}  // namespace klotzfall::render
