#include "sound/QtEffectBackend.h"

#include <atomic>
#include <utility>
#include <vector>

#include <QFile>
#include <QThread>
#include <QUrl>

#include "logging/Logging.h"

namespace klotzfall::sound {

namespace {

// Long enough for a sound system that answers, however slowly it stops its effects.
constexpr unsigned long kStopWaitMs = 1000;

std::atomic<bool> threadLeftBehind{false};

}  // namespace

QtEffectBackend::QtEffectBackend(std::span<const std::string_view> names, const QString& folder,
                                 std::shared_ptr<EffectStates> states)
    : states_(std::move(states)),
      thread_(std::make_unique<QThread>())
{
    std::vector<std::pair<std::string, QUrl>> sources;
    for (const std::string_view name : names) {
        const QString path = folder + u'/' + QString::fromUtf8(name) + QStringLiteral(".wav");
        if (!QFile::exists(path)) {
            qCWarning(logging::lcKlotzfall) << "sound: no file" << path;
            continue;
        }
        // A path starting with ':' is a resource, which QSoundEffect addresses as qrc:.
        sources.emplace_back(std::string(name),
                             path.startsWith(u':') ? QUrl(QStringLiteral("qrc") + path) : QUrl::fromLocalFile(path));
        states_->add(std::string(name));
    }
    thread_->setObjectName(QStringLiteral("klotzfall sound"));
    worker_ = new EffectWorker(std::move(sources), states_);
    worker_->moveToThread(thread_.get());
    thread_->start();
    QMetaObject::invokeMethod(worker_, &EffectWorker::load, Qt::QueuedConnection);
}

QtEffectBackend::~QtEffectBackend()
{
    // The worker and its effects go in their own thread, after the plays asked for before; then
    // the thread ends.
    QMetaObject::invokeMethod(
        worker_, [worker = worker_] { worker->shutDown(); }, Qt::QueuedConnection);
    if (!thread_->wait(kStopWaitMs)) {
        qCWarning(logging::lcKlotzfall) << "sound: the sound system did not answer; its thread is left behind";
        threadLeftBehind = true;
        // Destroying a running QThread aborts the process; the thread keeps what it uses alive.
        (void)thread_.release();
    }
}

bool QtEffectBackend::has(std::string_view name) const { return states_->has(name); }

void QtEffectBackend::play(std::string_view name)
{
    QMetaObject::invokeMethod(
        worker_, [worker = worker_, name = std::string(name)] { worker->play(name); }, Qt::QueuedConnection);
}

void QtEffectBackend::stop(std::string_view name)
{
    QMetaObject::invokeMethod(
        worker_, [worker = worker_, name = std::string(name)] { worker->stop(name); }, Qt::QueuedConnection);
}

bool soundThreadLeftBehind() { return threadLeftBehind; }

}  // namespace klotzfall::sound
