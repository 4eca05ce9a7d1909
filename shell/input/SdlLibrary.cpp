/*
 * Resolves SDL's controller functions by name at run time into one table of pointers, which is
 * handed out only when every required one was found. The first call of sdlLibrary runs load, which
 * opens the library and puts each required name through take; absent names are collected there, so
 * that a single warning can list them all.
 */
#include "shell/input/SdlLibrary.h"

#include <QLibrary>
#include <QStringList>

#include "logging/Logging.h"

namespace klotzfall::shell {

namespace {

// Function is deduced from the field that receives the address, so only the name ties the two
// together: the name of another existing function would compile and then be called with the wrong
// signature.
template <class Function>
bool take(QLibrary& library, Function& function, const char* name, QStringList& missing)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    if (function == nullptr) missing << QString::fromLatin1(name);
    return function != nullptr;
}

const SdlLibrary* load()
{
    // Never unloaded: SDL's threads and the controllers opened through it live to the end.
#ifdef Q_OS_WIN
    // SDL2.dll, shipped beside the game.
    static QLibrary library(QStringLiteral("SDL2"));
#else
    static QLibrary library(QStringLiteral("SDL2-2.0"), 0);
#endif
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!library.load()) {
        qCWarning(logging::lcKlotzfall) << "No game controllers: SDL is missing -" << library.errorString();
        return nullptr;
    }
    static SdlLibrary sdl;
    QStringList missing;
    take(library, sdl.setHint, "SDL_SetHint", missing);
    take(library, sdl.initSubSystem, "SDL_InitSubSystem", missing);
    take(library, sdl.quitSubSystem, "SDL_QuitSubSystem", missing);
    take(library, sdl.getError, "SDL_GetError", missing);
    take(library, sdl.pollEvent, "SDL_PollEvent", missing);
    take(library, sdl.gameControllerGetStringForButton, "SDL_GameControllerGetStringForButton", missing);
    take(library, sdl.gameControllerOpen, "SDL_GameControllerOpen", missing);
    take(library, sdl.gameControllerClose, "SDL_GameControllerClose", missing);
    take(library, sdl.gameControllerGetJoystick, "SDL_GameControllerGetJoystick", missing);
    take(library, sdl.joystickInstanceId, "SDL_JoystickInstanceID", missing);
    // Only the measuring build's virtual pad needs it, and SDL has it from 2.24 on.
    sdl.joystickAttachVirtualEx =
        reinterpret_cast<decltype(sdl.joystickAttachVirtualEx)>(library.resolve("SDL_JoystickAttachVirtualEx"));
    if (!missing.isEmpty()) {
        qCWarning(logging::lcKlotzfall) << "No game controllers: SDL at" << library.fileName() << "lacks"
                                        << missing.join(QStringLiteral(", "));
        return nullptr;
    }
    return &sdl;
}

}  // namespace

const SdlLibrary* sdlLibrary()
{
    // A failure is kept as well: once load has given null, later calls give null without a new
    // attempt or a second warning. The language guards this initialisation, so threads calling at
    // once still run load only once.
    static const SdlLibrary* const loaded = load();
    return loaded;
}

}  // namespace klotzfall::shell
