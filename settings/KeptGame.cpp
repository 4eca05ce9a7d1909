/*
 * Turns a running game into a versioned text and back, and judges whether a game read back can be
 * played on. A game goes out through keptGameOf and formatKeptGame; it comes in through
 * parseKeptGame, which hands back a game only after keptGameProblem finds nothing wrong, and
 * restoreKeptGame then puts it into a GameState. Writer and reader share the key tables, so a key
 * added to one of them is both written and demanded on reading. The checks depend on their order:
 * kinds, row count and position are bounded before they serve as an index or go to the game's own
 * rules.
 */
#include "settings/KeptGame.h"

#include <array>
#include <charconv>
#include <functional>
#include <map>
#include <vector>

#include "game/Landing.h"
#include "game/Pieces.h"
#include "game/Playfield.h"
#include "game/Scoring.h"
#include "settings/QuotedText.h"

namespace klotzfall::settings {

using namespace game;

namespace {

constexpr char kEmptyCode = '.';
constexpr char kWallCode = '#';
// The fall step while Fall faster is held (control/GameFlow.h, kFastFallStep).
constexpr int kHeldDownFallStep = 10;

// The counterpart of cellCode. A block's code is its kind plus one, so a block of kind 0 is
// written '1'. One character per cell holds only while kPieceKinds stays at 9 or below.
char cellChar(CellCode code)
{
    if (code == kEmptyCell) return kEmptyCode;
    if (code == kWallCell) return kWallCode;
    if (code >= 1 && code <= kPieceKinds) return static_cast<char>('0' + code);
    return '?';  // no game holds it; the reader refuses the text
}

// The character '3' gives code 3. A '0' is refused like any other stray character, because an
// empty cell has its own sign.
std::optional<CellCode> cellCode(char c)
{
    if (c == kEmptyCode) return kEmptyCell;
    if (c == kWallCode) return kWallCell;
    if (c >= '1' && c < '1' + kPieceKinds) return c - '0';
    return std::nullopt;
}

// The numbers of the text, each with its key and the field it fills.
struct NumberKey {
    std::string_view key;
    // A pointer to the member, so that one loop can write the fields and another can fill them
    // through kept.*field.
    int KeptGame::*field;
};
// The order here is the order of the lines written; the reader takes them in any order. The keys
// are part of the format and need not match the field names: "rows" fills lines and "fall" fills
// fallStep. Renaming a key makes texts already kept fail as holding an unknown key.
constexpr std::array<NumberKey, 8> kNumberKeys = {{
    {"score", &KeptGame::score},
    {"rows", &KeptGame::lines},
    {"ticks", &KeptGame::playTicks},
    {"fall", &KeptGame::fallStep},
    {"kind", &KeptGame::currentKind},
    {"nextkind", &KeptGame::nextKind},
    {"x", &KeptGame::pieceX},
    {"y", &KeptGame::pieceY},
}};

// The grids, each a row per line, top row first.
enum class Grid { Board, Piece, Preview };
// The reader demands exactly columns characters in each line of the key and exactly rows lines of
// it.
struct GridKey {
    std::string_view key;
    Grid grid;
    int columns;
    int rows;
};
constexpr std::array<GridKey, 3> kGridKeys = {{
    {"board", Grid::Board, kColumns, kRows},
    {"piece", Grid::Piece, kMatrixSize, kMatrixSize},
    {"nextpiece", Grid::Preview, kMatrixSize, kMatrixSize},
}};

// Gives a reference, so the writer reads through it and the reader stores through it. It does not
// check column and row; callers keep them within the sizes of the grid's GridKey.
CellCode& gridCell(KeptGame& kept, Grid grid, int column, int row)
{
    switch (grid) {
    case Grid::Board: return kept.board[playfieldIndex(column, row)];
    case Grid::Piece: return kept.current[matrixIndex(column, row)];
    case Grid::Preview: break;
    }
    return kept.next[matrixIndex(column, row)];
}

// A throwaway state for rules that ask for a whole GameState, such as collides. It goes through
// restoreKeptGame, so the piece is judged as it will stand when the game goes on.
GameState stateOf(const KeptGame& kept)
{
    GameState state;
    restoreKeptGame(state, kept);
    return state;
}

// When pieceProblem calls this for the falling piece, it has already made sure that each cell is
// empty or holds the piece's own code.
int blockCount(const PieceMatrix& matrix)
{
    int n = 0;
    for (const CellCode code : matrix) n += code >= 1 ? 1 : 0;
    return n;
}

// The kind indexes kSpawnOrientations unchecked, so it must already be known to lie from 0 to
// kPieceKinds - 1.
PieceMatrix spawnMatrix(PieceKind kind)
{
    PieceMatrix matrix = GameState::filledMatrix(kEmptyCell);
    writeOrientation(matrix, kSpawnOrientations[kind], kind);
    return matrix;
}

// A freshly reset playfield serves as the pattern, which leaves resetPlayfield the one place that
// says where walls belong. A missing wall and an extra one are both refused; what the other cells
// hold plays no part in that comparison.
std::string boardProblem(const Playfield& board)
{
    GameState reset;
    resetPlayfield(reset);
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            const bool wall = reset.board[playfieldIndex(column, row)] == kWallCell;
            const bool isWall = board[playfieldIndex(column, row)] == kWallCell;
            if (wall != isWall) return "the walls and the floor are not where they belong";
        }
    }
    GameState state;
    state.board = board;
    // The landing that filled a row took it away at once.
    if (findFullRow(state) != -1) return "the board holds a full row";
    return {};
}

