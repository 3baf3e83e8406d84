#pragma once

#include "reports/engine/ReportRow.h"

#include <QString>
#include <QVariant>

#include <functional>

namespace kvbzu {

// A value computed from a report row (a field, or a combination of fields).
using ReportExpression = std::function<QVariant(const ReportRow&)>;
// A condition on a report row (whether a band or element prints, whether a
// row counts in a sum).
using ReportCondition = std::function<bool(const ReportRow&)>;
// How a value prints.
using ReportFormat = std::function<QString(const QVariant&)>;

// The expression that reads one field.
inline ReportExpression fieldValue(const QString& field)
{
    return [field](const ReportRow& row) { return row.value(field); };
}

} // namespace kvbzu
