/*
 * Names the statistics columns and the twelve references of a year. It copies one month's counts
 * into the data module's statistics record dataset, so the caller can save them under another
 * reference.
 */
#include "registers/StatisticsRegister.h"

#include "db/Tdm.h"
#include "db/ListQuery.h"

namespace kvbzu {

QString statisticsField(int number)
{
    // The number is zero-padded to two digits, so 7 gives "CAMPO_07" and 21 gives "CAMPO_21".
    return QStringLiteral("CAMPO_%1").arg(number, 2, 10, QLatin1Char('0'));
}

QStringList referencesOfYear(const QString& year)
{
    QStringList references;
    for (int month = 1; month <= 12; ++month)
        references << QStringLiteral("%1/%2").arg(month, 2, 10, QLatin1Char('0')).arg(year);
    return references;
}

bool copyStatistics(Tdm& dm, const QString& baseReference, const QString& newReference)
{
    Rows base = runQuery(dm, {QStringLiteral("SELECT * FROM KVBZU_ESTATISTICA WHERE REFERENCIA = ?"), {baseReference}});
    // Only the first base row is read. When there is none, the statistics dataset is never opened.
    if (!base.next())
        return false;

    dm.cdsESTAT.open(dm.Conexao(), newReference);
    ClientDataset& record = dm.cdsESTAT.dataset();
    // The record is left in append or edit state, with its values set, for the caller to save.
    if (record.isEmpty())
        record.append();
    else
        record.edit();
    record.setValue(QStringLiteral("REFERENCIA"), newReference);
    for (int number = 1; number <= kStatisticsCount; ++number) {
        const QString field = statisticsField(number);
        record.setValue(field, base.value(field));
    }
    return true;
}

} // namespace kvbzu
