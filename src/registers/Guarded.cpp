/*
 * Calls the handler and shows an Error's message, or any other std::exception's what() text,
 * through messages.error. Exceptions not derived from std::exception propagate.
 */
#include "registers/Guarded.h"

#include "util/MessageService.h"
#include "util/Error.h"

namespace kvbzu {

void runGuarded(MessageService& messages, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const Error& error) {
        messages.error(error.message());
    } catch (const std::exception& error) {
        messages.error(QString::fromLocal8Bit(error.what()));
    }
}

} // namespace kvbzu
