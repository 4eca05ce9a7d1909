// Without a display Qt gives up with a fatal message that blames the installation, and aborts
// with a core dump. While the application object is created, that becomes one line that says
// what is missing, and exit status 1.
#pragma once

namespace klotzfall::shell {

// Call before the QApplication is created ...
void beginDisplayCheck();
// ... and once it exists.
void endDisplayCheck();

}  // namespace klotzfall::shell
