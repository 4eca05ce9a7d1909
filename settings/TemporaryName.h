// The name under which a new settings file is written before it replaces the old one; shared by
// both systems' FileSystem implementations.
#pragma once

#include <chrono>
#include <random>
#include <string>

namespace klotzfall::settings {

// target + "." + six random ASCII letters. The random device alone may be a fixed sequence on some
// systems, so the clock is mixed in; the caller still creates the file exclusively and retries.
inline std::string temporaryNameBeside(const std::string& target)
{
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    thread_local std::mt19937 random(
        std::random_device{}() ^ static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string name = target + '.';
    for (int i = 0; i < 6; ++i) name += kLetters[pick(random)];
    return name;
}

// Tries before a writer gives up on finding a free name: a clash is already unlikely once.
inline constexpr int kTemporaryNameTries = 100;

}  // namespace klotzfall::settings
