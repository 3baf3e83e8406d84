/*
 * Builds the data of Annex IV, the financial statement. Each side walks its list of row
 * definitions and keeps the ones for the chosen basis. It takes their month and to-date values
 * from FinancialStatementValues and drops rows without values unless prints says they always
 * print. It then overwrites the extra-budget heading with its block's total. The lines become
 * qrReceita and qrDespesa rows, and each side's total sums only its title lines. The file also
 * maps the answer to the PAGA/EMPENHADA question onto a basis.
 */
#include "annexes/FinancialStatement.h"

#include "annexes/AnnexClient.h"
#include "annexes/AnnexFrameTexts.h"
#include "annexes/FinancialStatementRows.h"
#include "annexes/FinancialStatementValues.h"
#include "util/Money.h"

namespace kvbzu {

namespace {

const QString kReceitas = QStringLiteral("qrReceita");
const QString kDespesas = QStringLiteral("qrDespesa");

// Keeps a pointer into the definition list, so that list must outlive the lines.
struct StatementLine {
    const StatementRowDefinition* definition;
    RowValues values;
};

bool belongsToBasis(const StatementRowDefinition& row, AnnexOptions::Basis basis)
{
    // Rows marked Both belong to either basis.
    switch (row.basis) {
    case RowBasis::Empenhada: return basis == AnnexOptions::Basis::Empenhada;
    case RowBasis::Paga: return basis == AnnexOptions::Basis::Paga;
    case RowBasis::Both: break;
    }
    return true;
}

// Headings, the extra-budget block, the balances, the rows without code
// always print; other rows only with a value.
bool prints(const QString& code, const RowValues& values)
{
    static const QStringList alwaysPrinted{QStringLiteral("23"), QStringLiteral("24"), QStringLiteral("25"),
                                           QStringLiteral("31"), QStringLiteral("9999")};
    // A value in either column, a two-character code or a blank code prints the line. Otherwise
    // only a code starting with one of the listed prefixes prints, so a code such as "2401" prints
    // even when zero.
    if (!values.month.isZero() || !values.toDate.isZero() || code.size() == 2 || code.trimmed().isEmpty())
        return true;
    for (const QString& prefix : alwaysPrinted)
        if (code.startsWith(prefix))
            return true;
    return false;
}

// One side of the statement: its rows in order, the extra-budget heading
// holding the block's total.
QList<StatementLine> buildSide(FinancialStatementValues& values, const QList<StatementRowDefinition>& definitions,
                               StatementSide side, AnnexOptions::Basis basis)
{
    QList<StatementLine> lines;
    for (const StatementRowDefinition& definition : definitions) {
        if (!belongsToBasis(definition, basis))
            continue;
        const RowValues rowValues = values.values(definition, side);
        if (prints(definition.code, rowValues))
            lines.append({&definition, rowValues});
    }
    // Only printed lines marked extra add up. Two such lines with month values 100 and 50 give the
    // heading 150 for the month.
    RowValues extraTotal;
    for (const StatementLine& line : lines) {
        if (line.definition->extra) {
            extraTotal.month += line.values.month;
            extraTotal.toDate += line.values.toDate;
        }
    }
    // The extra-budget heading is "24" on the receipts side and "23" on the expenditure side.
    const QString heading = side == StatementSide::Receipts ? QStringLiteral("24") : QStringLiteral("23");
    for (StatementLine& line : lines)
        if (line.definition->code == heading)
            line.values = extraTotal;
    return lines;
}

// Only title lines add up into the side's total.
RowValues sideTotal(const QList<StatementLine>& lines)
{
    RowValues total;
    for (const StatementLine& line : lines) {
        if (line.definition->title) {
            total.month += line.values.month;
            total.toDate += line.values.toDate;
        }
    }
    return total;
}

void appendRows(AnnexData& data, const QString& dataset, const QList<StatementLine>& lines)
{
    // Valor1 is always null; Valor2 holds the month value and Valor3 the to-date value. The flags
    // are written as S or N.
    for (const StatementLine& line : lines) {
        data.rows << AnnexRow::detail(dataset)
                         .set(QStringLiteral("TITULO"), line.definition->title ? QStringLiteral("S") : QStringLiteral("N"))
                         .set(QStringLiteral("EXTRA"), line.definition->extra ? QStringLiteral("S") : QStringLiteral("N"))
                         .set(QStringLiteral("balco"), line.definition->code)
                         .set(QStringLiteral("Nome_Conta"), line.definition->text)
                         .set(QStringLiteral("Valor1"), QVariant())
                         .set(QStringLiteral("Valor2"), QVariant::fromValue(line.values.month))
                         .set(QStringLiteral("Valor3"), QVariant::fromValue(line.values.toDate));
    }
}

} // namespace

AnnexData computeAnnexIV(const AnnexContext& context)
{
    const AnnexSelection& selection = context.selection;
    AnnexData data;
    data.annex = QStringLiteral("IV");
    fillFrame(data, selection, AnnexClient::read(context.dm), QStringLiteral("DEMONSTRATIVO FINANCEIRO"),
              context.resolutionCaption);
    if (!selection.VGRUPO.trimmed().isEmpty())
        setLabel(data, FrameLabel::Vinculo,
                 QStringLiteral("VINGRUPO = ") + selection.VGRUPO + QStringLiteral(" VINCODIGO = ") + selection.VCODIGO);
    else
        data.hideHeader(FrameLabel::Vinculo);

    // One value source, built for the chosen basis, serves both sides.
    FinancialStatementValues values(context.dm, selection, context.options.basis);
    const QList<StatementLine> receipts =
        buildSide(values, receiptRows(), StatementSide::Receipts, context.options.basis);
    const QList<StatementLine> expenditure =
        buildSide(values, expenditureRows(), StatementSide::Expenditure, context.options.basis);
    appendRows(data, kReceitas, receipts);
    appendRows(data, kDespesas, expenditure);

    // The totals are stored under pprecmes, ppLabel14, ppdesmes and ppLabel15.
    const RowValues receiptsTotal = sideTotal(receipts);
    const RowValues expenditureTotal = sideTotal(expenditure);
    data.totals.set(QStringLiteral("pprecmes"), QVariant::fromValue(receiptsTotal.month));
    data.totals.set(QStringLiteral("ppLabel14"), QVariant::fromValue(receiptsTotal.toDate));
    data.totals.set(QStringLiteral("ppdesmes"), QVariant::fromValue(expenditureTotal.month));
    data.totals.set(QStringLiteral("ppLabel15"), QVariant::fromValue(expenditureTotal.toDate));
    return data;
}

UserMessage expenditureBasisQuestion()
{
    return {QStringLiteral("KVB/ZU"), MessageIcon::Information,
            QStringLiteral("Considerar a parte da Despesa pela PAGA ou EMPENHADA ?"), MessageButtons::YesNo};
}

// Yes selects Paga and No selects Empenhada. Any other answer keeps the current basis.
AnnexOptions::Basis answeredBasis(MessageAnswer answer, AnnexOptions::Basis current)
{
    if (answer == MessageAnswer::Yes)
        return AnnexOptions::Basis::Paga;
    if (answer == MessageAnswer::No)
        return AnnexOptions::Basis::Empenhada;
    return current;
}

} // namespace kvbzu
