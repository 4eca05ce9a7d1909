// The klotzfall category's warnings while an object of this lives, for the tests that check what
// a quiet recovery tells; with rules that turn them on, its debug lines too.
#pragma once

#include <algorithm>
#include <string>

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

class CapturedWarnings {
public:
    explicit CapturedWarnings(const QString& rules = QStringLiteral("klotzfall.warning=true"))
    {
        QLoggingCategory::setFilterRules(rules);
        previous_ = qInstallMessageHandler(&CapturedWarnings::capture);
    }
    ~CapturedWarnings()
    {
        qInstallMessageHandler(previous_);
        QLoggingCategory::setFilterRules(QString());
        messages().clear();
    }
    CapturedWarnings(const CapturedWarnings&) = delete;
    CapturedWarnings& operator=(const CapturedWarnings&) = delete;

    static QStringList& messages()
    {
        static QStringList captured;
        return captured;
    }
    // Whether any of them holds part.
    static bool any(const QString& part)
    {
        return std::any_of(messages().begin(), messages().end(), [&](const QString& m) { return m.contains(part); });
    }
    // All of them, a line each, for a failed check's message.
    static std::string text() { return messages().join(u'\n').toStdString(); }

private:
    static void capture(QtMsgType, const QMessageLogContext&, const QString& message) { messages().append(message); }
    QtMessageHandler previous_ = nullptr;
};
