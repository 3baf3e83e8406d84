#include "export/files/RowLookup.h"

#include "export/ExportFileContext.h"
#include "util/Error.h"

#include <QSqlError>

namespace kvbzu {

std::optional<QVariant> firstValue(ExportFileContext& file, QSqlQuery& prepared)
{
    file.execute(prepared);
    std::optional<QVariant> value;
    if (prepared.next())
        value = prepared.value(0);
    else if (prepared.lastError().isValid())
        throw Error(prepared.lastError().text());
    prepared.finish();
    return value;
}

} // namespace kvbzu
