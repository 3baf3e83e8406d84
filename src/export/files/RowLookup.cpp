/*
 * Executes the prepared query through the file context, keeps column 0 of its first row, and
 * finishes the query before returning.
 */
#include "export/files/RowLookup.h"

#include "export/ExportFileContext.h"
#include "util/Error.h"

#include <QSqlError>

namespace kvbzu {

std::optional<QVariant> firstValue(ExportFileContext& file, QSqlQuery& prepared)
{
    file.execute(prepared);
    std::optional<QVariant> value;
    if (fetchRow(prepared))
        value = prepared.value(0);
    prepared.finish();
    return value;
}

} // namespace kvbzu
