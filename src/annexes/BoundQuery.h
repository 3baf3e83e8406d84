#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariantList>

namespace kvbzu {

class Tdm;

// Runs `sql` with `values` bound to its parameters in order and returns the
// query before its first row; raises DatabaseError on failure.
QSqlQuery runBound(Tdm& dm, const QString& sql, const QVariantList& values);

} // namespace kvbzu
