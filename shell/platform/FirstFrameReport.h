// With KLOTZFALL_REPORT_FIRST_FRAME set, the first paint prints how long after the process started
// it came, in milliseconds, on stderr.
#pragma once

namespace klotzfall::shell {

void reportFirstFrame();

}  // namespace klotzfall::shell
