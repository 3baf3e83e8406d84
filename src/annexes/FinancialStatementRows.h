#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kvbzu {

// The rows of the financial statement (Annex IV), side by side: receipts
// (qrReceita) and expenditure (qrDespesa), in printed order.
enum class StatementSide { Receipts, Expenditure };

// Which expenditure basis a row belongs to.
enum class RowBasis { Both, Empenhada, Paga };

struct StatementRowDefinition {
    QString code;      // selects the computation; empty for rows printed as zero
    QString text;      // Nome_Conta as printed, leading spaces kept
    bool title;        // TITULO "S": counts in the side's total
    bool extra;        // EXTRA "S": belongs to the extra-budget block
    QStringList codes; // account-code prefixes of the row's filter, joined by OR
    QString balcoCondition; // extra-budget rows: the condition on the account's balco
    RowBasis basis = RowBasis::Both;
};

const QList<StatementRowDefinition>& receiptRows();
const QList<StatementRowDefinition>& expenditureRows();

} // namespace kvbzu
