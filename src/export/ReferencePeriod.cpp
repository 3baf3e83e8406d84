/*
 * Builds the month's first and last days as quoted "dd.mm.yyyy" texts for period conditions and
 * derives the month and year digits from the last-day text.
 */
#include "export/ReferencePeriod.h"

#include "util/funcoes_kvb.h"

namespace kvbzu {

ReferencePeriod::ReferencePeriod(int month, const QString& fiscalYear) : month_(month), year_(fiscalYear)
{
    if (!isValid())
        return;
    const QString mm = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
    const int lastDay = UltimoDiaMes(static_cast<quint16>(month), static_cast<quint16>(fiscalYear.toUInt()));
    sDtIni_ = QStringLiteral("'01.") + mm + u'.' + year_ + u'\'';
    sDtFim_ = u'\'' + QString::number(lastDay) + u'.' + mm + u'.' + year_ + u'\'';
}

QDate ReferencePeriod::lastDay() const
{
    return QDate(year_.toInt(), month_, 1).addMonths(1).addDays(-1);
}

QString ReferencePeriod::monthYearDigits() const
{
    // The text has the form "'31.03.2011'" with a two-digit day, so the seven characters from
    // index 4 are "03.2011", and removing the dot gives "032011".
    return sDtFim_.mid(4, 7).remove(u'.');
}

} // namespace kvbzu
