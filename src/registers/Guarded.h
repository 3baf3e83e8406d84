#pragma once

#include <functional>

namespace kvbzu {

class MessageService;

// Runs a window's handler; an error it lets through is shown to the user as
// an error message ("Erro") instead of ending the program.
void runGuarded(MessageService& messages, const std::function<void()>& handler);

} // namespace kvbzu
