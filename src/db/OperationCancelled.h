#pragma once

#include "util/Error.h"

namespace kvbzu {

// Work on the database that was stopped on request (the user's "Cancelar",
// a termination signal) before it ended. Not a failure: whoever asked for
// the stop expects it, and nothing of the work is shown or written.
class OperationCancelled : public Error {
public:
    OperationCancelled() : Error(QStringLiteral("Operação cancelada.")) {}
};

} // namespace kvbzu
