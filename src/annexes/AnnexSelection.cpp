#include "annexes/AnnexSelection.h"

#include "util/funcoes_kvb.h"

namespace kvbzu {

QStringList AnnexSelection::monthEntries()
{
    return {QStringLiteral("01 - Janeiro"),  QStringLiteral("02 - Fevereiro"), QStringLiteral("03 - Março"),
            QStringLiteral("04 - Abril"),    QStringLiteral("05 - Maio"),      QStringLiteral("06 - Junho"),
            QStringLiteral("07 - Julho"),    QStringLiteral("08 - Agosto"),    QStringLiteral("09 - Setembro"),
            QStringLiteral("10 - Outubro"),  QStringLiteral("11 - Novembro"),  QStringLiteral("12 - Dezembro")};
}

QString AnnexSelection::entityEntry(int empresa, const QString& name)
{
    return QStringLiteral("%1 - ").arg(empresa, 2, 10, QLatin1Char('0')) + name;
}

AnnexSelection AnnexSelection::forMonth(int month, const QString& fiscalYear)
{
    AnnexSelection selection;
    selection.fiscalYear = fiscalYear;
    if (month < 1 || month > 12)
        return selection;
    selection.month = month;
    selection.monthEntry = monthEntries().at(month - 1);
    const QString mm = selection.monthNumber();
    const int year = fiscalYear.toInt();
    // The last day through the first day of the next month (December rolls
    // over to January of the next year).
    const int lastDay = UltimoDiaMes(static_cast<quint16>(month), static_cast<quint16>(year));
    // January's period starts on the 2nd (the 1st holds the opening
    // balances); its period text still names day 01.
    selection.DtIni = QDate(year, month, month == 1 ? 2 : 1);
    selection.DtFim = QDate(year, month, lastDay);
    selection.sDtIni = QStringLiteral("'01.") + mm + u'.' + fiscalYear + u'\'';
    selection.sDtFim = u'\'' + QString::number(lastDay) + u'.' + mm + u'.' + fiscalYear + u'\'';
    return selection;
}

void AnnexSelection::chooseEntity(const QString& entry)
{
    entityText = entry;
    CodEmp = entry.left(2);
}

} // namespace kvbzu
