#include "shell/input/InputDevices.h"

#include <QDir>

#include <array>

#ifdef __linux__
#include <fcntl.h>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace klotzfall::shell {

namespace {

#ifdef __linux__
// The kernel's ranges of joystick and game-pad buttons (BTN_TRIGGER to BTN_THUMBR), and the extra
// buttons some pads report (BTN_TRIGGER_HAPPY1 to 40).
constexpr std::array<std::pair<int, int>, 2> kControllerButtons = {
    {{BTN_JOYSTICK, BTN_DIGI - 1}, {BTN_TRIGGER_HAPPY, BTN_TRIGGER_HAPPY40}}};
#endif

}  // namespace

bool hasControllerButtons(std::span<const unsigned char> keyBits)
{
#ifdef __linux__
    for (const auto& [first, last] : kControllerButtons) {
        for (int code = first; code <= last; ++code) {
            const auto byte = static_cast<std::size_t>(code / 8);
            if (byte < keyBits.size() && (keyBits[byte] & (1u << (code % 8))) != 0) return true;
        }
    }
    return false;
#else
    (void)keyBits;
    return true;
#endif
}

bool anyControllerDevice(const QString& folder)
{
#ifdef __linux__
    const QStringList names = QDir(folder).entryList({QStringLiteral("event*")}, QDir::System | QDir::Files);
    for (const QString& name : names) {
        const QByteArray path = QFile::encodeName(folder + u'/' + name);
        const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        std::array<unsigned char, KEY_MAX / 8 + 1> bits{};
        const int got = ::ioctl(fd, EVIOCGBIT(EV_KEY, bits.size()), bits.data());
        ::close(fd);
        if (got > 0 && hasControllerButtons(std::span(bits).first(static_cast<std::size_t>(got)))) return true;
    }
    return false;
#else
    // Elsewhere there is no such look without SDL: SDL then always loads.
    (void)folder;
    return true;
#endif
}

}  // namespace klotzfall::shell
