// The real controller code on SDL's virtual joystick: plugged in after the first frame, each default
// button, a held move that repeats, a held fast fall and its release, and a controller pulled out
// mid-game. No timer of the pad's own runs with nothing plugged in.
#include <SDL.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "ShellTestSupport.h"
#include "catalogue/MenuCommands.h"
#include "game/Playfield.h"
#include "game/Rotation.h"
#include "shell/input/InputDevices.h"
#include "shell/input/SdlGamePad.h"
#include "shell/windows/ControlsDialog.h"
#include "shell/windows/GameOverDialog.h"

using namespace klotzfall::control;

namespace {

// A virtual game controller with every button and axis of SDL's layout, in SDL's order.
class VirtualPad {
public:
    VirtualPad()
    {
        const int index = klotzfall::shell::attachVirtualPad("Klotzfall test pad");
        if (index >= 0) joystick_ = SDL_JoystickOpen(index);
    }
    ~VirtualPad() { detach(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool isAttached() const { return joystick_ != nullptr; }
    void set(SDL_GameControllerButton button, bool down)
    {
        SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
    }
    void setAxis(SDL_GameControllerAxis axis, int value)
    {
        SDL_JoystickSetVirtualAxis(joystick_, axis, static_cast<Sint16>(value));
    }
    void detach()
    {
        if (joystick_ == nullptr) return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }

private:
    SDL_Joystick* joystick_ = nullptr;
};

class GamePadTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(waitFor([this] { return mainWindow().gamePad() != nullptr; }));
        sdlBeforeStart_ = pad().isReady();
        // The test's controllers are SDL's virtual ones, which no device folder shows.
        ASSERT_TRUE(pad().startSdl()) << SDL_GetError();
    }
    SdlGamePad& pad() const { return *mainWindow().gamePad(); }

    bool sdlBeforeStart_ = false;

