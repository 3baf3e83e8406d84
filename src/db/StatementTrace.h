#pragma once

#include <QString>
#include <QVariantList>

namespace kvbzu {

// Receives every statement the data module runs for an export, with the
// values bound to it, in the order they ran: the export benchmark runs the
// same statements again against the database alone.
class StatementTrace {
public:
    virtual ~StatementTrace() = default;
    virtual void executed(const QString& sql, const QVariantList& boundValues) = 0;
};

} // namespace kvbzu
