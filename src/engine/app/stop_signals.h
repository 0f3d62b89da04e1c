#pragma once
// SIGINT and SIGTERM end a run the same way whether it draws or not: the frame under way finishes,
// the dump and screenshot are written if asked for, progress is not saved, and the exit code is
// 128 + the signal's number. A second signal while that happens ends the program at once.
namespace regolith::app {

// Installs the handlers and tells SDL to leave these signals alone. Call before SDL starts.
void catchStopSignals();
// The signal that asked the run to stop, or 0.
int stopSignal();

}  // namespace regolith::app
