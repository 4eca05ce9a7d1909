/*
 * Runs a private PulseAudio process, asks it through pactl what it plays, and separately offers a
 * Unix socket that listens without accepting. Each object builds its socket path in a temporary
 * folder of its own, so the path the server is told to listen on is the one address() hands out.
 * start() has to succeed before pause(), resume() or playing() are of use; kill() may come at
 * either time and also runs on destruction.
 */
#include "tests/sound/SoundServer.h"

#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include <QDeadlineTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

namespace {

constexpr int kStartTimeoutMs = 10000;
constexpr int kAskTimeoutMs = 5000;

QString socketIn(const QTemporaryDir& folder) { return folder.filePath(QStringLiteral("native")); }

}  // namespace

SoundServer::SoundServer() = default;

// This body runs before the members are destroyed, so the server is killed before folder_ removes
// the directory holding its socket and log.
SoundServer::~SoundServer() { kill(); }

bool SoundServer::installed()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty();
}

bool SoundServer::start()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Its own home and runtime folder, so that it leaves nothing anywhere else.
    environment.insert(QStringLiteral("HOME"), folder_.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_.path());
    environment.remove(QStringLiteral("PULSE_SERVER"));
    server_.setProcessEnvironment(environment);
    server_.setProcessChannelMode(QProcess::MergedChannels);
    server_.setStandardOutputFile(folder_.filePath(QStringLiteral("server.log")));
    // Not daemonizing keeps the server a direct child, so processId() is the process that the
    // signals must reach. The idle time of -1 keeps it alive between clients, and anonymous access
    // spares them a cookie.
    server_.start(
        QStringLiteral("pulseaudio"),
        {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
         QStringLiteral("--use-pid-file=no"), QStringLiteral("--system=false"), QStringLiteral("-F"),
         QStringLiteral("/dev/null"), QStringLiteral("--load=module-null-sink sink_name=klotzfall_null"),
         QStringLiteral("--load=module-native-protocol-unix socket=%1 auth-anonymous=1").arg(socketIn(folder_))});
    // A started process has not necessarily opened its socket yet, hence the polling with pactl
    // below.
    if (!server_.waitForStarted(kStartTimeoutMs)) return false;
    const QDeadlineTimer deadline(kStartTimeoutMs);
    while (!deadline.hasExpired()) {
        QProcess info;
        QProcessEnvironment asking = QProcessEnvironment::systemEnvironment();
        asking.insert(QStringLiteral("PULSE_SERVER"), QString::fromUtf8(address()));
        info.setProcessEnvironment(asking);
        info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
        if (info.waitForFinished(kAskTimeoutMs) && info.exitStatus() == QProcess::NormalExit && info.exitCode() == 0)
            return true;
        if (server_.state() == QProcess::NotRunning) return false;
        QThread::msleep(50);
    }
    return false;
}

void SoundServer::kill()
{
    // Without a process the id is 0, and a signal sent to 0 would reach the whole process group of
    // the tests.
    if (server_.state() == QProcess::NotRunning) return;
    resume();
    server_.kill();
    server_.waitForFinished(kAskTimeoutMs);
}

void SoundServer::pause() { ::kill(static_cast<pid_t>(server_.processId()), SIGSTOP); }

void SoundServer::resume() { ::kill(static_cast<pid_t>(server_.processId()), SIGCONT); }

std::vector<std::string> SoundServer::playing() const
{
    QProcess list;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PULSE_SERVER"), QString::fromUtf8(address()));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    list.setProcessEnvironment(environment);
    list.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sink-inputs")});
    // A made-up entry keeps a server that hangs, as after pause(), distinct from one that plays
    // nothing, which gives an empty list.
    if (!list.waitForFinished(kAskTimeoutMs)) return {"(pactl did not answer)"};
    std::vector<std::string> names;
    static const QRegularExpression name(QStringLiteral("media\\.name = \"([^\"]*)\""));
    const QString output = QString::fromUtf8(list.readAllStandardOutput());
    for (auto it = name.globalMatch(output); it.hasNext();) names.push_back(it.next().captured(1).toStdString());
    return names;
}

QByteArray SoundServer::address() const { return "unix:" + socketIn(folder_).toUtf8(); }

SilentSocket::SilentSocket()
{
    const QByteArray path = socketIn(folder_).toUtf8();
    sockaddr_un where{};
    // The path must leave room for its terminating zero, which the zeroed structure supplies.
    // Leaving here keeps fd_ at -1, so listening() reports false.
    if (static_cast<std::size_t>(path.size()) >= sizeof where.sun_path) return;
    where.sun_family = AF_UNIX;
    std::memcpy(where.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd_ >= 0 && (::bind(fd_, reinterpret_cast<sockaddr*>(&where), sizeof where) != 0 || ::listen(fd_, 64) != 0)) {
        ::close(fd_);
        fd_ = -1;
    }
}

SilentSocket::~SilentSocket()
{
    if (fd_ >= 0) ::close(fd_);
}

QByteArray SilentSocket::address() const { return "unix:" + socketIn(folder_).toUtf8(); }
