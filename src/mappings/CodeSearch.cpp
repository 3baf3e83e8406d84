/*
 * Decides whether one reference row passes the code picker's search; the first box that is not
 * empty decides on its own.
 */
#include "mappings/CodeSearch.h"

#include "util/funcoes.h"

namespace kvbzu {

bool CodeSearch::matches(const CodeTable::Row& row) const
{
    if (!code.isEmpty())
        return row.code.startsWith(code);
    if (!description.isEmpty())
        return UpperAscii(row.description).contains(UpperAscii(description));
    return true;
}

} // namespace kvbzu
