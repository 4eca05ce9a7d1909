// Drawing costs of one tick against the cheapest thing a tick must do: one opaque copy of the board.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "game/Landing.h"
#include "game/Pieces.h"
#include "game/Playfield.h"
#include "render/ArtCatalogue.h"
#include "render/BoardRenderer.h"
#include "render/BoardShown.h"
#include "render/ImageCopy.h"
#include "render/SidePanelRenderer.h"

using namespace klotzfall::game;
using namespace klotzfall::render;

namespace {

ArtCache& realArt()
{
    static ArtCache art = [] {
        ArtCache loaded;
        int missing = 0;
        for (const CatalogueEntry& e : artCatalogue()) {
            if (loaded.picture(e.bitmapId) != nullptr) continue;
            // A missing picture would make the drawing look cheaper than it is, so one of the right
            // size stands in for it.
            QImage standIn(artRoleSize(e.role), QImage::Format_RGB32);
            standIn.fill(Qt::darkGray);
            loaded.insert(e.bitmapId, standIn);
            ++missing;
        }
        if (missing > 0)
            std::fprintf(stderr, "note: %d pictures missing from the resources, stand-ins used\n", missing);
        return loaded;
    }();
    return art;
}

GameState fullBoardState()
{
    GameState state;
    resetPlayfield(state);
    for (int c = 1; c < kRightWallColumn; ++c)
        for (int r = 0; r < kFloorRow; ++r) state.board[playfieldIndex(c, r)] = 1 + (c * 7 + r * 3) % kPieceKinds;
    writeOrientation(state.current, kSpawnOrientations[2], 2);
    writeOrientation(state.next, kSpawnOrientations[5], 5);
    state.pieceX = 120;
    state.pieceY = 47;
    return state;
}

// Half the well settled, so a falling piece has room to fall before it lands.
GameState fallingState()
{
    GameState state = fullBoardState();
    for (int c = 1; c < kRightWallColumn; ++c)
        for (int r = 0; r < 12; ++r) state.board[playfieldIndex(c, r)] = kEmptyCell;
    state.pieceY = 0;
    return state;
}

void BM_Floor_CopyBoardImage(benchmark::State& bench)
{
    QImage source(kBoardWidth, kBoardHeight, QImage::Format_RGB32);
    source.fill(Qt::darkCyan);
    QImage dest(kBoardWidth, kBoardHeight, QImage::Format_RGB32);
    for (auto _ : bench) {
        QPainter p(&dest);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, source);
        p.end();
        benchmark::DoNotOptimize(dest.constBits());
    }
}
BENCHMARK(BM_Floor_CopyBoardImage);

// A whole compose, as after a landing or a choice: the buffer is told it has shown nothing.
void BM_TickDrawing_DrawBoard(benchmark::State& bench)
{
    ArtCache& art = realArt();
    const GameState state = fullBoardState();
    OffscreenBuffer offscreen;
    QImage window = makeWindowImage(Qt::black);
    for (auto _ : bench) {
        offscreen.shown.valid = false;
        drawBoard(state, offscreen, window, art);
        benchmark::DoNotOptimize(window.constBits());
    }
}
BENCHMARK(BM_TickDrawing_DrawBoard);

// What the piece's old and new cells cover when it falls by the normal step of 2 pixels.
QRect changedByAStep(const GameState& state)
{
    return pieceCellsRect(state.current, state.pieceX, state.pieceY) |
           pieceCellsRect(state.current, state.pieceX, state.pieceY + kNormalFallStep);
}

// The least a tick's drawing can cost: one plain copy of the rectangle that changed.
void BM_Floor_CopyChangedRect(benchmark::State& bench)
{
    const QRect changed = changedByAStep(fullBoardState());
    QImage source(kBoardWidth, kBoardHeight, QImage::Format_RGB32);
    source.fill(Qt::darkCyan);
    QImage dest = makeWindowImage(Qt::black);
    for (auto _ : bench) {
        copyImageRect(dest, changed.topLeft(), source, changed);
        benchmark::DoNotOptimize(dest.constBits());
    }
}
BENCHMARK(BM_Floor_CopyChangedRect);

