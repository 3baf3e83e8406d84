/*
 * Changes the export's decimal comma into a point before parsing.
 */
#include "audit/RecordAmount.h"

namespace kvbzu {

Money recordAmount(const QString& field)
{
    QString text = field.trimmed();
    text.replace(u',', u'.');
    return Money::fromText(text);
}

} // namespace kvbzu
