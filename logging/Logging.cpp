#include "logging/Logging.h"

namespace klotzfall::logging {

// Warnings are off unless a rule turns them on: the player has nothing to act on.
Q_LOGGING_CATEGORY(lcKlotzfall, "klotzfall", QtCriticalMsg)

}  // namespace klotzfall::logging