// A tick between landings: the piece falls by 2 pixels on a full board and only its cells are drawn.
void BM_TickDrawing_PieceFalls(benchmark::State& bench)
{
    ArtCache& art = realArt();
    GameState state = fullBoardState();
    OffscreenBuffer offscreen;
    QImage window = makeWindowImage(Qt::black);
    drawBoard(state, offscreen, window, art);
    const int top = state.pieceY;
    for (auto _ : bench) {
        state.pieceY = state.pieceY == top ? top + kNormalFallStep : top;
        benchmark::DoNotOptimize(drawBoard(state, offscreen, window, art));
    }
}
BENCHMARK(BM_TickDrawing_PieceFalls);

// The same tick and a whole compose on dense screens, the argument being the ratio in percent: the
// pictures' pieces are made on the first draws, so the loop measures the copies alone.
void BM_TickDrawing_PieceFallsAtRatio(benchmark::State& bench)
{
    const qreal ratio = bench.range(0) / 100.0;
    ArtCache& art = realArt();
    GameState state = fullBoardState();
    OffscreenBuffer offscreen(ratio);
    QImage window = makeWindowImage(Qt::black, ratio);
    drawBoard(state, offscreen, window, art);
    const int top = state.pieceY;
    for (auto _ : bench) {
        state.pieceY = state.pieceY == top ? top + kNormalFallStep : top;
        benchmark::DoNotOptimize(drawBoard(state, offscreen, window, art));
    }
}
BENCHMARK(BM_TickDrawing_PieceFallsAtRatio)->Arg(100)->Arg(150)->Arg(200);

void BM_TickDrawing_DrawBoardAtRatio(benchmark::State& bench)
{
    const qreal ratio = bench.range(0) / 100.0;
    ArtCache& art = realArt();
    const GameState state = fullBoardState();
    OffscreenBuffer offscreen(ratio);
    QImage window = makeWindowImage(Qt::black, ratio);
    for (auto _ : bench) {
        offscreen.shown.valid = false;
        drawBoard(state, offscreen, window, art);
        benchmark::DoNotOptimize(window.constBits());
    }
}
BENCHMARK(BM_TickDrawing_DrawBoardAtRatio)->Arg(100)->Arg(150)->Arg(200);

void BM_OnDraw_BoardAndPanel(benchmark::State& bench)
{
    ArtCache& art = realArt();
    GameState state = fullBoardState();
    state.score = 1234567;
    OffscreenBuffer offscreen;
    QImage window = makeWindowImage(Qt::black);
    for (auto _ : bench) {
        // A paint from the system composes the whole board.
        offscreen.shown.valid = false;
        drawBoard(state, offscreen, window, art);
        drawSidePanel(state, 7654321, offscreen, window, art);
        benchmark::DoNotOptimize(window.constBits());
    }
}
BENCHMARK(BM_OnDraw_BoardAndPanel);

void BM_WholeTick_AdvanceTestDraw(benchmark::State& bench)
{
    ArtCache& art = realArt();
    const GameState start = fallingState();
    GameState state = start;
    OffscreenBuffer offscreen;
    QImage window = makeWindowImage(Qt::black);
    for (auto _ : bench) {
        // Landing is a rare event with its own cost; here a landed piece just starts its fall again.
        if (advancePiece(state) || rests(state)) state.pieceY = start.pieceY;
        drawBoard(state, offscreen, window, art);
        benchmark::DoNotOptimize(window.constBits());
    }
}
BENCHMARK(BM_WholeTick_AdvanceTestDraw);

