// The look for a controller that decides whether SDL loads: the buttons that make a device a
// controller, and folders whose entries cannot be asked (or would block an open) counting as none.
#include <gtest/gtest.h>

#include <linux/input.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <initializer_list>

#include "shell/input/InputDevices.h"

using klotzfall::shell::anyControllerDevice;
using klotzfall::shell::hasControllerButtons;

namespace {

std::array<unsigned char, KEY_MAX / 8 + 1> bitsOf(std::initializer_list<int> codes)
{
    std::array<unsigned char, KEY_MAX / 8 + 1> bits{};
    for (const int code : codes) bits[code / 8] |= static_cast<unsigned char>(1u << (code % 8));
    return bits;
}

}  // namespace

TEST(InputDevicesTest, OnlyJoystickAndPadButtonsMakeAController)
{
    struct Case {
        const char* device;
        std::initializer_list<int> keys;
        bool controller;
    };
    const Case cases[] = {
        {"keyboard", {KEY_ESC, KEY_A, KEY_SPACE, KEY_LEFT}, false},
        {"mouse", {BTN_LEFT, BTN_RIGHT, BTN_MIDDLE}, false},
        {"touch pad", {BTN_TOUCH, BTN_TOOL_FINGER, BTN_LEFT}, false},
        {"power button", {KEY_POWER}, false},
        {"nothing", {}, false},
        {"game pad", {BTN_SOUTH, BTN_EAST, BTN_START, BTN_SELECT}, true},
        {"joystick", {BTN_TRIGGER, BTN_THUMB}, true},
        {"the last pad button alone", {BTN_THUMBR}, true},
        {"a pad's extra buttons alone", {BTN_TRIGGER_HAPPY1}, true},
        {"keyboard with a pad's buttons", {KEY_A, BTN_A}, true},
    };
    for (const Case& c : cases) {
        const auto bits = bitsOf(c.keys);
        EXPECT_EQ(hasControllerButtons(bits), c.controller) << c.device;
    }
    // A short answer from the device holds no bits past its end.
    const auto pad = bitsOf({BTN_SOUTH});
    EXPECT_FALSE(hasControllerButtons(std::span(pad).first(BTN_SOUTH / 8)));
}

TEST(InputDevicesTest, FoldersWithoutReadableControllersHaveNone)
{
    EXPECT_FALSE(anyControllerDevice(QStringLiteral("/nonexistent/input")));

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    EXPECT_FALSE(anyControllerDevice(folder.path()));

    // Plain files and a pipe under device names: none answers the question, and the pipe, which
    // nobody writes, must not hold up the look.
    for (const char* name : {"event0", "event7", "js0", "mouse0"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a device");
    }
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("event3"))).constData(), 0600), 0);
    EXPECT_FALSE(anyControllerDevice(folder.path()));
}
