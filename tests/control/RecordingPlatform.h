// A GamePlatform that keeps every request in order, so tests can assert what the flow asked for.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "control/GamePlatform.h"

using namespace klotzfall::control;

// Requests that act leave one line of text in log, a word followed by its arguments with spaces
// between, so a test can compare both wording and order as plain strings. tickCount and
// hasOffscreen only answer and leave no line. The timer and offscreen requests also set flags that
// a test can read directly, and a test sets the answer fields before it drives the flow.
class RecordingPlatform : public GamePlatform {
public:
    std::vector<std::string> log;
    bool offscreenExists = false;
    bool timerRunning = false;
    std::uint32_t tick = 0;
    std::uint32_t tickStep = 1;                  // how far the clock moves per read
    BestScore storeAnswer = BestScore::NotBest;  // what storeBestScore answers
    bool recordAnswer = false;                   // what recordGame answers
    // May stay empty, in which case the box closes at once. Whatever the callback asks of the
    // platform is logged after the GameOverBox line.
    std::function<void()> onShowGameOver;        // runs "while the box is open"

    void startTickTimer() override
    {
        timerRunning = true;
        log.push_back("StartTimer");
    }
    void stopTickTimer() override
    {
        timerRunning = false;
        log.push_back("StopTimer");
    }
    void sleep(int ms) override
    {
        // Nothing waits here: the clock jumps instead, so code that measures the pause sees it.
        // From tick 0 with a step of 1, sleep(50) makes the next read 51.
        tick += static_cast<std::uint32_t>(ms);
        log.push_back("sleep " + std::to_string(ms));
    }
    // The clock moves before it is read, so the first read with the defaults answers 1. Each read
    // costs one tickStep, which a test of exact times has to count in.
    std::uint32_t tickCount() override { return tick += tickStep; }
    void setTitle(std::string_view title) override { log.push_back("Title " + std::string(title)); }
    void createOffscreen() override
    {
        offscreenExists = true;
        log.push_back("CreateOffscreen");
    }
    bool hasOffscreen() const override { return offscreenExists; }
    void drawBoard() override { log.push_back("drawBoard"); }
    void drawSidePanel() override { log.push_back("drawSidePanel"); }
    void drawNextPreview(int x, int y) override
    {
        log.push_back("Preview " + std::to_string(x) + " " + std::to_string(y));
    }
    void drawNumber(std::uint32_t value, int x, int y) override
    {
        log.push_back("Number " + std::to_string(value) + " " + std::to_string(x) + " " + std::to_string(y));
    }
    void repaintView() override { log.push_back("Repaint"); }
    void setStatusBarShown(bool shown) override { log.push_back(shown ? "StatusBar shown" : "StatusBar hidden"); }
    void showStatus(const StatusFacts& facts) override
    {
        // Picked by the enumerator's number, so the order must stay that of the state enum, and a
        // new state needs a name here.
        constexpr const char* kStates[] = {"running", "paused", "game over"};
        log.push_back("Status " + std::to_string(facts.level) + " " + std::to_string(facts.rows) + " " +
                      std::to_string(facts.playSeconds) + " " + kStates[static_cast<int>(facts.state)]);
    }
    void playSoundEffect(std::string_view name) override { log.push_back("Sound " + std::string(name)); }
    BestScore storeBestScore(int score) override
    {
        log.push_back("StoreBest " + std::to_string(score));
        return storeAnswer;
    }
    void writeSetting(std::string_view key, std::string_view text) override
    {
        log.push_back("Write " + std::string(key) + " " + std::string(text));
    }
    bool recordGame(const GameResult& game) override
    {
        log.push_back("Record " + std::to_string(game.score) + " " + std::to_string(game.rows) + " " +
                      std::to_string(game.level) + " " + std::to_string(game.playSeconds));
        return recordAnswer;
    }
    void showGameOver(int score, BestScore best, bool showsScores) override
    {
        constexpr const char* kKinds[] = {"plain", "best", "pending", "unsaved"};
        log.push_back("GameOverBox " + std::to_string(score) + " " + kKinds[static_cast<int>(best)] +
                      (showsScores ? " then scores" : ""));
        if (onShowGameOver) onShowGameOver();
    }
    void openMakerPage() override { log.push_back("OpenPage"); }

    // The requests made since position `from`.
    std::vector<std::string> since(std::size_t from) const
    {
        // Take log.size() before a step and pass it here afterwards. A position equal to the size
        // gives an empty list; one beyond it is not allowed. The result is a copy, so it outlives
        // a cleared log.
        return {log.begin() + static_cast<std::ptrdiff_t>(from), log.end()};
    }
};
