// A PulseAudio server of the test's own, on its own socket, with nothing but a null sink: what a
// back end plays shows as a playback stream (a sink input) named after the effect. Also a socket
// that accepts and never answers.
#pragma once

#include <string>
#include <vector>

#include <QProcess>
#include <QTemporaryDir>

class SoundServer {
public:
    SoundServer();
    ~SoundServer();
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    static bool installed();
    // Starts the server and waits until it answers; false if it did not within a few seconds.
    bool start();
    void kill();
    // Stops and continues the server process, for a server that is slow to answer.
    void pause();
    void resume();
    // The names of the streams playing at the server now, as pactl lists them.
    std::vector<std::string> playing() const;
    // For PULSE_SERVER.
    QByteArray address() const;

private:
    QTemporaryDir folder_;
    QProcess server_;
};

// Listens on a Unix socket and never accepts: a connection completes from the backlog and then
// hears nothing.
class SilentSocket {
public:
    SilentSocket();
    ~SilentSocket();
    SilentSocket(const SilentSocket&) = delete;
    SilentSocket& operator=(const SilentSocket&) = delete;

    bool listening() const { return fd_ >= 0; }
    QByteArray address() const;

private:
    QTemporaryDir folder_;
    int fd_ = -1;
};
