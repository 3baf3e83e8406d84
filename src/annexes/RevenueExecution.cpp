/*
 * Builds Annex V's data from the RECEITA_NIVEL procedure for the selection's period. RevenueLevels
 * composes the SQL. rows() unions one grouped selection per level from 1 to 7, and totals() sums
 * everything once. Each step appends its bound values in the same order it appends the
 * placeholders, so text and values always line up. computeAnnexV fills the frame labels, reads the
 * level rows into cdsContas detail rows, and then runs the totals query into data.totals.
 */
#include "annexes/RevenueExecution.h"

#include "annexes/AnnexClient.h"
#include "annexes/AnnexFrameTexts.h"
#include "db/Rows.h"
#include "db/DatabaseError.h"
#include "db/Tdm.h"
#include "util/Money.h"


namespace kvbzu {

namespace {

const QString kContas = QStringLiteral("cdsContas");
// The five amounts in the order kSums selects them. Rows read them from column 2 onward and totals
// from column 0, so both lists must keep this order.
const QStringList kAmounts{QStringLiteral("PREVISTO"), QStringLiteral("MES"), QStringLiteral("ATUAL"),
                           QStringLiteral("DIF_MAIS"), QStringLiteral("DIF_MENOS")};
const QString kSums = QStringLiteral("SUM(ORCADA_ATUAL) PREVISTO, SUM(MES) MES, SUM(ATUAL) ATUAL, "
                                     "SUM(DIF_MAIS) DIF_MAIS, SUM(DIF_MENOS) DIF_MENOS");
// Its two placeholders take the period's start and end, which is why every statement binds
// period() before any filter value.
const QString kProcedure = QStringLiteral(" FROM RECEITA_NIVEL(CAST(? AS DATE), CAST(? AS DATE)) ");

// The statement and its bound values, in the order of the placeholders.
struct Statement {
    QString sql;
    QVariantList values;
};

// Keeps a reference to the selection, so it must not outlive it. The group and code are trimmed
// once here, and an empty group means no link filter.
class RevenueLevels {
public:
    explicit RevenueLevels(const AnnexSelection& selection)
        : selection_(selection), group_(selection.VGRUPO.trimmed()), code_(selection.VCODIGO.trimmed())
    {
    }

    Statement totals() const
    {
        Statement s{QStringLiteral("SELECT ") + kSums + kProcedure
                        + QStringLiteral("INNER JOIN RECDIS ON RECDIS.FICHA = RECEITA_NIVEL.FICHA "),
                    period()};
        // Without a link group the join is by FICHA and only the entity may filter. With a group,
        // the WHERE binds the group first, then the code, then the entity.
        if (group_.isEmpty())
            s.sql += entityWhere(s.values);
        else
            s.sql += QStringLiteral("WHERE ") + linkAndEntity(s.values);
        return s;
    }

    // The seven level selections joined into one, distinct rows ordered by
    // code.
    Statement rows() const
    {
        Statement s;
        QStringList selections;
        for (int level = 1; level <= 7; ++level)
            selections << levelSelection(level, s.values);
        // Each selection has seven columns (NIVEL, NOME and five sums), so ordering by 1 to 7
        // sorts by code first. UNION drops rows that are identical in all seven columns. The
        // values hold seven period pairs, each followed by that level's filter values.
        s.sql = selections.join(QStringLiteral(" UNION ")) + QStringLiteral(" ORDER BY 1, 2, 3, 4, 5, 6, 7");
        return s;
    }

private:
    QVariantList period() const { return {selection_.DtIni, selection_.DtFim}; }

