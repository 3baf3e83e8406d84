#pragma once

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>

namespace kvbzu {

// Fills an accounting database that has its structure but no data with a
// year of the demo municipality: organisation, budget, revenue, expense,
// cash, journal, stores and the program's registers. The same year and scale
// always give the same data. Returns each table filled with its number of
// rows. Raises kvbzu::Error when a row is refused.
QList<QPair<QString, qint64>> generateDemoData(QSqlDatabase& db, int year, int scale);

} // namespace kvbzu
