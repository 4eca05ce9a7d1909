#include "logging/Logging.h"

#include <QString>

namespace klotzfall::logging {

// Warnings are off unless a rule turns them on: the player has nothing to act on.
Q_LOGGING_CATEGORY(lcKlotzfall, "klotzfall", QtCriticalMsg)

namespace {

QtMessageHandler previousHandler = nullptr;

// Qt Multimedia and its PulseAudio back end write some warnings to the default category, so
// those are told apart by their wording.
bool isFromMultimedia(const QMessageLogContext& context, const QString& message)
{
    const QLatin1String category(context.category ? context.category : "");
    if (category.startsWith(QLatin1String("qt.multimedia"))) return true;
    if (category != QLatin1String("default")) return false;
    for (const char* start :
         {"QSoundEffect", "QAudio", "QPulseAudio", "PulseAudio", "No audio device", "QMediaDevices"})
        if (message.startsWith(QLatin1String(start))) return true;
    return message.contains(QLatin1String("audio device"), Qt::CaseInsensitive);
}

void filterMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg && isFromMultimedia(context, message)) {
        // Handed on directly: a message logged from inside a handler loses its category.
        if (lcKlotzfall().isWarningEnabled() && previousHandler) {
            const QMessageLogContext routed(context.file, context.line, context.function, lcKlotzfall().categoryName());
            previousHandler(QtWarningMsg, routed, QStringLiteral("sound: ") + message);
        }
        return;
    }
    if (previousHandler) previousHandler(type, context, message);
}

}  // namespace

void routeMultimediaMessages()
{
    static const bool installed = [] {
        previousHandler = qInstallMessageHandler(filterMessage);
        return true;
    }();
    (void)installed;
}

}  // namespace klotzfall::logging
