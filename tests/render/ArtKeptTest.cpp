// What the art cache keeps decoded while the game draws: each picture in force once, at the size
// the ratio draws from, the background only until its backdrop is made, the panel's own pictures
// only until the panel is composed, and nothing of a ratio or a choice that is no longer in use. Observed through the cache's debug line for each decode, with
// the real pictures, and through the drawings, which must equal those of a fresh cache.
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/Choices.h"
#include "game/Pieces.h"
#include "game/Playfield.h"
#include "render/BoardRenderer.h"
#include "render/DeviceScale.h"
#include "render/SidePanelRenderer.h"
#include "tests/settings/CapturedWarnings.h"

using namespace klotzfall::game;
using namespace klotzfall::render;

namespace {

const QString kDecodedLine = QStringLiteral("render: decoded picture ");

// The decodes since the last call, as "<id> at 1x" or "<id> at 2x", sorted.
class Decodes {
public:
    std::vector<std::string> take()
    {
        std::vector<std::string> taken;
        for (const QString& m : CapturedWarnings::messages())
            if (m.startsWith(kDecodedLine)) taken.push_back(m.mid(kDecodedLine.size()).toStdString());
        CapturedWarnings::messages().clear();
        std::ranges::sort(taken);
        return taken;
    }

private:
    CapturedWarnings log_{QStringLiteral("klotzfall.debug=true")};
};

// What decoding each of ids once at the size ratio draws from logs.
std::vector<std::string> decodesOf(std::vector<int> ids, qreal ratio)
{
    std::vector<std::string> lines;
    for (const int id : ids) lines.push_back(std::to_string(id) + (ratio == 1.0 ? " at 1x" : " at 2x"));
    std::ranges::sort(lines);
    return lines;
}

std::vector<int> inForce(const GameState& s)
{
    return picturesInForce(s.tilesetId, s.backgroundId, s.themeId, s.paused);
}

// ids and the pictures every whole compose of the panel decodes again, since it lets them go.
std::vector<int> withPanelOnly(std::vector<int> ids, const GameState& s)
{
    for (const ArtRole role : kPanelOnlyRoles) ids.push_back(themeArt(s.themeId, role));
    std::ranges::sort(ids);
    const auto [first, last] = std::ranges::unique(ids);
    ids.erase(first, last);
    return ids;
}

// The view at one ratio: its buffer and window image, drawn as the view draws them.
struct View {
    explicit View(qreal ratio) : offscreen(ratio), window(makeWindowImage(Qt::black, ratio)) {}

    // A whole draw, as after a choice: the cache lets the old choice's pictures go first.
    void drawAll(const GameState& state, ArtCache& art)
    {
        art.keepOnly(inForce(state));
        drawBoard(state, offscreen, window, art);
        drawSidePanel(state, 1234, offscreen, window, art);
        QPainter painter(&window);
        drawNextPreview(state, painter, kPanelX + kPanelNextPreviewX, kPanelNextPreviewY, art);
        drawNumber(state, painter, 56, kPanelX + kScoreAt.x(), kScoreAt.y(), art);
    }

    // Ticks of a falling piece: only the board is drawn.
    void fall(GameState& state, ArtCache& art, int ticks)
    {
        for (int i = 0; i < ticks; ++i) {
            state.pieceY += 5;
            drawBoard(state, offscreen, window, art);
        }
    }

