// How a GameState reads in a failing assertion: its numbers by name, its looks and switches by
// their stored keys, and the board and the pieces as rows of cells, where GoogleTest would dump its
// bytes. Included by the test support headers of every layer that handles a GameState.
#pragma once

#include <ostream>

#include "catalogue/Choices.h"
#include "game/GameState.h"
#include "game/Types.h"

namespace klotzfall::game {

// A cell as the kept game's text writes it: '.' empty, '#' wall, the code of a block otherwise.
inline char cellLetter(CellCode code)
{
    if (code == kEmptyCell) return '.';
    if (code == kWallCell) return '#';
    return code > 0 && code <= 9 ? static_cast<char>('0' + code) : '?';
}

inline void PrintTo(const GameState& state, std::ostream* out)
{
    *out << "{paused " << state.paused << ", piece " << state.currentKind << " at " << state.pieceX << ","
         << state.pieceY << ", next " << state.nextKind << ", fall step " << state.fallStep << ", lines " << state.lines
         << ", score " << state.score << ", play ticks " << state.playTicks;
    for (const ChoiceGroup& group : kChoiceGroups) *out << ", " << group.storeKey << " " << state.*group.field;
    for (const SwitchSetting& setting : kSwitches) *out << ", " << setting.storeKey << " " << state.*setting.field;
    *out << "}\nboard, top row first; the piece and the next one beside it:";
    for (int row = 0; row < kRows; ++row) {
        *out << "\n  ";
        for (int column = 0; column < kColumns; ++column) *out << cellLetter(state.board[playfieldIndex(column, row)]);
        if (row >= kMatrixSize) continue;
        for (const PieceMatrix* matrix : {&state.current, &state.next}) {
            *out << "   ";
            for (int j = 0; j < kMatrixSize; ++j) *out << cellLetter((*matrix)[matrixIndex(j, row)]);
        }
    }
    *out << "\n";
}

}  // namespace klotzfall::game
