// The program's one logging category, "klotzfall". Each place that recovers quietly from a fault
// leaves a warning here; it stays silent unless QT_LOGGING_RULES asks for it
// (QT_LOGGING_RULES="klotzfall.warning=true").
#pragma once

#include <QLoggingCategory>

namespace klotzfall::logging {

Q_DECLARE_LOGGING_CATEGORY(lcKlotzfall)

}  // namespace klotzfall::logging