    OffscreenBuffer offscreen;
    QImage window;
};

GameState startedGame()
{
    GameState state;
    resetPlayfield(state);
    writeOrientation(state.current, kSpawnOrientations[2], 2);
    writeOrientation(state.next, kSpawnOrientations[5], 5);
    state.pieceX = 5 * kCellSize;
    state.board[playfieldIndex(4, kRows - 2)] = 3;
    return state;
}

// What a cache that has drawn nothing else shows for state at ratio.
QImage freshDrawing(const GameState& state, qreal ratio)
{
    ArtCache art;
    View view(ratio);
    view.drawAll(state, art);
    return view.window;
}

// The window is drawn the way the view draws it after the ratio changes: a new buffer and window
// image, the same cache. Each step names the decodes it should cost.
TEST(ArtKept, EachRatioKeepsThePicturesInForceOnlyAtTheSizeItDrawsFrom)
{
    enum class Cost { AllInForce, BackgroundOnly };
    struct Step {
        qreal ratio;
        Cost cost;
        const char* why;
    };
    const Step steps[] = {
        {1.0, Cost::AllInForce, "the first draw"},
        {2.0, Cost::AllInForce, "above ratio 1 the 2x pictures, and no 1x picture is asked for"},
        {1.0, Cost::AllInForce, "the 1x pictures went at ratio 2"},
        {2.0, Cost::AllInForce, "the 2x pictures went at ratio 1"},
        {1.5, Cost::BackgroundOnly, "still drawn from 2x: only the new backdrop needs the background"},
        {3.0, Cost::BackgroundOnly, "likewise"},
        {1.0, Cost::AllInForce, "back at ratio 1"},
    };
    Decodes decodes;
    ArtCache art;
    GameState state = startedGame();
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "ratio " << step.ratio << ": " << step.why);
        View view(step.ratio);
        art.decode(inForce(state), step.ratio);
        view.drawAll(state, art);
        view.fall(state, art, 5);
        view.drawAll(state, art);
        // The step's decode brings back the panel's own pictures, which each whole compose of the
        // panel lets go; the second drawAll decodes them once more.
        const std::vector<int> expected =
            step.cost == Cost::AllInForce ? inForce(state) : std::vector<int>{state.backgroundId};
        std::vector<std::string> lines = decodesOf(withPanelOnly(expected, state), step.ratio);
        const std::vector<std::string> panelAgain = decodesOf(withPanelOnly({}, state), step.ratio);
        lines.insert(lines.end(), panelAgain.begin(), panelAgain.end());
        std::ranges::sort(lines);
        EXPECT_EQ(decodes.take(), lines) << "each once a draw, and none at the other size";
        EXPECT_EQ(view.window, freshDrawing(state, step.ratio)) << "what a fresh cache shows";
        decodes.take();
    }
}

// The theme's pictures in force for s: all but the tile set and the background.
std::vector<int> themeInForce(const GameState& s)
{
    std::vector<int> ids = inForce(s);
    std::erase(ids, s.tilesetId);
    std::erase(ids, s.backgroundId);
    return ids;
}

std::vector<int> nothing(const GameState&) { return {}; }
std::vector<int> background(const GameState& s) { return {s.backgroundId}; }
std::vector<int> tiles(const GameState& s) { return {s.tilesetId}; }
std::vector<int> pausePicture(const GameState& s) { return {themeArt(s.themeId, ArtRole::PauseOverlay)}; }

// Ticks, the pause and the Options commands as a game meets them, at each size the art comes in.
TEST(ArtKept, TheBackgroundGoesOnceItsBackdropIsMadeAndAnOldChoiceGoesWhenItChanges)
{
    struct Step {
        const char* what;
        void (*change)(GameState&);
        // The pictures the step's draws and ticks decode, from the state after it.
        std::vector<int> (*decoded)(const GameState&);
    };
    const Step steps[] = {
        {"the first draw", [](GameState&) {}, inForce},
        {"nothing changed", [](GameState&) {}, nothing},
        {"the grid switched off", [](GameState& s) { s.gridHidden = 1; }, background},
        {"another background", [](GameState& s) { s.backgroundId = kBackgroundChoices.back().value; }, background},
        {"another tile set", [](GameState& s) { s.tilesetId = kTilesetChoices.back().value; }, tiles},
        {"the pause", [](GameState& s) { s.paused = true; }, pausePicture},
        {"the pause ended", [](GameState& s) { s.paused = false; }, nothing},
        {"the pause again: its picture went when it ended", [](GameState& s) { s.paused = true; }, pausePicture},
        {"another theme", [](GameState& s) { s.themeId = kThemeChoices.back().value; }, themeInForce},
        {"the first choices again: theirs went when they changed",
         [](GameState& s) {
             s.themeId = kDefaultThemeId;
             s.tilesetId = kDefaultTilesetId;
             s.backgroundId = kDefaultBackgroundId;
         },
         inForce},
    };
    ASSERT_NE(kBackgroundChoices.back().value, kDefaultBackgroundId);
    ASSERT_NE(kTilesetChoices.back().value, kDefaultTilesetId);
    ASSERT_NE(kThemeChoices.back().value, kDefaultThemeId);

    for (const qreal ratio : {1.0, 2.0}) {
        Decodes decodes;
        ArtCache art;
        View view(ratio);
        GameState state = startedGame();
        art.useRatio(ratio);
        for (const Step& step : steps) {
            SCOPED_TRACE(testing::Message() << "ratio " << ratio << ", " << step.what);
            step.change(state);
            view.drawAll(state, art);
            view.fall(state, art, 3);
            EXPECT_EQ(decodes.take(), decodesOf(withPanelOnly(step.decoded(state), state), ratio));
            EXPECT_EQ(view.window, freshDrawing(state, ratio)) << "what a fresh cache shows";
            decodes.take();
        }
    }
}

}  // namespace
