// What the rules ask of the rest of the program. The flow implements it; tests record it.
#pragma once

#include <cstdint>
#include <string_view>

namespace klotzfall::game {

class RulesHost {
public:
    virtual ~RulesHost() = default;

    // Starts the named effect ("DOWN", "REMOVE") in place of any that is playing.
    virtual void playSoundEffect(std::string_view name) = 0;

    // Draws board and side panel on the window now (the view's OnDraw on a window surface).
    virtual void redrawView() = 0;

    // Draws value as seven digits with their top-left corner at window (x, y).
    virtual void drawNumber(std::uint32_t value, int x, int y) = 0;

    // The new piece cannot fall: ends the game and starts the next one before returning.
    virtual void gameOver() = 0;

    // Milliseconds since the system started, truncated to 32 bits.
    virtual std::uint32_t tickCount() = 0;
};

}  // namespace klotzfall::game
