// What the status bar shows: the level, the rows removed, the playing time and the game's state,
// as the flow reports them to the shell whenever one of them changes.
#pragma once

namespace klotzfall::control {

enum class PlayState { Running, Paused, GameOver };

struct StatusFacts {
    int level = 1;
    int rows = 0;
    int playSeconds = 0;  // pauses left out: a paused game does not tick
    PlayState state = PlayState::Running;

    friend bool operator==(const StatusFacts&, const StatusFacts&) = default;
};

}  // namespace klotzfall::control
