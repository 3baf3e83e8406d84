/*
 * Builds the data of Annex VI, expenditure execution. AllocationSums first runs three grouped
 * queries over the changes, the commitments and payments, and the parcel payments, and merges
 * their sums per FICHA into one hash. The DESDIS query then streams the allocations. Each row gets
 * its texts, its DOTAC and its FICHA's sums, and compute derives the printed amounts. Two Totals
 * objects accumulate each row, one per unit and one overall. All four queries share the allocation
 * filter from conditions, so the sums cover the same allocations as the listed rows.
 */
#include "annexes/ExpenditureExecution.h"

#include "annexes/AnnexClient.h"
#include "annexes/AnnexFrameTexts.h"
#include "db/Rows.h"
#include "db/DatabaseError.h"
#include "db/Tdm.h"
#include "util/Money.h"

#include <QHash>

namespace kvbzu {

namespace {

const QString kContas = QStringLiteral("qrContas");
// CODLO both groups the rows and keys the unit footer rows.
const QString kUnit = QStringLiteral("CODLO");

// One per-allocation sum: its name and the CASE expression it adds up. `?`
// stands for the month number.
struct SumColumn {
    const char* name;
    // Each expression holds exactly one ?, because add binds one month value per column before the
    // filter's values.
    const char* expression;
};

// Reductions and supplementations of the allocation (DESALD).
const QList<SumColumn> kChanges{
    {"SuplePosAnt", "CASE WHEN T.VALOR > 0 AND EXTRACT(MONTH FROM T.DTLAN) < ? THEN T.VALOR END"},
    {"SupleNegAnt", "CASE WHEN T.VALOR < 0 AND EXTRACT(MONTH FROM T.DTLAN) < ? THEN T.VALOR END"},
    {"SuplePosMes", "CASE WHEN T.VALOR > 0 AND EXTRACT(MONTH FROM T.DTLAN) = ? THEN T.VALOR END"},
    {"SupleNegMes", "CASE WHEN T.VALOR < 0 AND EXTRACT(MONTH FROM T.DTLAN) = ? THEN T.VALOR END"},
};
// Commitments, their annulments and the payments of commitments without
// parcels (DESPES).
const QList<SumColumn> kCommitments{
    {"EmpMes", "CASE WHEN T.VADEM > 0 AND EXTRACT(MONTH FROM T.DATAE) = ? THEN T.VADEM END"},
    {"EmpAcu", "CASE WHEN T.VADEM > 0 AND EXTRACT(MONTH FROM T.DATAE) <= ? THEN T.VADEM END"},
    {"EmpAnuMes", "CASE WHEN T.VADEM < 0 AND EXTRACT(MONTH FROM T.DATAE) = ? THEN T.VADEM END"},
    {"EmpAnuAcu", "CASE WHEN T.VADEM < 0 AND EXTRACT(MONTH FROM T.DATAE) <= ? THEN T.VADEM END"},
    {"EmpPagMes", "CASE WHEN T.SUBEM = 0 AND X.ORGAO <> '99' AND EXTRACT(MONTH FROM T.DTPAG) = ? THEN T.VAPAG END"},
    {"EmpPagAcu", "CASE WHEN T.SUBEM = 0 AND X.ORGAO <> '99' AND EXTRACT(MONTH FROM T.DTPAG) <= ? THEN T.VAPAG END"},
};
// Payments of commitment parcels (DESSUB).
const QList<SumColumn> kParcels{
    {"SubPagMes", "CASE WHEN X.ORGAO <> '99' AND EXTRACT(MONTH FROM S.DTPAG) = ? THEN S.VAPAG END"},
    {"SubPagAcu", "CASE WHEN X.ORGAO <> '99' AND EXTRACT(MONTH FROM S.DTPAG) <= ? THEN S.VAPAG END"},
};

using FichaSums = QHash<int, QHash<QString, QVariant>>;

// Holds references to the database and the selection, so both must outlive it.
class AllocationSums {
public:
    AllocationSums(Tdm& dm, const AnnexSelection& selection) : dm_(dm), selection_(selection) {}