    QString levelSelection(int level, QVariantList& values) const
    {
        const QString code = QStringLiteral("N%1").arg(level);
        // Only levels 3 to 5 get a NOT NULL test on their code, so their rows without a code are
        // left out of the annex.
        const bool optionalLevel = level >= 3 && level <= 5;
        QString sql = QStringLiteral("SELECT %1 NIVEL, NOME%2 NOME, ").arg(code).arg(level) + kSums + kProcedure;
        values << period();
        if (group_.isEmpty()) {
            sql += QStringLiteral("INNER JOIN RECDIS ON RECDIS.FICHA = RECEITA_NIVEL.FICHA ");
            // No WHERE exists yet here. For levels 3 to 5 the null test opens it and the entity
            // joins with AND; the other levels need entityWhere to open it.
            if (optionalLevel)
                sql += QStringLiteral("WHERE NOT %1 IS NULL").arg(code) + entityAnd(values);
            else
                sql += entityWhere(values);
        } else {
            // The level's own revenue code decides the link.
            sql += QStringLiteral("INNER JOIN RECDIS ON RECDIS.CODRE = %1 WHERE ").arg(code) + linkAndEntity(values);
            if (optionalLevel)
                sql += QStringLiteral(" AND NOT %1 IS NULL").arg(code);
        }
        // Grouping by code and name gives one row per code and name pair of that level.
        return sql + QStringLiteral(" GROUP BY %1, NOME%2").arg(code).arg(level);
    }

    // The link, then the entity: their values are added in the order of
    // their marks, one after the other.
    QString linkAndEntity(QVariantList& values) const
    {
        QString sql = QStringLiteral("RECDIS.VINGRUPO = CAST(? AS VARCHAR(64))");
        values << group_;
        if (!code_.isEmpty()) {
            sql += QStringLiteral(" AND RECDIS.VINCODIGO = CAST(? AS VARCHAR(64))");
            values << code_;
        }
        return sql + entityAnd(values);
    }

    // A consolidated selection adds neither SQL nor a value. Otherwise CodEmp is bound as an
    // integer, and QString::toInt gives 0 for text that is not a number.
    QString entityAnd(QVariantList& values) const
    {
        if (selection_.isConsolidated())
            return {};
        values << selection_.CodEmp.toInt();
        return QStringLiteral(" AND RECDIS.EMPRESA = ?");
    }

    // Like entityAnd, but it opens the WHERE, so it is only used where no WHERE precedes it.
    QString entityWhere(QVariantList& values) const
    {
        if (selection_.isConsolidated())
            return {};
        values << selection_.CodEmp.toInt();
        return QStringLiteral(" WHERE RECDIS.EMPRESA = ?");
    }

    const AnnexSelection& selection_;
    QString group_;
    QString code_;
};

} // namespace

AnnexData computeAnnexV(const AnnexContext& context)
{
    const AnnexSelection& selection = context.selection;
    AnnexData data;
    data.annex = QStringLiteral("V");
    fillFrame(data, selection, AnnexClient::read(context.dm),
              QStringLiteral("DEMONSTRATIVO DA EXECUÇÃO DA RECEITA ORÇAMENTÁRIA"), context.resolutionCaption);
    // The link label shows the group and code untrimmed, as they were typed. An all-blank group
    // hides the label.
    if (!selection.VGRUPO.trimmed().isEmpty())
        setLabel(data, FrameLabel::Vinculo,
                 QStringLiteral("VINGRUPO = ") + selection.VGRUPO + QStringLiteral(" VINCODIGO = ") + selection.VCODIGO);
    else
        data.hideHeader(FrameLabel::Vinculo);

    const RevenueLevels levels(selection);
    const Statement rowsStatement = levels.rows();
    // Column 0 is the level code, column 1 the name, and columns 2 to 6 the amounts converted to
    // Money.
    Rows rows = context.dm.read(rowsStatement.sql, rowsStatement.values);
    while (rows.next()) {
        AnnexRow row = AnnexRow::detail(kContas);
        row.set(QStringLiteral("NIVEL"), rows.value(0).toString().trimmed())
            .set(QStringLiteral("NOME"), rows.value(1).toString().trimmed());
        for (int i = 0; i < kAmounts.size(); ++i)
            row.set(kAmounts.at(i), QVariant::fromValue(Money::fromVariant(rows.value(2 + i))));
        data.rows << row;
    }
    const Statement totalsStatement = levels.totals();
    Rows totals = context.dm.read(totalsStatement.sql, totalsStatement.values);
    // If the totals query yields no row, all five totals become a default-constructed Money.
    const bool hasTotals = totals.next();
    for (int i = 0; i < kAmounts.size(); ++i)
        data.totals.set(kAmounts.at(i),
                        QVariant::fromValue(hasTotals ? Money::fromVariant(totals.value(i)) : Money()));
    return data;
}

} // namespace kvbzu
