#pragma once

#include "support/TestDatabase.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace kvbzu::test {

// The rows of a query, each as its columns' texts joined with "|" (null
// columns as empty text), so whole result sets compare at once.
inline QStringList rows(TestDatabase& fixture, const QString& statement)
{
    QSqlQuery query = fixture.sql(statement);
    QStringList result;
    while (query.next()) {
        QStringList columns;
        for (int i = 0; i < query.record().count(); ++i)
            columns << query.value(i).toString();
        result << columns.join(u'|');
    }
    return result;
}

} // namespace kvbzu::test