// Both kinds are bounded first, because spawnMatrix uses them as an index further down. A falling
// piece of kind 2 may hold code 3 and empty cells, nothing else.
std::string pieceProblem(const KeptGame& kept)
{
    if (kept.currentKind < 0 || kept.currentKind >= kPieceKinds) return "the falling piece is of no kind";
    if (kept.nextKind < 0 || kept.nextKind >= kPieceKinds) return "the next piece is of no kind";
    for (const CellCode code : kept.current)
        if (code != kEmptyCell && code != kept.currentKind + 1) return "the falling piece holds another kind's block";
    // A turn changes the cells a piece covers, never their number.
    if (blockCount(kept.current) != blockCount(spawnMatrix(kept.currentKind)))
        return "the falling piece has the wrong number of blocks";
    // The preview is always the next kind as it spawns.
    if (kept.next != spawnMatrix(kept.nextKind)) return "the next piece is not its kind's";
    // pieceX must fall on a whole column, while pieceY may lie between two rows and has only its
    // range checked. A negative pieceX is allowed down to one matrix width, since the left columns
    // of a matrix can be empty. This range is only a coarse bound that keeps wild numbers away
    // from collides, which then gives the exact answer.
    if (kept.pieceX % kCellSize != 0 || kept.pieceX < -kMatrixSize * kCellSize || kept.pieceX > kColumns * kCellSize ||
        kept.pieceY < 0 || kept.pieceY > kRows * kCellSize)
        return "the falling piece is outside the well";
    if (collides(stateOf(kept))) return "the falling piece is outside the well or over a block";
    return {};
}

// The score is held between two bounds that follow from the rows. With 5 rows it must be at least
// 50; at the top, 80 passes because 320 is not above 350, and 90 fails because 360 is. The product
// is taken in 64 bits because the score has no ceiling of its own before it is multiplied.
std::string progressProblem(const KeptGame& kept)
{
    if (kept.lines < 0 || kept.score < 0 || kept.playTicks < 0) return "a negative score, row count or time";
    // The game stops each count at its ceiling: one past it is no game's, and could overflow.
    if (kept.lines > kMaxLines) return "more rows than any game reaches";
    if (kept.playTicks > kMaxPlayTicks) return "a longer time than any game reaches";
    // One landing removes at most four rows, for 10 points each alone and 70 for all four.
    if (kept.score % 10 != 0 || kept.score < 10 * kept.lines ||
        std::int64_t{kept.score} * 4 > std::int64_t{kept.lines} * 70)
        return "a score that the rows removed cannot give";
    // The step of the level, the fast fall's while Fall faster is held, or the one its release sets.
    const int step = kept.fallStep;
    // The step of a held key passes here because a game may be kept while the key is down;
    // restoreKeptGame then replaces it, unless it is also the level's own step.
    if (step != levelFallStep(kept.lines) && step != kNormalFallStep && step != kHeldDownFallStep)
        return "a fall speed of no level";
    return {};
}

// The whole text must be one number that fits an int: "12x", " 12", "+12", an empty text and a
// value too large all give nothing. "-3" is read as a number, and the range checks deal with it
// later.
std::optional<int> parseNumber(std::string_view text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

KeptGameRead refused(std::string problem) { return {std::nullopt, std::move(problem)}; }

}  // namespace

// The values are matched to KeptGame's fields by position, so this list must follow their declared
// order. Most neighbours are plain ints, and two swapped ones would still compile.
KeptGame keptGameOf(const GameState& state)
{
    return {state.board,  state.current,  state.next,  state.currentKind, state.nextKind, state.pieceX,
            state.pieceY, state.fallStep, state.lines, state.score,       state.playTicks};
}

void restoreKeptGame(GameState& state, const KeptGame& kept)
{
    state.board = kept.board;
    state.current = kept.current;
    state.next = kept.next;
    state.currentKind = kept.currentKind;
    state.nextKind = kept.nextKind;
    state.pieceX = kept.pieceX;
    state.pieceY = kept.pieceY;
    // Fall faster was held at exit: its release never came, so the game takes what a release sets.
    state.fallStep = kept.fallStep == kHeldDownFallStep && levelFallStep(kept.lines) != kHeldDownFallStep
                         ? kNormalFallStep
                         : kept.fallStep;
    state.lines = kept.lines;
    state.score = kept.score;
    state.playTicks = kept.playTicks;
    // A KeptGame does not record whether the game was paused, so a restored game is paused either
    // way.
    state.paused = true;
}