    // The allocation conditions on DESDIS X: the link group prefix (always,
    // blank for all), the link code prefix when given, the entity.
    QString conditions(QVariantList& values) const
    {
        // The group condition is always added; a blank VGRUPO binds just "%".
        QString sql = QStringLiteral(" X.VINGRUPO LIKE CAST(? AS VARCHAR(64)) ");
        values << selection_.VGRUPO.trimmed() + u'%';
        if (!selection_.VCODIGO.trimmed().isEmpty()) {
            sql += QStringLiteral(" AND X.VINCODIGO LIKE CAST(? AS VARCHAR(64)) ");
            values << selection_.VCODIGO.trimmed() + u'%';
        }
        if (!selection_.isConsolidated()) {
            sql += QStringLiteral(" AND X.EMPRESA = ?");
            values << selection_.CodEmp.toInt();
        }
        return sql;
    }

    // Selects the FICHA and one SUM per column, so result column i+1 belongs to columns[i]. The
    // month values are pushed before conditions adds its own, matching the placeholder order in
    // the SQL. A null sum, where no row met the CASE, is skipped and leaves that name absent.
    void add(FichaSums& sums, const QString& from, const QString& ficha, const QList<SumColumn>& columns)
    {
        QVariantList values;
        QStringList selected;
        for (const SumColumn& column : columns) {
            selected << QStringLiteral("SUM(%1)").arg(QLatin1String(column.expression));
            values << selection_.month;
        }
        const QString sql = QStringLiteral("SELECT %1, %2 ").arg(ficha, selected.join(QStringLiteral(", "))) + from
                            + QStringLiteral(" WHERE ") + conditions(values) + QStringLiteral(" GROUP BY ") + ficha;
        Rows q = dm_.read(sql, values);
        while (q.next()) {
            // The FICHA's entry is created on first sight, so later queries merge into the same
            // inner hash. The three lists use distinct names, so nothing is overwritten.
            QHash<QString, QVariant>& row = sums[q.value(0).toInt()];
            for (int i = 0; i < columns.size(); ++i)
                if (!q.value(i + 1).isNull())
                    row.insert(QLatin1String(columns.at(i).name),
                               QVariant::fromValue(Money::fromVariant(q.value(i + 1))));
        }
    }

