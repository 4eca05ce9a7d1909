// The name under which a new settings file is written before it replaces the old one; shared by
// both systems' FileSystem implementations.
#pragma once

#include <chrono>
#include <random>
#include <string>
#include <string_view>

namespace klotzfall::settings {

// What stands between the settings file's name and the random letters of a temporary: a name no
// one gives a file of their own, so that the clean-up of stale temporaries can never take a
// player's copy such as "Klotzfall.conf.backup".
inline constexpr std::string_view kTemporaryInfix = ".klotzfall-new-";
inline constexpr std::size_t kTemporaryLetters = 6;

// target + kTemporaryInfix + six random ASCII letters. The random device alone may be a fixed
// sequence on some systems, so the clock is mixed in; the caller still creates the file
// exclusively and retries.
inline std::string temporaryNameBeside(const std::string& target)
{
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    thread_local std::mt19937 random(
        std::random_device{}() ^ static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string name = target + std::string(kTemporaryInfix);
    for (std::size_t i = 0; i < kTemporaryLetters; ++i) name += kLetters[pick(random)];
    return name;
}

// Whether a file name is one temporaryNameBeside gives beside a file named fileName.
inline bool isTemporaryNameOf(std::string_view name, std::string_view fileName)
{
    const std::size_t prefix = fileName.size() + kTemporaryInfix.size();
    if (name.size() != prefix + kTemporaryLetters || !name.starts_with(fileName) ||
        name.substr(fileName.size(), kTemporaryInfix.size()) != kTemporaryInfix)
        return false;
    for (const char c : name.substr(prefix))
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    return true;
}

// Tries before a writer gives up on finding a free name: a clash is already unlikely once.
inline constexpr int kTemporaryNameTries = 100;

}  // namespace klotzfall::settings
