#include "shell/input/SdlGamePad.h"

#include <QFileInfo>
#include <chrono>

#include "logging/Logging.h"
#include "shell/input/InputDevices.h"
#include "shell/input/SdlLibrary.h"

namespace klotzfall::shell {

using namespace control;
using logging::lcKlotzfall;

namespace {

const QString kStickLeft = QStringLiteral("stick-left");
const QString kStickRight = QStringLiteral("stick-right");

const Binding* bindingFor(GameKey key)
{
    for (const Binding& binding : kBindings)
        if (binding.gameKey == key) return &binding;
    return nullptr;
}

// Only the sideways moves repeat while held: a held turn or drop would act again and again.
bool repeatsWhileHeld(const Binding& binding)
{
    return binding.gameKey == GameKey::MoveLeft || binding.gameKey == GameKey::MoveRight;
}

#ifdef KLOTZFALL_MEASURE
// scripts/perf measures the game with a controller attached: a virtual one, which SDL reports as
// plugged in like any other.
void attachMeasuringPad(const SdlLibrary& sdl)
{
    if (!qEnvironmentVariableIsSet("KLOTZFALL_VIRTUAL_PAD")) return;
    if (attachVirtualPad("Klotzfall measuring pad") < 0)
        qCWarning(lcKlotzfall) << "No virtual controller for measuring -" << sdl.getError();
}
#endif

}  // namespace

int attachVirtualPad(const char* name)
{
    const SdlLibrary* sdl = sdlLibrary();
    if (sdl == nullptr || sdl->joystickAttachVirtualEx == nullptr) return -1;
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.name = name;
    return sdl->joystickAttachVirtualEx(&desc);
}

SdlGamePad::SdlGamePad(ButtonLookup lookup, DeviceFolder devices, QObject* parent)
    : QObject(parent),
      lookup_(std::move(lookup)),
      folder_(std::move(devices)),
      folderParent_(QFileInfo(folder_.path).path())
{
    ownPoll_.setInterval(kPollMs);
    connect(&ownPoll_, &QTimer::timeout, this, &SdlGamePad::poll);
    lookFor_.setInterval(kLookIntervalMs);
    connect(&lookFor_, &QTimer::timeout, this, [this] {
        look();
        if (nowMs() >= lookUntilMs_) lookFor_.stop();
    });
#ifdef Q_OS_WIN
    // Windows has no device folder to watch: SDL starts at once and hears of controllers coming
    // and going itself, polled on the game's tick.
    bool wanted = true;
#else
    connect(&devices_, &QFileSystemWatcher::directoryChanged, this, &SdlGamePad::onDevicesChanged);
    // Without a device folder yet (a machine with no input device at all), its parent tells when
    // the first one comes.
    const QString watched = QFileInfo(folder_.path).isDir() ? folder_.path : folderParent_;
    watchingDevices_ = devices_.addPath(watched);
    if (!watchingDevices_)
        qCWarning(lcKlotzfall) << "Cannot watch" << watched << "- the game's tick looks for controllers instead";
    bool wanted = !watchingDevices_ || folder_.hasController(folder_.path);
#endif
#ifdef KLOTZFALL_MEASURE
    wanted = wanted || qEnvironmentVariableIsSet("KLOTZFALL_VIRTUAL_PAD");
#endif
    if (wanted) startSdl();
}

bool SdlGamePad::startSdl()
{
    if (ready_ || sdlFailed_) return ready_;
    sdl_ = sdlLibrary();
    sdlFailed_ = true;
    if (sdl_ == nullptr) return false;
    // SDL would otherwise take SIGINT and SIGTERM from the game's own handlers.
    sdl_->setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // There is no SDL window to have the focus; the game's own window decides what acts.
    sdl_->setHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (sdl_->initSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        qCWarning(lcKlotzfall) << "No game controllers: SDL cannot start them -" << sdl_->getError();
        return false;
    }
    sdlFailed_ = false;
    ready_ = true;
#ifdef KLOTZFALL_MEASURE
    attachMeasuringPad(*sdl_);
#endif
    // The controllers already plugged in are reported as added.
    poll();
    return true;
}

SdlGamePad::~SdlGamePad()
{
    if (!ready_) return;
    for (const auto& [id, controller] : controllers_)
        sdl_->gameControllerClose(static_cast<SDL_GameController*>(controller));
    sdl_->quitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGamePad::poll()
{
    if (!ready_) return;
    SDL_Event event;
    while (sdl_->pollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: openController(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: closeController(event.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const char* name = sdl_->gameControllerGetStringForButton(SDL_GameControllerButton(event.cbutton.button));
            if (name == nullptr) break;
            const QString button = QString::fromLatin1(name);
            if (event.type == SDL_CONTROLLERBUTTONDOWN) {
                emit buttonDown(button);
                press(button, lookup_(button));
            } else {
                release(button);
            }
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            if (event.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX) break;
            const int value = event.caxis.value;
            const int side = value < -kStickDeadZone ? -1 : value > kStickDeadZone ? 1 : 0;
            if (side == stickSide_) break;
            if (stickSide_ != 0) release(stickSide_ < 0 ? kStickLeft : kStickRight);
            stickSide_ = side;
            if (side != 0)
                press(side < 0 ? kStickLeft : kStickRight,
                      bindingFor(side < 0 ? GameKey::MoveLeft : GameKey::MoveRight));
            break;
        }
        default: break;
        }
    }
    repeatDue();
}

void SdlGamePad::onDevicesChanged(const QString& folder)
{
    if (folder == folderParent_) {
        if (!QFileInfo(folder_.path).isDir()) return;
        devices_.removePath(folderParent_);
        if (!devices_.addPath(folder_.path)) {
            qCWarning(lcKlotzfall) << "Cannot watch" << folder_.path
                                   << "- the game's tick looks for controllers instead";
            watchingDevices_ = false;
            startSdl();
        }
    }
    lookForControllers();
}

void SdlGamePad::onTick()
{
    if (!controllers_.empty() || !watchingDevices_) poll();
}

void SdlGamePad::setTickPolls(bool polls)
{
    tickPolls_ = polls;
    updateOwnPoll();
}

void SdlGamePad::lookForControllers()
{
    // SDL that failed once is not tried again: there is nothing to look with.
    if (sdlFailed_) return;
    lookUntilMs_ = nowMs() + kLookForMs;
    if (!lookFor_.isActive()) lookFor_.start();
    look();
}

void SdlGamePad::look()
{
    // Until SDL runs, a device that may be a controller is what loads it, as at start.
    if (!ready_ && folder_.hasController(folder_.path)) startSdl();
    poll();
}

void SdlGamePad::press(const QString& source, const Binding* binding)
{
    if (binding == nullptr || held_.contains(source)) return;
    held_[source] = Held{binding, nowMs() + kRepeatDelayMs};
    emit pressed(*binding);
}

void SdlGamePad::release(const QString& source)
{
    const auto found = held_.find(source);
    if (found == held_.end()) return;
    const Binding* binding = found->second.binding;
    held_.erase(found);
    emit released(*binding);
}

void SdlGamePad::releaseAll()
{
    while (!held_.empty()) release(held_.begin()->first);
    stickSide_ = 0;
}

void SdlGamePad::repeatDue()
{
    const std::int64_t now = nowMs();
    for (auto& [source, held] : held_) {
        if (!repeatsWhileHeld(*held.binding) || now < held.nextRepeatMs) continue;
        // One repeat per poll at most: a late poll does not make the piece jump.
        held.nextRepeatMs = now + kRepeatIntervalMs;
        emit pressed(*held.binding);
    }
}

void SdlGamePad::updateOwnPoll()
{
    const bool wanted = ready_ && !controllers_.empty() && !tickPolls_;
    if (wanted && !ownPoll_.isActive()) ownPoll_.start();
    if (!wanted && ownPoll_.isActive()) ownPoll_.stop();
}

void SdlGamePad::openController(int deviceIndex)
{
    SDL_GameController* controller = sdl_->gameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        qCWarning(lcKlotzfall) << "A game controller cannot be opened -" << sdl_->getError();
        return;
    }
    const SDL_JoystickID id = sdl_->joystickInstanceId(sdl_->gameControllerGetJoystick(controller));
    if (controllers_.contains(id)) {
        sdl_->gameControllerClose(controller);
        return;
    }
    controllers_[id] = controller;
    updateOwnPoll();
}

void SdlGamePad::closeController(std::int32_t instanceId)
{
    const auto found = controllers_.find(instanceId);
    if (found == controllers_.end()) return;
    sdl_->gameControllerClose(static_cast<SDL_GameController*>(found->second));
    controllers_.erase(found);
    // What the pulled controller held is let go, so a fast fall does not go on without it.
    releaseAll();
    updateOwnPoll();
    emit removed();
}

std::int64_t SdlGamePad::nowMs() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace klotzfall::shell
