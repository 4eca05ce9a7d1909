// Game controllers through SDL2's game-controller API alone (no SDL window, video or audio): plugged
// in and out while the game runs, buttons and the left stick turned into the rows of the bindings.
// With no controller attached nothing runs for it, and SDL is not even loaded until a device that
// may be one is there: a change of /dev/input makes it look for a while. With one attached it is polled on the game's tick, or on a timer of its own while the tick
// is stopped (paused, or a box open), so that Start still resumes.
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "control/Bindings.h"
#include "shell/input/InputDevices.h"

namespace klotzfall::shell {

struct SdlLibrary;

// Where the input devices are, and how one that may be a controller is told: /dev/input and
// anyControllerDevice for the game. Tests give a folder of their own and a stand-in for the look,
// since no test can make a kernel device with a pad's buttons.
struct DeviceFolder {
    QString path = QStringLiteral("/dev/input");
    std::function<bool(const QString& folder)> hasController = anyControllerDevice;
};

class SdlGamePad final : public QObject {
    Q_OBJECT
public:
    // The bindings row of a button by SDL's name, or null.
    using ButtonLookup = std::function<const control::Binding*(const QString& button)>;

    // The first of a held move's repeats follows after kRepeatDelayMs, the next ones every
    // kRepeatIntervalMs, as a keyboard repeats a held key.
    static constexpr int kRepeatDelayMs = 200;
    static constexpr int kRepeatIntervalMs = 50;
    static constexpr int kPollMs = 50;
    // How far the left stick goes before it moves the piece, of 32767.
    static constexpr int kStickDeadZone = 16000;
    // After a change of /dev/input a new device may take this long to be readable.
    static constexpr int kLookForMs = 3000;
    static constexpr int kLookIntervalMs = 100;

    // Watches the devices, and loads SDL and starts its game-controller part only if a device that
    // may be a controller is there; otherwise SDL loads once one comes. If either fails the pad
    // stays silent, with a warning.
    explicit SdlGamePad(ButtonLookup lookup, DeviceFolder devices = {}, QObject* parent = nullptr);
    ~SdlGamePad() override;

    // Whether SDL is loaded and its game-controller part runs.
    bool isReady() const { return ready_; }
    // Loads and starts SDL now, whatever the devices are, for a controller SDL alone knows of (the
    // virtual ones of the tests); whether it runs. SDL that failed once is not tried again.
    bool startSdl();
    int attachedCount() const { return static_cast<int>(controllers_.size()); }
    // Whether the pad polls on a timer of its own: a controller is attached and the tick is stopped.
    bool isPollingItself() const { return ownPoll_.isActive(); }
    // Whether it is still looking for a controller after a change of /dev/input.
    bool isLookingForControllers() const { return lookFor_.isActive(); }

    // Handles what SDL has seen since the last call: controllers plugged in and out, buttons and the
    // stick; repeats held moves that are due.
    void poll();
    // The game's tick: polls while a controller is attached; without one, a change of /dev/input
    // is what makes the pad look, so the tick leaves SDL alone.
    void onTick();
    // Whether the game's tick calls onTick: while it does, the pad's own timer stays stopped.
    void setTickPolls(bool polls);
    // Looks every kLookIntervalMs for kLookForMs, since a device may have come or gone: until SDL
    // runs, for a device that may be a controller, which loads SDL; from then on through SDL.
    void lookForControllers();

signals:
    // A button or the stick pressed, and each repeat of a held move.
    void pressed(const control::Binding& binding);
    void released(const control::Binding& binding);
    // Any button pressed, by SDL's name, whether a binding has it or not: what the Controls dialog
    // takes for a binding.
    void buttonDown(const QString& button);
    // A controller was pulled out.
    void removed();

private:
    struct Held {
        const control::Binding* binding = nullptr;
        std::int64_t nextRepeatMs = 0;
    };

    void press(const QString& source, const control::Binding* binding);
    void release(const QString& source);
    void releaseAll();
    void repeatDue();
    void updateOwnPoll();
    void onDevicesChanged(const QString& folder);
    void look();
    void openController(int deviceIndex);
    void closeController(std::int32_t instanceId);
    std::int64_t nowMs() const;

    ButtonLookup lookup_;
    const DeviceFolder folder_;
    // Watched instead while the device folder is missing (a machine with no input device at all).
    const QString folderParent_;
    const SdlLibrary* sdl_ = nullptr;  // null until loaded, or when SDL is missing
    bool ready_ = false;
    bool sdlFailed_ = false;
    bool tickPolls_ = false;
    // Open controllers by SDL's instance id, as SDL_GameController*.
    std::map<std::int32_t, void*> controllers_;
    // What is held now: by button name, or "stick-left" / "stick-right".
    std::map<QString, Held> held_;
    int stickSide_ = 0;
    QTimer ownPoll_;
    QTimer lookFor_;
    std::int64_t lookUntilMs_ = 0;
    QFileSystemWatcher devices_;
    // False where neither /dev/input nor /dev can be watched: the tick then polls even with no
    // controller, so that one plugged in later is still seen.
    bool watchingDevices_ = false;
};

// Attaches a virtual controller with every button and axis of SDL's layout, in SDL's order, which
// SDL then reports as plugged in like any other: its device index, or below 0 if SDL refused
// (SDL_GetError says why; also below 0 when SDL is missing or too old to have virtual controllers).
// For the measuring build and the tests; the game itself attaches none.
int attachVirtualPad(const char* name);

}  // namespace klotzfall::shell