    FichaSums all()
    {
        FichaSums sums;
        add(sums, QStringLiteral("FROM DESALD T INNER JOIN DESDIS X ON X.FICHA = T.FICHA"), QStringLiteral("T.FICHA"),
            kChanges);
        add(sums, QStringLiteral("FROM DESPES T INNER JOIN DESDIS X ON X.FICHA = T.FICHA"), QStringLiteral("T.FICHA"),
            kCommitments);
        // Parcels reach their allocation through their commitment's FICHA.
        add(sums,
            QStringLiteral("FROM DESSUB S INNER JOIN DESPES T ON T.PKEMP = S.PKEMP "
                           "INNER JOIN DESDIS X ON X.FICHA = T.FICHA"),
            QStringLiteral("T.FICHA"), kParcels);
        return sums;
    }

private:
    Tdm& dm_;
    const AnnexSelection& selection_;
};

// An absent or null field reads as zero.
Money amount(const AnnexRow& row, const char* name)
{
    const QVariant value = row.value(QLatin1String(name));
    return value.isNull() ? Money() : value.value<Money>();
}

// Take DOTAC 5000, SuplePosAnt 500, SupleNegAnt -200, SuplePosMes 100, EmpAcu 1000, EmpAnuAcu
// -100, EmpPagAcu 300 and SubPagAcu 200. DotacaoAtu is 5300 and Suplementacao is 100.
// SaldoDisponivel is 5400 - 1000 - (-100) = 5500. Because EmpAnuAcu is not positive, RestosPagar
// is 1000 + (-100) - 500 = 400.
void compute(AnnexRow& row)
{
    const Money dotacaoAtu = amount(row, "DOTAC") + amount(row, "SuplePosAnt") + amount(row, "SupleNegAnt");
    const Money suplementacao = amount(row, "SuplePosMes") + amount(row, "SupleNegMes");
    const Money empAcu = amount(row, "EmpAcu");
    const Money empAnuAcu = amount(row, "EmpAnuAcu");
    const Money paid = amount(row, "EmpPagAcu") + amount(row, "SubPagAcu");
    const bool annulmentsPositive = empAnuAcu.tenThousandths() > 0;
    const Money restos = annulmentsPositive ? empAcu - empAnuAcu - paid : empAcu + empAnuAcu - paid;
    row.set(QStringLiteral("DotacaoAtu"), QVariant::fromValue(dotacaoAtu))
        .set(QStringLiteral("Suplementacao"), QVariant::fromValue(suplementacao))
        .set(QStringLiteral("SaldoDisponivel"), QVariant::fromValue(dotacaoAtu + suplementacao - empAcu - empAnuAcu))
        .set(QStringLiteral("PagosMes"), QVariant::fromValue(amount(row, "EmpPagMes")))
        .set(QStringLiteral("PagosAcu"), QVariant::fromValue(amount(row, "EmpPagAcu")))
        .set(QStringLiteral("RestosPagar"), QVariant::fromValue(restos));
}

// Keeps one sum per printed amount, indexed in the order of expenditureExecutionAmounts. Null
// fields, such as a FICHA without commitments, are skipped.
struct Totals {
    QList<Money> sums = QList<Money>(expenditureExecutionAmounts().size());

