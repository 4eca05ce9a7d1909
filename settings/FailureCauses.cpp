/*
 * Keeps each distinct failure text in a process-wide set under a mutex, so only its first
 * insertion returns true.
 */
#include "settings/FailureCauses.h"

#include <mutex>
#include <set>
#include <string>

namespace klotzfall::settings {

bool isNewFailureCause(std::string_view cause)
{
    static std::mutex guard;
    static std::set<std::string, std::less<>> told;
    const std::lock_guard<std::mutex> lock(guard);
    return told.emplace(cause).second;
}

}  // namespace klotzfall::settings
