/*
 * Builds Annex II, the stores flow for one month. computeAnnexII sets the frame labels and turns
 * the options into an optional SQL filter shared by both queries. It reads each material's entries
 * and exits before the month into a hash. It then walks the month's rows, grouped by material and
 * destination, carrying the running stock from one row to the next of the same material.
 * averageCost divides a value by a quantity in fixed four-decimal units.
 */
#include "annexes/StockFlow.h"

#include "annexes/AnnexClient.h"
#include "annexes/AnnexFrameTexts.h"
#include "annexes/AnnexStopped.h"
#include "db/Rows.h"
#include "db/DatabaseError.h"
#include "db/Tdm.h"
#include "util/Money.h"

#include <QHash>

namespace kvbzu {

namespace {

// This is the FROM shared by both queries. The filters test CENTROCUSTO.DESTINO and
// DESTINO.EMPRESA, which come from these LEFT JOINs.
const QString kFrom = QStringLiteral(
    " FROM ICADREQ I INNER JOIN REQUI R ON R.REQUI = I.REQUI "
    "LEFT JOIN CENTROCUSTO ON CENTROCUSTO.CODCCUSTO = I.CODCCUSTO "
    "LEFT JOIN DESTINO ON DESTINO.COD = CENTROCUSTO.DESTINO ");

struct Filter {
    QString sql;
    QVariantList values;
};

// Value in divided by quantity in, to four decimals, rounded half away from
// zero.
Money averageCost(const Money& value, const Money& quantity)
{
    // Both amounts are in ten-thousandths, so multiplying by 10000 keeps four decimals, and the
    // extra factor 2 leaves a doubled result to round from. For value 10.0000 (100000) and
    // quantity 3.0000 (30000): 100000 × 20000 / 30000 = 66666, then (66666 + 1) / 2 = 33333, which
    // is 3.3333.
    const __int128 numerator = static_cast<__int128>(value.tenThousandths()) * 10000 * 2;
    const __int128 denominator = quantity.tenThousandths();
    // The only caller passes a positive quantity, so the divisor is not zero there.
    __int128 doubled = numerator / denominator;
    const __int128 rounded = (doubled + (doubled >= 0 ? 1 : -1)) / 2;
    const qint64 units = static_cast<qint64>(rounded);
    const qint64 whole = units / 10000;
    const qint64 fraction = qAbs(units % 10000);
    // For -0.5000, units is -5000 and whole is 0, and the text of 0 carries no sign, so the minus
    // is added by hand. When whole is not zero, its own text already has the sign.
    const QString sign = units < 0 && whole == 0 ? QStringLiteral("-") : QString();
    return Money::fromText(sign + QString::number(whole) + u'.' + QStringLiteral("%1").arg(fraction, 4, 10, QLatin1Char('0')));
}

} // namespace

QString nineDigitDestination(const QString& code)
{
    // Trims the code, then left-pads it to nine characters with zeros. Codes longer than nine
    // characters are kept whole.
    return code.trimmed().rightJustified(9, u'0');
}

AnnexData computeAnnexII(const AnnexContext& context)
{
    const AnnexSelection& selection = context.selection;
    const AnnexClient client = AnnexClient::read(context.dm);
    AnnexData data;
    data.annex = QStringLiteral("II");
    fillFrame(data, selection, client, QStringLiteral("DEMONSTRATIVO DO FLUXO DE ALMOXARIFADO"),
              context.resolutionCaption);
    // The four signature label slots are reused for the two signature lines of this annex.
    setLabel(data, FrameLabel::Gestor, {});
    setLabel(data, FrameLabel::CargoGestor, QStringLiteral("Responsável p/ Almoxarifado"));
    setLabel(data, FrameLabel::Contabilista, {});
    setLabel(data, FrameLabel::Crc, QStringLiteral("Gestor"));

    Filter filter;
    QString unitLine;
    const QString code = context.options.destination.trimmed();
    // A unit code filters only when not filtering by entity. By entity with a consolidated
    // selection, or with no code, the filter stays empty.
    if (!context.options.byEntity && !code.isEmpty()) {
        const QString destination = nineDigitDestination(code);
        Rows unit = context.dm.read(QStringLiteral("SELECT COD, DESTI FROM DESTINO WHERE COD = CAST(? AS VARCHAR(64))"),
                             {destination});
        // An unknown unit code stops the annex with a warning that names the padded code.
        if (!unit.next())
            throw AnnexStopped(UserMessage{QStringLiteral("Atenção"), MessageIcon::Warning,
                                           QStringLiteral("Unidade / Setor não encontrada: ") + destination,
                                           MessageButtons::Ok});
        unitLine = QStringLiteral("UNIDADE/SETOR: ") + unit.value(1).toString().trimmed();
        filter = {QStringLiteral(" AND (CENTROCUSTO.DESTINO = CAST(? AS VARCHAR(64))) "), {destination}};
    } else if (context.options.byEntity && !selection.isConsolidated()) {
        filter = {QStringLiteral(" AND (DESTINO.EMPRESA = ?) "), {selection.CodEmp.toInt()}};
    }
    // This is set even when empty, so the heading's unit line is blank for runs by entity or
    // without a filter.
    setLabel(data, QStringLiteral("ppUnidade"), unitLine);

    // A positive year in the client's mexer overrides the selection's end year. Zero, or text that
    // is not a number, falls back to the end year.
    const int year = client.mexer.trimmed().toInt() > 0 ? client.mexer.trimmed().toInt() : selection.DtFim.year();
    // A month outside 1 to 12 (for example the default 0) falls back to the selection's month.
    const int monthNumber = context.options.stockMonth >= 1 && context.options.stockMonth <= 12
                                ? context.options.stockMonth
                                : selection.month;
    const QDate start(year, monthNumber, 1);
    const QDate end(year, monthNumber, start.daysInMonth());

    QHash<QString, std::pair<Money, Money>> previous;
    // Anything dated before the month's first day, by either date, counts toward the opening
    // stock. The values bind start twice, then the filter's values.
    Rows before = context.dm.read(QStringLiteral("SELECT I.CADPRO, SUM(I.QUAN1) QTDE, SUM(I.QUAN2) QTDS") + kFrom
                               + QStringLiteral("WHERE (R.DATAE < ? OR R.DTPAG < ?)") + filter.sql
                               + QStringLiteral(" GROUP BY I.CADPRO ORDER BY I.CADPRO"),
                           QVariantList{start, start} + filter.values);
    while (before.next())
        previous.insert(before.value(0).toString(),
                        {Money::fromVariant(before.value(1)), Money::fromVariant(before.value(2))});

    // Within each description, rows sort by summed exits (column 7) and entries (column 6), then
    // by destination name and material code.
    Rows month = context.dm.read(QStringLiteral("SELECT I.CADPRO, E.DISC1, E.UNID1, I.CODCCUSTO DESTINO, CENTROCUSTO.DESCR DESTI, "
                       "SUM(I.QUAN1) QUAN1, SUM(I.QUAN2) QUAN2, SUM(I.VATO1) VATO1")
            + kFrom
            + QStringLiteral("LEFT JOIN CADEST E ON E.CADPRO = I.CADPRO "
                             "WHERE (R.ENTR = 'S' OR R.SAID = 'S') "
                             "AND ((R.DATAE BETWEEN ? AND ?) OR (R.DTPAG BETWEEN ? AND ?))")
            + filter.sql
            + QStringLiteral(" GROUP BY I.CADPRO, E.DISC1, E.UNID1, I.CODCCUSTO, CENTROCUSTO.DESCR "
                             "ORDER BY E.DISC1, 7, 6, CENTROCUSTO.DESCR, I.CADPRO"),
        QVariantList{start, end, start, end} + filter.values);

    QString material;
    bool first = true;
    Money stock;
    while (month.next()) {
        const QString cadpro = month.value(0).toString();
        // The stock is reloaded from the hash only when the material changes; a material missing
        // from the hash gets a default-constructed pair. For example, previous entries 10 and
        // exits 4 give 6. A first destination with 5 in and 2 out ends at 9, and the next row of
        // that material starts at 9.
        if (first || cadpro != material) {
            const auto quantities = previous.value(cadpro);
            stock = quantities.first - quantities.second;
        }
        first = false;
        material = cadpro;
        const Money entries = Money::fromVariant(month.value(5));
        const Money exits = Money::fromVariant(month.value(6));
        const Money value = Money::fromVariant(month.value(7));
        const Money balance = entries + stock - exits;
        // Costs are shown only with positive entries, which also keeps averageCost from dividing
        // by zero.
        const bool hasEntries = entries.tenThousandths() > 0;
        data.rows << AnnexRow::detail(QStringLiteral("qrFluxo"))
                         .set(QStringLiteral("CADPRO"), cadpro.trimmed())
                         .set(QStringLiteral("DISC1"), month.value(1).toString().trimmed())
                         .set(QStringLiteral("UNID1"), month.value(2).toString().trimmed())
                         .set(QStringLiteral("SALDOANT"), QVariant::fromValue(stock))
                         .set(QStringLiteral("ENTRADAS"), QVariant::fromValue(entries))
                         .set(QStringLiteral("SAIDAS"), QVariant::fromValue(exits))
                         .set(QStringLiteral("SALDO"), QVariant::fromValue(balance))
                         .set(QStringLiteral("CUSTOMEDIO"), hasEntries ? QVariant::fromValue(averageCost(value, entries)) : QVariant())
                         .set(QStringLiteral("CUSTOTOTAL"), hasEntries ? QVariant::fromValue(value) : QVariant())
                         .set(QStringLiteral("DESTINO"), month.value(4).toString().trimmed())
                         .set(QStringLiteral("GRUPO"), 1);
        stock = balance;
    }
    return data;
}

} // namespace kvbzu
