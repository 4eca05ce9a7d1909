// Another copy of the game holding the settings file's lock, in a process of its own
// (klotzfall_settings_writer hold), for as long as the test wants; with two times it holds and
// frees the lock by turns, the first time perhaps for longer. The helper's path comes from
// KLOTZFALL_SETTINGS_WRITER.
#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

class LockHolder {
public:
    explicit LockHolder(const QString& configHome, int holdMs = 0, int freeMs = 0, int firstHoldMs = 0)
    {
        QStringList arguments{configHome, QStringLiteral("hold")};
        if (holdMs > 0) arguments << QString::number(holdMs) << QString::number(freeMs);
        if (firstHoldMs > 0) arguments << QString::number(firstHoldMs);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral(KLOTZFALL_SETTINGS_WRITER), arguments);
        QElapsedTimer clock;
        clock.start();
        while (!process_.canReadLine() && process_.state() != QProcess::NotRunning && clock.elapsed() < kStartMs)
            process_.waitForReadyRead(50);
        holding_ = process_.readLine().trimmed() == "holding";
    }
    ~LockHolder() { release(); }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    // Whether it said it holds the lock.
    bool isHolding() const { return holding_; }

    // Lets go of the lock and ends; answers whether it ended within the time-out.
    bool release()
    {
        if (process_.state() == QProcess::NotRunning) return true;
        process_.closeWriteChannel();
        if (process_.waitForFinished(kStartMs)) return true;
        process_.kill();
        process_.waitForFinished();
        return false;
    }

private:
    static constexpr int kStartMs = 20000;
    QProcess process_;
    bool holding_ = false;
};
