// parseSettingText on arbitrary bytes and capacities, checked against the C run-time's strtoll,
// which reads the same grammar: blanks, an optional sign, decimal digits.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "settings/SettingsAccess.h"

using namespace klotzfall::settings;

namespace {

std::int32_t referenceParse(std::string_view text)
{
    const std::string terminated(text.substr(0, text.find('\0')));
    errno = 0;
    const long long n = std::strtoll(terminated.c_str(), nullptr, 10);
    return static_cast<std::int32_t>(
        std::clamp<long long>(n, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) return 0;
    // The first two bytes choose the capacity, so short, exact and generous ones all occur.
    const std::size_t capacity = (std::size_t{data[0]} << 8 | data[1]) % 64;
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);

    const auto parsed = parseSettingText(text, capacity);
    if (!parsed) std::abort();
    if (*parsed != referenceParse(text.substr(0, capacity))) std::abort();
    if (*parseSettingText(text.substr(0, capacity), std::numeric_limits<std::size_t>::max()) != *parsed) std::abort();
    return 0;
}
