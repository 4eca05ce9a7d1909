#include "settings/SettingsAccess.h"

#include <limits>

#include "catalogue/Choices.h"

namespace klotzfall::settings {

using namespace game;

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::size_t settingCapacity(std::string_view key) { return key == kBestKey ? kBestCapacity : kSettingCapacity; }

std::optional<std::int32_t> parseSettingText(std::string_view text, std::size_t capacity)
{
    text = text.substr(0, capacity);
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;

    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    // One past INT32_MAX is the magnitude of INT32_MIN; anything larger saturates there, which
    // keeps the accumulator far from its own overflow however long the digit run is.
    constexpr std::int64_t kMagnitudeLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > kMagnitudeLimit) magnitude = kMagnitudeLimit;
    }

    if (negative) return static_cast<std::int32_t>(-magnitude);
    if (magnitude > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(magnitude);
}

}  // namespace klotzfall::settings
