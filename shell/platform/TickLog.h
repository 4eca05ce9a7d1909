// With KLOTZFALL_TICK_LOG=<file> set, every tick appends its CLOCK_MONOTONIC time in microseconds
// to that file, one line each, so the tick pacing can be measured from outside.
#pragma once

namespace klotzfall::shell {

void logTick();

}  // namespace klotzfall::shell