    // Plugs the virtual pad in, as a change of /dev/input would make the pad look.
    void plugIn(VirtualPad& virtualPad)
    {
        ASSERT_TRUE(virtualPad.isAttached()) << SDL_GetError();
        pad().lookForControllers();
        ASSERT_TRUE(waitFor([this] { return pad().attachedCount() == 1; }, 5000));
    }
    // Presses and lets go, each seen by a poll of the pad.
    void click(VirtualPad& virtualPad, SDL_GameControllerButton button)
    {
        virtualPad.set(button, true);
        pad().poll();
        virtualPad.set(button, false);
        pad().poll();
    }
    void resume()
    {
        if (state().paused) action(kPauseCommand)->trigger();
        ASSERT_FALSE(state().paused);
    }
};

TEST(PadButtonNamesTest, TheTableNamesEveryButtonOfSdlsLayoutAsSdlDoes)
{
    ASSERT_EQ(kPadButtonNames.size(), std::size_t(SDL_CONTROLLER_BUTTON_MAX));
    for (const std::string_view name : kPadButtonNames) {
        const std::string text(name);
        const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(text.c_str());
        ASSERT_NE(button, SDL_CONTROLLER_BUTTON_INVALID) << text;
        EXPECT_STREQ(SDL_GameControllerGetStringForButton(button), text.c_str());
    }
}

// A controller plugged in after the start, into a device folder of the test's own: no kernel device
// with a pad's buttons can be made here, so the look is a stand-in that counts a file named pad0 as
// one and any other file as a keyboard; the controller SDL then finds is the virtual one.
TEST(LaterControllerTest, ADeviceThatMayBeAControllerLoadsSdlAndAttachesIt)
{
    struct Case {
        const char* what;
        bool folderAtStart;
        const char* device;
        bool controller;
    };
    const Case cases[] = {
        {"a pad in the folder", true, "pad0", true},
        {"the folder comes with the pad", false, "pad0", true},
        {"a keyboard", true, "event0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QString folder = root.filePath(QStringLiteral("input"));
        if (c.folderAtStart) {
            ASSERT_TRUE(QDir().mkdir(folder));
        }
        int looks = 0;
        DeviceFolder devices{folder, [&looks](const QString& path) {
                                 ++looks;
                                 return QFileInfo::exists(path + QStringLiteral("/pad0"));
                             }};
        // The virtual pad is let go first, while the pad's SDL still runs.
        std::unique_ptr<SdlGamePad> started;
        VirtualPad virtualPad;
        ASSERT_TRUE(virtualPad.isAttached()) << SDL_GetError();
        started = std::make_unique<SdlGamePad>([](const QString&) { return nullptr; }, std::move(devices));
        SdlGamePad& pad = *started;
        EXPECT_FALSE(pad.isReady()) << "SDL started with no device there";

        if (!c.folderAtStart) {
            ASSERT_TRUE(QDir().mkdir(folder));
        }
        QFile device(folder + u'/' + QString::fromLatin1(c.device));
        ASSERT_TRUE(device.open(QIODevice::WriteOnly));
        device.close();
        if (c.controller) {
            EXPECT_TRUE(waitFor([&] { return pad.attachedCount() == 1; }, 5000))
                << "ready " << pad.isReady() << ", looked " << looks << " times";
        } else {
            // The device was looked at, and the look ends without SDL.
            EXPECT_TRUE(waitFor([&] { return looks > 1 && !pad.isLookingForControllers(); }, 5000)) << looks;
            EXPECT_FALSE(pad.isReady());
        }
    }
}

TEST_F(GamePadTest, NoControllerMeansNoTimerOfItsOwnAndAPausedGameWithoutOneNeitherPolls)
{
    if (klotzfall::shell::anyControllerDevice(QStringLiteral("/dev/input")))
        GTEST_SKIP() << "this machine has a controller plugged in";
    // Nothing that may be a controller is plugged in, so SDL was not even started.
    EXPECT_FALSE(sdlBeforeStart_);
    EXPECT_EQ(pad().attachedCount(), 0);
    EXPECT_FALSE(pad().isPollingItself());
    EXPECT_FALSE(pad().isLookingForControllers());
    action(kPauseCommand)->trigger();
    ASSERT_TRUE(state().paused);
    EXPECT_FALSE(pad().isPollingItself());
    EXPECT_FALSE(pad().isLookingForControllers());
}

TEST_F(GamePadTest, TheTickLeavesSdlAloneUntilAControllerIsSeen)
{
    resume();
    VirtualPad virtualPad;
    ASSERT_TRUE(virtualPad.isAttached()) << SDL_GetError();
    // Ticks pass, and none of them asks SDL what it has seen: the pad is still unknown.
    const int startY = state().pieceY;
    ASSERT_TRUE(waitFor([&] { return state().pieceY >= startY + 3 * kNormalFallStep; }, 5000));
    EXPECT_EQ(pad().attachedCount(), 0);
    // A change of the device folder makes it look, and from then on the tick polls it.
    pad().lookForControllers();
    ASSERT_TRUE(waitFor([this] { return pad().attachedCount() == 1; }, 5000));
    virtualPad.set(SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_TRUE(waitFor([this] { return state().paused; }, 5000)) << "the tick did not poll the attached pad";
    virtualPad.set(SDL_CONTROLLER_BUTTON_START, false);
}

TEST_F(GamePadTest, EachDefaultButtonDoesWhatItsKeyDoes)
{
    VirtualPad virtualPad;
    plugIn(virtualPad);
    resume();

    const int startX = state().pieceX;
    click(virtualPad, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(state().pieceX, startX - kCellSize);
    click(virtualPad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    click(virtualPad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(state().pieceX, startX + kCellSize);

    // The stick moves past its dead zone only.
    virtualPad.setAxis(SDL_CONTROLLER_AXIS_LEFTX, -SdlGamePad::kStickDeadZone / 2);
    pad().poll();
    EXPECT_EQ(state().pieceX, startX + kCellSize);
    virtualPad.setAxis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
    pad().poll();
    virtualPad.setAxis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    pad().poll();
    EXPECT_EQ(state().pieceX, startX);

    for (const SDL_GameControllerButton turn : {SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_A}) {
        SCOPED_TRACE(turn);
        const PieceMatrix before = state().current;
        const int kind = state().currentKind;
        click(virtualPad, turn);
        // The square and the cross do not turn; every other piece does.
        EXPECT_EQ(state().current != before, kind != 1 && kind != 5) << kind;
    }

    // X turns back, by the rules' own turn back.
    {
        GameState turnedBack = state();
        rotatePieceBack(turnedBack);
        const PieceMatrix before = state().current;
        const int kind = state().currentKind;
        click(virtualPad, SDL_CONTROLLER_BUTTON_X);
        EXPECT_EQ(state().current, turnedBack.current);
        EXPECT_EQ(state().current != before, kind != 1 && kind != 5) << kind;
    }

    // B drops: the piece lands and a new one appears at the top.
    const GameState beforeDrop = state();
    click(virtualPad, SDL_CONTROLLER_BUTTON_B);
    EXPECT_NE(state().board, beforeDrop.board);

    click(virtualPad, SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(state().paused);
    // Paused, the tick is stopped and the pad polls on its own, so that Start can resume.
    EXPECT_TRUE(pad().isPollingItself());
    virtualPad.set(SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_TRUE(waitFor([this] { return !state().paused; }, 3000)) << "Start did not resume";
    virtualPad.set(SDL_CONTROLLER_BUTTON_START, false);
    pad().poll();
    EXPECT_FALSE(pad().isPollingItself()) << "the game's tick polls while it runs";

    // Back starts a new game on an empty well.
    click(virtualPad, SDL_CONTROLLER_BUTTON_B);
    const GameState played = state();
    click(virtualPad, SDL_CONTROLLER_BUTTON_BACK);
    GameState empty;
    resetPlayfield(empty);
    EXPECT_NE(played.board, empty.board);
    EXPECT_EQ(state().board, empty.board) << "Back did not start a new game";
    EXPECT_FALSE(state().paused);
}

TEST_F(GamePadTest, HeldMovesRepeatAndAHeldFastFallEndsOnRelease)
{
    VirtualPad virtualPad;
    plugIn(virtualPad);
    resume();

    const int startX = state().pieceX;
    virtualPad.set(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    pad().poll();
    EXPECT_EQ(state().pieceX, startX - kCellSize);
    // Held, it walks on at the repeat rate, on the game's own tick, to the wall.
    EXPECT_TRUE(waitFor([&] { return state().pieceX <= startX - 2 * kCellSize; }, 3000));
    virtualPad.set(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    pad().poll();
    const int stopped = state().pieceX;
    QTest::qWait(SdlGamePad::kRepeatDelayMs + 2 * SdlGamePad::kRepeatIntervalMs);
    EXPECT_EQ(state().pieceX, stopped) << "the move repeats after the release";

    virtualPad.set(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    pad().poll();
    EXPECT_EQ(state().fallStep, kFastFallStep);
    virtualPad.set(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    pad().poll();
    EXPECT_EQ(state().fallStep, kNormalFallStep);
}

TEST_F(GamePadTest, PullingItOutMidGamePausesAndPluggingInAgainWorks)
{
    {
        VirtualPad virtualPad;
        plugIn(virtualPad);
        resume();
        // A fast fall held while it goes ends with it.
        virtualPad.set(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
        pad().poll();
        ASSERT_EQ(state().fallStep, kFastFallStep);
        virtualPad.detach();
        pad().poll();
        EXPECT_EQ(pad().attachedCount(), 0);
        EXPECT_TRUE(state().paused);
        EXPECT_EQ(state().fallStep, kNormalFallStep);
    }
    EXPECT_FALSE(pad().isPollingItself()) << "a timer polls with nothing plugged in";

    // Pulled out while paused, it leaves the pause as it is; plugged in again, it plays.
    VirtualPad again;
    plugIn(again);
    click(again, SDL_CONTROLLER_BUTTON_START);
    EXPECT_FALSE(state().paused);
    const int startX = state().pieceX;
    click(again, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(state().pieceX, startX + kCellSize);
}

TEST_F(GamePadTest, BackClosesTheGameOverBoxAndTheNewGameRuns)
{
    VirtualPad virtualPad;
    plugIn(virtualPad);
    resume();
    bool closedByPad = false;
    const bool opened = withModalBox(
        [&] {
            for (int drop = 0; drop < 40 && !closedByPad; ++drop) click(virtualPad, SDL_CONTROLLER_BUTTON_B);
        },
        [&](QWidget* box) {
            EXPECT_NE(qobject_cast<GameOverDialog*>(box), nullptr);
            // Other buttons leave the box alone.
            click(virtualPad, SDL_CONTROLLER_BUTTON_A);
            EXPECT_TRUE(box->isVisible());
        },
        [&](QWidget* box) {
            // The tick is stopped while the box is open: the pad polls on its own timer.
            virtualPad.set(SDL_CONTROLLER_BUTTON_BACK, true);
            closedByPad = waitFor([box] { return !box->isVisible(); }, 3000);
            virtualPad.set(SDL_CONTROLLER_BUTTON_BACK, false);
            if (!closedByPad) box->close();
        });
    ASSERT_TRUE(opened);
    EXPECT_TRUE(closedByPad);
    EXPECT_FALSE(state().paused);
    const int y = state().pieceY;
    EXPECT_TRUE(waitFor([&] { return state().pieceY > y; }, 3000)) << "the new game does not run";
}

SDL_GameControllerButton buttonNamed(const QString& name)
{
    return SDL_GameControllerGetButtonFromString(name.toLatin1().constData());
}

TEST_F(GamePadTest, ChangedButtonsAreTheOnesThatAct)
{
    const QString chosen = freePadButtons().value(0);
    ASSERT_FALSE(chosen.isEmpty()) << "every button has a binding";
    KeyBindings bindings = view().bindings();
    QString own;
    for (const Binding& binding : kBindings) {
        if (binding.storeKey != "Drop") continue;
        own = bindings.padButtons(binding).value(0);
        bindings.setPadButtons(binding, {chosen});
    }
    ASSERT_FALSE(own.isEmpty()) << "the drop has no button of its own to take away";
    view().setBindings(bindings);
    EXPECT_EQ(storedSetting(QStringLiteral("Controls/PadDrop")), chosen);

    VirtualPad virtualPad;
    plugIn(virtualPad);
    resume();
    const GameState before = state();
    click(virtualPad, buttonNamed(own));
    EXPECT_EQ(state().board, before.board) << own.toStdString() << " still drops";
    click(virtualPad, buttonNamed(chosen));
    EXPECT_NE(state().board, before.board) << chosen.toStdString() << " does not drop";
}

const Binding& bindingOf(std::string_view storeKey)
{
    for (const Binding& binding : kBindings)
        if (binding.storeKey == storeKey) return binding;
    ADD_FAILURE() << "no binding " << storeKey;
    return kBindings.front();
}

TEST_F(GamePadTest, TheControlsDialogTakesAButtonPressedOnThePadAndOffersToSwapATakenOne)
{
    const QString chosen = freePadButtons().value(0);
    ASSERT_FALSE(chosen.isEmpty()) << "every button has a binding";
    const Binding &pause = bindingOf("Pause"), &turn = bindingOf("Turn"), &drop = bindingOf("Drop");
    const QStringList turnButtons = view().bindings().padButtons(turn);
    const QString dropButton = view().bindings().padButtons(drop).value(0);
    ASSERT_FALSE(dropButton.isEmpty());
    VirtualPad virtualPad;
    plugIn(virtualPad);

    const bool shown = withModalBox(
        [this] { action(kControlsCommand)->trigger(); },
        [&](QWidget* box) {
            auto& dialog = *qobject_cast<ControlsDialog*>(box);
            // With no field waiting a button changes nothing here, and does nothing in the game.
            click(virtualPad, buttonNamed(dropButton));
            EXPECT_EQ(dialog.bindings(), view().bindings());
            EXPECT_TRUE(dialog.refusal().isEmpty());

            KeyField* field = dialog.padField(pause);
            QTest::mouseClick(field, Qt::LeftButton);
            EXPECT_EQ(field->text(), QStringLiteral("Button?"));
            EXPECT_EQ(field->accessibleName(), QStringLiteral("Press a button..."));
            // Pressed and held, as a player does, until the pad's poll has seen it.
            virtualPad.set(buttonNamed(chosen), true);
            EXPECT_TRUE(waitFor(
                [&] {
                    pad().poll();
                    return !field->isTaking();
                },
                5000));
            virtualPad.set(buttonNamed(chosen), false);
            pad().poll();
            EXPECT_EQ(dialog.bindings().padButtons(pause), QStringList{chosen});
            EXPECT_EQ(field->text(), padButtonLabel(chosen));

            // Drop's button pressed for Turn is offered to swap: Drop gets Turn's buttons.
            QTest::mouseClick(dialog.padField(turn), Qt::LeftButton);
            click(virtualPad, buttonNamed(dropButton));
            ASSERT_TRUE(dialog.offersSwap());
            EXPECT_TRUE(dialog.refusal().contains(padButtonLabel(dropButton) +
                                                  QStringLiteral(" is the button of Drop already")))
                << dialog.refusal().toStdString();
            QTest::mouseClick(dialog.swapButton(), Qt::LeftButton);
            EXPECT_EQ(dialog.bindings().padButtons(turn), QStringList{dropButton});
            EXPECT_EQ(dialog.bindings().padButtons(drop), turnButtons);

            // Escape leaves a waiting controller field as it was, and the dialog open.
            QTest::mouseClick(dialog.padField(drop), Qt::LeftButton);
            ASSERT_TRUE(dialog.padField(drop)->isTaking());
            QTest::keyClick(dialog.padField(drop), Qt::Key_Escape);
            EXPECT_FALSE(dialog.padField(drop)->isTaking());
            EXPECT_TRUE(dialog.isVisible());
        },
        [](QWidget* box) {
            QTest::mouseClick(box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
    ASSERT_TRUE(shown);
    EXPECT_EQ(storedSetting(QStringLiteral("Controls/PadPause")), chosen);
    EXPECT_EQ(storedSetting(QStringLiteral("Controls/PadTurn")), dropButton);
    EXPECT_EQ(storedSetting(QStringLiteral("Controls/PadDrop")), turnButtons.join(QStringLiteral(", ")));

    // In force in the game: the chosen button pauses.
    mainWindow().activateWindow();
    ASSERT_TRUE(waitFor([this] { return view().hasFocus(); }));
    resume();
    click(virtualPad, buttonNamed(chosen));
    EXPECT_TRUE(state().paused) << chosen.toStdString() << " does not pause";
}

}  // namespace
