#pragma once

namespace kvbzu {

// SIGINT and SIGTERM as requests the program answers in its own order:
// the handler only notes the signal and wakes whoever listens, and the
// program then stops its work, closes its windows, detaches from the
// database and ends.
//
// The database client installs handlers of its own for these signals the
// first time it is used, and on a signal they start the engine's shutdown
// on a thread of the engine's; the program's own detach then waits for
// that shutdown, and an embedded engine that hangs there keeps the
// database locked for every other program. So the client is made to
// install its handlers at once, and ours replace them: the engine is shut
// down only at the process's end, after every attachment was detached.
// Nor may a signal interrupt a wait of the engine's own threads: the
// signals are blocked in every thread made after this call and taken by a
// thread of their own.
//
// Call early in main(), before any other thread is made and before any
// database work. A test process sends the signal to the process (kill),
// not to one of its threads (raise), whose block would keep it.
void takeTerminationSignals();

// For programs that do not stop their work on request: the database
// client's handlers are replaced by the system's default, so that SIGINT
// and SIGTERM end the process at once, as they do any program.
void endAtOnceOnTerminationSignals();

// The number of the first termination signal received; 0 while none came.
// Safe from any thread.
int terminationSignal();

// A descriptor that becomes readable when a termination signal arrives
// (read one byte per signal), for a socket notifier; -1 when none could be
// made.
int terminationSignalDescriptor();

// Ends the process with `status` once `seconds` have passed, unless it ended
// before: started when the program's work is over and only the database's
// detach and the engine's shutdown are left, which the embedded engine has
// been seen to spin in for good (with its lock on the database held).
void endProcessWithin(int seconds, int status);

// The exit status of a process ended by `signalNumber`, as shells report
// it: 128 + the number (130 for SIGINT, 143 for SIGTERM).
constexpr int exitStatusForSignal(int signalNumber) { return 128 + signalNumber; }

} // namespace kvbzu