    void add(const AnnexRow& row)
    {
        for (int i = 0; i < sums.size(); ++i) {
            const QVariant value = row.value(expenditureExecutionAmounts().at(i));
            if (!value.isNull())
                sums[i] += value.value<Money>();
        }
    }
    // Writes all ten amounts, with zero where nothing was added.
    void writeTo(AnnexFields& fields) const
    {
        for (int i = 0; i < sums.size(); ++i)
            fields.set(expenditureExecutionAmounts().at(i), QVariant::fromValue(sums.at(i)));
    }
};

} // namespace

// The column order of the printed amounts; Totals indexes by this list, and the layout places its
// columns by it.
const QStringList& expenditureExecutionAmounts()
{
    static const QStringList amounts{
        QStringLiteral("DotacaoAtu"), QStringLiteral("Suplementacao"),   QStringLiteral("EmpMes"),
        QStringLiteral("EmpAcu"),     QStringLiteral("EmpAnuMes"),       QStringLiteral("EmpAnuAcu"),
        QStringLiteral("SaldoDisponivel"), QStringLiteral("SubPagMes"), QStringLiteral("SubPagAcu"),
        QStringLiteral("RestosPagar")};
    return amounts;
}

AnnexData computeAnnexVI(const AnnexContext& context)
{
    const AnnexSelection& selection = context.selection;
    AnnexData data;
    data.annex = QStringLiteral("VI");
    fillFrame(data, selection, AnnexClient::read(context.dm),
              QStringLiteral("DEMONSTRATIVO DA EXECUÇÃO DA DESPESA ORÇAMENTÁRIA"), context.resolutionCaption);
    // The Vinculo label shows only when a link group was selected; otherwise its header is hidden.
    if (!selection.VGRUPO.trimmed().isEmpty())
        setLabel(data, FrameLabel::Vinculo,
                 QStringLiteral("VINGRUPO = ") + selection.VGRUPO + QStringLiteral(" VINCODIGO = ") + selection.VCODIGO);
    else
        data.hideHeader(FrameLabel::Vinculo);

    AllocationSums allocationSums(context.dm, selection);
    const FichaSums sums = allocationSums.all();

    QVariantList values;
    // The main query's only placeholders come from conditions, so values holds just the filter's
    // values.
    const QString sql =
        QStringLiteral("SELECT X.CODLO, X.PODER, TP.NOME NOMEPODER, X.PODER || X.ORGAO ORGAO, TG.NOME NOMEORGAO, "
                       "TU.NOME NOMEUNIDADE, X.FUNCAO, X.PROJATIV, X.FICHA, X.CFPRO, X.SUBFUNCAO, X.PROGRAMA, "
                       "X.CATEC, X.DOTAC FROM DESDIS X "
                       "INNER JOIN TABPODER TP ON TP.PODER = X.PODER "
                       "INNER JOIN TABORGAO TG ON TG.ORGAO = X.ORGAO AND TG.PODER = X.PODER "
                       "INNER JOIN TABUNIDADE TU ON TU.CODLO = X.CODLO WHERE (X.CFPRO IS NOT NULL) AND ")
        + allocationSums.conditions(values) + QStringLiteral(" ORDER BY X.CODLO, X.CFPRO, X.CATEC");
    Rows q = context.dm.read(sql, values);

    // The positions match the SELECT list 0 to 12. Position 8, FICHA, is kept as an integer, and
    // position 13, DOTAC, is read separately.
    static const QStringList texts{QStringLiteral("CODLO"),       QStringLiteral("PODER"),    QStringLiteral("NOMEPODER"),
                                   QStringLiteral("ORGAO"),       QStringLiteral("NOMEORGAO"), QStringLiteral("NOMEUNIDADE"),
                                   QStringLiteral("FUNCAO"),      QStringLiteral("PROJATIV"), QStringLiteral("FICHA"),
                                   QStringLiteral("CFPRO"),       QStringLiteral("SUBFUNCAO"), QStringLiteral("PROGRAMA"),
                                   QStringLiteral("CATEC")};
    static const QStringList sumNames{QStringLiteral("SuplePosAnt"), QStringLiteral("SupleNegAnt"),
                                      QStringLiteral("SuplePosMes"), QStringLiteral("SupleNegMes"),
                                      QStringLiteral("EmpMes"),      QStringLiteral("EmpAcu"),
                                      QStringLiteral("EmpAnuMes"),   QStringLiteral("EmpAnuAcu"),
                                      QStringLiteral("EmpPagMes"),   QStringLiteral("EmpPagAcu"),
                                      QStringLiteral("SubPagMes"),   QStringLiteral("SubPagAcu")};
    Totals unit;
    Totals overall;
    QString currentUnit;
    bool first = true;
    const auto closeUnit = [&] {
        AnnexRow footer = AnnexRow::groupFooter(kUnit);
        footer.set(kUnit, currentUnit);
        unit.writeTo(footer.fields);
        data.rows << footer;
        // Resets the unit sums for the next unit.
        unit = Totals();
    };
    while (q.next()) {
        AnnexRow row = AnnexRow::detail(kContas);
        for (int i = 0; i < texts.size(); ++i)
            row.set(texts.at(i), i == 8 ? QVariant(q.value(i).toInt()) : QVariant(q.value(i).toString().trimmed()));
        row.set(QStringLiteral("DOTAC"), QVariant::fromValue(Money::fromVariant(q.value(13))));
        // A FICHA with no sums gets an empty hash, so every sum name is set to null.
        const QHash<QString, QVariant> fichaSums = sums.value(q.value(8).toInt());
        for (const QString& name : sumNames)
            row.set(name, fichaSums.value(name));
        compute(row);
        const QString codlo = row.text(kUnit);
        // The first flag keeps a footer from being closed before any row exists. A change of CODLO
        // closes the previous unit before the new row is added.
        if (!first && codlo != currentUnit)
            closeUnit();
        first = false;
        currentUnit = codlo;
        unit.add(row);
        overall.add(row);
        data.rows << row;
    }
    // With no rows there is no footer, and the totals are written as zeros.
    if (!first)
        closeUnit();
    overall.writeTo(data.totals);
    return data;
}

} // namespace kvbzu
