#include "mappings/CodeSearch.h"

namespace kvbzu {

namespace {

QString asciiUpper(QString text)
{
    for (QChar& c : text) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    }
    return text;
}

} // namespace

bool CodeSearch::matches(const CodeTable::Row& row) const
{
    if (!code.isEmpty())
        return row.code.startsWith(code);
    if (!description.isEmpty())
        return asciiUpper(row.description).contains(asciiUpper(description));
    return true;
}

} // namespace kvbzu
