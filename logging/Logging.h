// The program's one logging category, "klotzfall". Each place that recovers quietly from a fault
// leaves a warning here; it stays silent unless QT_LOGGING_RULES asks for it
// (QT_LOGGING_RULES="klotzfall.warning=true").
#pragma once

#include <QLoggingCategory>

namespace klotzfall::logging {

Q_DECLARE_LOGGING_CATEGORY(lcKlotzfall)

// Sends Qt Multimedia's own complaints (no audio device, a sound server that is not there) to the
// klotzfall category, so that they too are shown only when asked for; other messages pass on.
void routeMultimediaMessages();

}  // namespace klotzfall::logging
