#include "game/Rotation.h"

#include <array>
#include <span>

#include "game/Pieces.h"
#include "game/Playfield.h"

namespace klotzfall::game {

namespace {

enum class CellTest { Empty, Block, Always };

// One row of a kind's rotation table: when `cell` passes `test`, the piece takes `orientation`.
struct RotationRule {
    CellTest test;
    int cell;
    PieceCells orientation;
};

constexpr std::array<RotationRule, 2> kKind0 = {{
    {CellTest::Empty, 0, {{0, 5, 10, 15, -1}}},
    {CellTest::Always, -1, {{5, 6, 7, 8, -1}}},
}};
// From the spawn cells 1, 5, 6, 11, cell 7 is the first tested one found empty, giving 5, 6, 7,
// 11. Further turns give 1, 6, 7, 11, then 1, 5, 6, 7, then the spawn cells again.
constexpr std::array<RotationRule, 4> kKind2 = {{
    {CellTest::Empty, 11, {{1, 5, 6, 11, -1}}},
    {CellTest::Empty, 5, {{1, 5, 6, 7, -1}}},
    {CellTest::Empty, 7, {{5, 6, 7, 11, -1}}},
    {CellTest::Always, -1, {{1, 6, 7, 11, -1}}},
}};
constexpr std::array<RotationRule, 2> kKind3 = {{
    {CellTest::Block, 0, {{1, 2, 5, 6, -1}}},
    {CellTest::Always, -1, {{0, 5, 6, 11, -1}}},
}};
constexpr std::array<RotationRule, 2> kKind4 = {{
    {CellTest::Block, 0, {{1, 5, 6, 10, -1}}},
    {CellTest::Always, -1, {{0, 1, 6, 7, -1}}},
}};
constexpr std::array<RotationRule, 4> kKind6 = {{
    {CellTest::Block, 10, {{2, 5, 6, 7, -1}}},
    {CellTest::Block, 7, {{0, 1, 6, 11, -1}}},
    {CellTest::Block, 2, {{0, 5, 10, 11, -1}}},
    {CellTest::Always, -1, {{0, 1, 2, 5, -1}}},
}};
// Order matters: orientation 1, 6, 10, 11 fills both 10 and 11, so the test of 11 must come before
// the test of 10 or the cycle would skip a step.
constexpr std::array<RotationRule, 4> kKind7 = {{
    {CellTest::Block, 2, {{0, 1, 5, 10, -1}}},
    {CellTest::Block, 11, {{0, 1, 2, 7, -1}}},
    {CellTest::Block, 10, {{0, 5, 6, 7, -1}}},
    {CellTest::Always, -1, {{1, 6, 10, 11, -1}}},
}};

std::span<const RotationRule> rulesFor(int kind)
{
    switch (kind) {
    case 0: return kKind0;
    case 2: return kKind2;
    case 3: return kKind3;
    case 4: return kKind4;
    case 6: return kKind6;
    case 7: return kKind7;
    default: return {};  // the square, the cross and no piece do not turn
    }
}

bool holds(const RotationRule& rule, const PieceMatrix& current)
{
    switch (rule.test) {
    case CellTest::Empty: return current[rule.cell] == kEmptyCell;
    case CellTest::Block: return current[rule.cell] >= 1;
    // Answered without reading the matrix, because these rules carry cell -1, which is no valid
    // index.
    case CellTest::Always: return true;
    }
    return false;
}

// The orientation rotatePiece gives a piece of these cells, by the first rule that holds.
PieceMatrix turned(const PieceMatrix& cells, int kind)
{
    for (const RotationRule& rule : rulesFor(kind)) {
        if (!holds(rule, cells)) continue;
        PieceMatrix next;
        next.fill(kEmptyCell);
        writeOrientation(next, rule.orientation, kind);
        return next;
    }
    return cells;
}

}  // namespace

void rotatePiece(GameState& state)
{
    const PieceMatrix saved = state.current;
    const auto rules = rulesFor(state.currentKind);
    for (const RotationRule& rule : rules) {
        if (!holds(rule, saved)) continue;
        clearCurrentPiece(state);
        writeOrientation(state.current, rule.orientation, state.currentKind);
        break;
    }
    if (collides(state)) state.current = saved;
}

void rotatePieceBack(GameState& state)
{
    const PieceMatrix saved = state.current;
    // Every orientation a kind takes is one of its rules' orientations; the one that turns into the
    // piece's cells is the one before them.
    for (const RotationRule& rule : rulesFor(state.currentKind)) {
        PieceMatrix before;
        before.fill(kEmptyCell);
        writeOrientation(before, rule.orientation, state.currentKind);
        if (turned(before, state.currentKind) != saved) continue;
        state.current = before;
        break;
    }
    if (collides(state)) state.current = saved;
}

}  // namespace klotzfall::game
