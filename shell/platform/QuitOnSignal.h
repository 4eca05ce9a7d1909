// SIGTERM, SIGINT and SIGHUP end the game as File > Exit does. The handler only writes a byte to a
// pipe; a notifier on the UI thread reads it and asks for the quit from the event loop, so whatever
// that thread is doing (a settings write above all) finishes first. Windows has none of these
// signals: there the end of the session (WM_QUERYENDSESSION, Qt's commitDataRequest) ends the game
// the same way.
#pragma once

#include <functional>

class QObject;

namespace klotzfall::shell {

// Installs the handlers; first thing in main, before any thread exists. A signal that was ignored
// when the program started (nohup, a shell's background job) stays ignored. From then on none of
// them ends the program on the spot, not even a second one while it quits.
void catchQuitSignals();

// Calls quit on owner's thread, from its event loop, after each batch of signals caught, those
// caught before this call included. Without catchQuitSignals it does nothing.
void watchQuitSignals(QObject* owner, std::function<void()> quit);

}  // namespace klotzfall::shell
