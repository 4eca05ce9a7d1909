// The causes of settings failures told so far in this run. A full disk or a file-size limit makes
// every write fail the same way: the log names each cause the first time it appears, and a later,
// different cause too, instead of repeating one line at every write.
#pragma once

#include <string_view>

namespace klotzfall::settings {

// True the first time this process meets cause (the system's reason, such as "File too large").
bool isNewFailureCause(std::string_view cause);

}  // namespace klotzfall::settings
