// SDL2's game-controller functions, taken from libSDL2-2.0.so.0 when the pad starts (after the
// first frame): linked into the game, SDL and the thirty libraries it needs would load at exec.
#pragma once

#include <SDL.h>

namespace klotzfall::shell {

struct SdlLibrary {
    decltype(&::SDL_SetHint) setHint = nullptr;
    decltype(&::SDL_InitSubSystem) initSubSystem = nullptr;
    decltype(&::SDL_QuitSubSystem) quitSubSystem = nullptr;
    decltype(&::SDL_GetError) getError = nullptr;
    decltype(&::SDL_PollEvent) pollEvent = nullptr;
    decltype(&::SDL_GameControllerGetStringForButton) gameControllerGetStringForButton = nullptr;
    decltype(&::SDL_GameControllerOpen) gameControllerOpen = nullptr;
    decltype(&::SDL_GameControllerClose) gameControllerClose = nullptr;
    decltype(&::SDL_GameControllerGetJoystick) gameControllerGetJoystick = nullptr;
    decltype(&::SDL_JoystickInstanceID) joystickInstanceId = nullptr;
    decltype(&::SDL_JoystickAttachVirtualEx) joystickAttachVirtualEx = nullptr;  // null in an SDL before 2.24
};

// The functions, loaded once and kept for the rest of the process; null, with a warning, when the
// library or one of them is missing.
const SdlLibrary* sdlLibrary();

}  // namespace klotzfall::shell
