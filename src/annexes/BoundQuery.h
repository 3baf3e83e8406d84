#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariantList>

namespace kvbzu {

class Tdm;

// Runs `sql` with `values` bound to its parameters in order and returns the
// query before its first row; raises DatabaseError with the engine's text
// when the statement is refused (as it is prepared or as it runs). Read its
// rows with fetchRow (db/DatabaseError.h).
QSqlQuery runBound(Tdm& dm, const QString& sql, const QVariantList& values = {});

} // namespace kvbzu
