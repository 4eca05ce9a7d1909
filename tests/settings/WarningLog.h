// The klotzfall category's warnings, switched on and collected while a test runs.
#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include "logging/Logging.h"

// Only one may live at a time: a Qt message handler is a plain function, so record finds its
// object through the static current_.
class WarningLog {
public:
    WarningLog() : wasEnabled_(category().isWarningEnabled())
    {
        current_ = this;
        category().setEnabled(QtWarningMsg, true);
        previous_ = qInstallMessageHandler(&WarningLog::record);
    }
    ~WarningLog()
    {
        // The old handler goes back first, so record is no longer installed when current_ becomes
        // null.
        qInstallMessageHandler(previous_);
        category().setEnabled(QtWarningMsg, wasEnabled_);
        current_ = nullptr;
    }
    WarningLog(const WarningLog&) = delete;
    WarningLog& operator=(const WarningLog&) = delete;

    const QStringList& messages() const { return messages_; }
    bool has(const QString& part) const { return !messages_.filter(part).isEmpty(); }

private:
    static QLoggingCategory& category() { return const_cast<QLoggingCategory&>(klotzfall::logging::lcKlotzfall()); }

    static void record(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        // The category is a C string, so its text is compared, not its address. A match is kept
        // here and not passed on; other categories and other message types go to the handler that
        // was there before.
        if (current_ && type == QtWarningMsg && qstrcmp(context.category, "klotzfall") == 0)
            current_->messages_.append(message);
        else if (current_ && current_->previous_)
            current_->previous_(type, context, message);
    }

    static inline WarningLog* current_ = nullptr;
    bool wasEnabled_;
    QtMessageHandler previous_ = nullptr;
    QStringList messages_;
};
