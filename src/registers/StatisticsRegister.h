#pragma once

#include <QString>
#include <QStringList>

namespace kvbzu {

class Tdm;

// The municipal statistics: 21 counts per reference month "MM/YYYY".
inline constexpr int kStatisticsCount = 21;

// "CAMPO_01" to "CAMPO_21".
QString statisticsField(int number);

// "01/" + year to "12/" + year.
QStringList referencesOfYear(const QString& year);

// Puts the counts of the base month into the record dataset as the new
// month's row (appended when the new month has none, changed otherwise),
// ready to be saved. False, with the record untouched, when the base month
// has no row. Raises kvbzu::Error on database errors.
bool copyStatistics(Tdm& dm, const QString& baseReference, const QString& newReference);

} // namespace kvbzu
