#pragma once

#include <functional>

class QObject;

namespace kvbzu {

// Runs `call` on the thread of `receiver` and waits until it has run. While
// it waits, the caller looks at `givenUp` now and then: once that says the
// caller's work is no longer wanted, waiting ends, and a call that has not
// started yet does not run. True when the call ran to its end. On the
// receiver's own thread the call runs at once.
bool callOnThreadOf(QObject& receiver, std::function<void()> call, const std::function<bool()>& givenUp);

} // namespace kvbzu