// The whole tick on the half-settled well with the landing shadow off (0) and on (1): the shadow's
// row is asked of the rules on every draw, and it must not make the tick dearer by much.
void BM_ShadowTick_AdvanceTestDraw(benchmark::State& bench)
{
    ArtCache& art = realArt();
    GameState start = fallingState();
    start.currentKind = 2;
    start.shadowShown = int(bench.range(0));
    GameState state = start;
    OffscreenBuffer offscreen;
    QImage window = makeWindowImage(Qt::black);
    for (auto _ : bench) {
        if (advancePiece(state) || rests(state)) state.pieceY = start.pieceY;
        drawBoard(state, offscreen, window, art);
        benchmark::DoNotOptimize(window.constBits());
    }
}
BENCHMARK(BM_ShadowTick_AdvanceTestDraw)->Arg(0)->Arg(1);

// A move sideways and back on the same well, shadow off (0) and on (1): with it on, the old and
// the new shadow are composed again too.
void BM_ShadowMove_DrawBoard(benchmark::State& bench)
{
    ArtCache& art = realArt();
    GameState state = fallingState();
    state.currentKind = 2;
    state.shadowShown = int(bench.range(0));
    OffscreenBuffer offscreen;
    QImage window = makeWindowImage(Qt::black);
    drawBoard(state, offscreen, window, art);
    const int left = state.pieceX;
    for (auto _ : bench) {
        state.pieceX = state.pieceX == left ? left + kCellSize : left;
        benchmark::DoNotOptimize(drawBoard(state, offscreen, window, art));
    }
}
BENCHMARK(BM_ShadowMove_DrawBoard)->Arg(0)->Arg(1);

// Prints as usual and keeps each benchmark's real time per iteration for the ratios; with
// repetitions the median of them, which a busy machine disturbs least.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // A benchmark with arguments is kept under its name and its arguments (BM_X/1).
            const std::string name =
                run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                seconds_[name].push_back(run.real_accumulated_time / static_cast<double>(run.iterations));
            else if (median)
                medians_[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    double median(const std::string& name) const
    {
        if (const auto reported = medians_.find(name); reported != medians_.end()) return reported->second;
        const auto found = seconds_.find(name);
        if (found == seconds_.end() || found->second.empty()) return 0.0;
        std::vector<double> times = found->second;
        std::sort(times.begin(), times.end());
        const std::size_t n = times.size();
        return n % 2 == 1 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
    }

private:
    std::map<std::string, std::vector<double>> seconds_;
    std::map<std::string, double> medians_;
};

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double floor = reporter.median("BM_Floor_CopyBoardImage");
    if (floor <= 0.0) return 0;
    std::printf("\nfloor (one 300x500 opaque copy): %.2f us\n", floor * 1e6);
    for (const char* name : {"BM_TickDrawing_DrawBoard", "BM_OnDraw_BoardAndPanel", "BM_WholeTick_AdvanceTestDraw"}) {
        const double t = reporter.median(name);
        if (t > 0.0) std::printf("%-30s %8.2f us  = %5.2f x floor\n", name, t * 1e6, t / floor);
    }
    const double rectFloor = reporter.median("BM_Floor_CopyChangedRect");
    const double falls = reporter.median("BM_TickDrawing_PieceFalls");
    if (rectFloor > 0.0 && falls > 0.0) {
        std::printf("floor (one copy of the changed rectangle): %.3f us\n", rectFloor * 1e6);
        std::printf("%-30s %8.3f us  = %5.2f x that floor\n", "BM_TickDrawing_PieceFalls", falls * 1e6,
                    falls / rectFloor);
    }
    for (const char* name : {"BM_ShadowTick_AdvanceTestDraw", "BM_ShadowMove_DrawBoard"}) {
        const double off = reporter.median(std::string(name) + "/0");
        const double on = reporter.median(std::string(name) + "/1");
        if (off > 0.0 && on > 0.0)
            std::printf("%-30s shadow off %8.3f us, on %8.3f us = %5.2f x\n", name, off * 1e6, on * 1e6, on / off);
    }
    return 0;
}
