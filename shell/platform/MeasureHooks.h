// What the measuring build (-DKLOTZFALL_MEASURE=ON, for scripts/perf) observes in the view: the
// first frame and every tick. In every other build the hooks are empty and cost nothing.
#pragma once

#ifdef KLOTZFALL_MEASURE
#include "shell/platform/FirstFrameReport.h"
#include "shell/platform/TickLog.h"
#else
namespace klotzfall::shell {

inline void reportFirstFrame() {}
inline void logTick() {}

}  // namespace klotzfall::shell
#endif