// Nothing is checked here: a cell that no game holds comes out as '?', which parseKeptGame
// refuses. Callers run keptGameProblem first.
std::string formatKeptGame(const KeptGame& kept)
{
    std::string text = std::string(kKeptGameFormat) + ' ' + std::to_string(kKeptGameVersion) + '\n';
    for (const NumberKey& number : kNumberKeys)
        text += std::string(number.key) + '=' + std::to_string(kept.*number.field) + '\n';
    // gridCell needs an object it may change, and kept is const, so the cells are read from a
    // copy.
    KeptGame cells = kept;
    for (const GridKey& grid : kGridKeys) {
        for (int row = 0; row < grid.rows; ++row) {
            text += std::string(grid.key) + '=';
            for (int column = 0; column < grid.columns; ++column)
                text += cellChar(gridCell(cells, grid.grid, column, row));
            text += '\n';
        }
    }
    return text;
}

// The header is judged first, then each line, then whether every key came as often as it must, and
// last whether the game can be played on. Any refusal gives up the whole text, so a half-filled
// game never gets out.
KeptGameRead parseKeptGame(std::string_view bytes)
{
    if (bytes.size() > kMaxKeptGameBytes) return refused("larger than any kept game");
    std::vector<std::string_view> lines;
    // A newline at the very end adds no empty last line, because start then equals the size and
    // the loop stops.
    for (std::size_t start = 0; start < bytes.size();) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        // Lines that end in "\r\n" are read like those that end in "\n".
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    if (lines.empty()) return refused("empty");

    const std::string_view header = lines.front();
    const std::string prefix = std::string(kKeptGameFormat) + ' ';
    if (header.substr(0, prefix.size()) != prefix) return refused("not a kept game of Klotzfall");
    const std::optional<int> version = parseNumber(header.substr(prefix.size()));
    if (!version || *version < 1) return refused("not a kept game of Klotzfall");
    // The version is looked at before any key, so a newer text is reported as newer and not as
    // damaged.
    if (*version > kKeptGameVersion)
        return refused("kept by a newer version of the game (format " + std::to_string(*version) + ")");

    KeptGame kept;
    // Counts the lines met for each key. For a number it reveals a repeat; for a grid it is also
    // the row to fill next, so the third "board" line finds 2 and fills row 2.
    std::map<std::string_view, int> seen;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line.empty()) continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) return refused("line " + std::to_string(i + 1) + " is no key=value");
        const std::string_view key = line.substr(0, equals);
        const std::string_view value = line.substr(equals + 1);
        bool known = false;
        for (const NumberKey& number : kNumberKeys) {
            if (number.key != key) continue;
            known = true;
            if (seen[number.key]++ > 0) return refused(std::string(key) + " given twice");
            const std::optional<int> parsed = parseNumber(value);
            if (!parsed) return refused(std::string(key) + " is no number");
            kept.*number.field = *parsed;
        }
        for (const GridKey& grid : kGridKeys) {
            if (grid.key != key) continue;
            known = true;
            const int row = seen[grid.key]++;
            // This must come before gridCell: it stops a surplus row or a line of the wrong length
            // from reaching past the grid.
            if (row >= grid.rows || static_cast<int>(value.size()) != grid.columns)
                return refused(std::string(key) + " has the wrong size");
            for (int column = 0; column < grid.columns; ++column) {
                const std::optional<CellCode> code = cellCode(value[static_cast<std::size_t>(column)]);
                if (!code) return refused(std::string(key) + " holds a cell code out of range");
                gridCell(kept, grid.grid, column, row) = *code;
            }
        }
        if (!known) return refused("unknown key " + quotedText(key));
    }
    // Looking up a key that never came gives a count of 0, so a missing number fails here and a
    // grid cut short fails in the next loop.
    for (const NumberKey& number : kNumberKeys)
        if (seen[number.key] != 1) return refused(std::string(number.key) + " is missing");
    for (const GridKey& grid : kGridKeys)
        if (seen[grid.key] != grid.rows) return refused(std::string(grid.key) + " has the wrong size");

    if (std::string problem = keptGameProblem(kept); !problem.empty()) return refused(std::move(problem));
    return {kept, {}};
}

// The first problem found is the one reported. Progress goes first because the piece check builds
// a state through restoreKeptGame, which works out the level's step from a row count that must be
// in range by then.
std::string keptGameProblem(const KeptGame& kept)
{
    for (const auto& check : {progressProblem, pieceProblem}) {
        if (std::string problem = check(kept); !problem.empty()) return problem;
    }
    return boardProblem(kept.board);
}

}  // namespace klotzfall::settings
