/*
 * Reads the application links into a client dataset next to the optional funding-source table. It
 * reports each row's court code against that table, and keeps picked codes in the dataset until
 * save writes them through CodeMappingSave.
 */
#include "mappings/FundingLinkList.h"

#include "db/Tdm.h"

namespace kvbzu {

namespace {

const QString kCourtCode = QStringLiteral("VINCODIGO_KVB");

// CODIGO is the group, a space and the code: the text that the picker's status line shows. Rows
// come ordered by group, then by code.
const QString kListStatement = QStringLiteral(
    "SELECT V.VINGRUPO, V.VINCODIGO, (V.VINGRUPO||' '||V.VINCODIGO) AS CODIGO, V.VINCODIGONOME AS DESCRICAO, "
    "V.VINCODIGO_KVB FROM VINCODIGO V ORDER BY V.VINGRUPO, V.VINCODIGO");

} // namespace

FundingLinkList::FundingLinkList(Tdm& dm)
    : dm_(dm),
      save_(dm, dataset_,
            UpdateTarget{QStringLiteral("VINCODIGO"), {QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO")},
                         {kCourtCode}})
{
}

void FundingLinkList::open()
{
    // The table is read again on every open, so a file put into TABDEF since the last open is
    // picked up.
    reference_ = CodeTable::loadFromTabdef(CodeTable::kFundingSources, dm_.installation());
    dataset_.close();
    Rows rows = dm_.read(kListStatement);
    dataset_.load(rows);
}

QString FundingLinkList::text(int row, const QString& field) const
{
    return dataset_.value(row, dataset_.fieldIndex(field)).toString();
}

CourtCodeState FundingLinkList::courtCodeState(int row) const
{
    return courtCodeStateOf(text(row, kCourtCode), reference_);
}

QString FundingLinkList::courtCodeHeader(int row) const
{
    // A row outside the dataset gives an empty header instead of a read past the end.
    if (row < 0 || row >= dataset_.recordCount())
        return QString();
    const auto match = referenceRowOf(text(row, kCourtCode), reference_);
    return match ? QString(17, u' ') + match->description : QString();
}

QString FundingLinkList::pickerStatus(int row) const
{
    return text(row, QStringLiteral("CODIGO")) + QStringLiteral(" - ") + text(row, QStringLiteral("DESCRICAO"));
}

void FundingLinkList::relate(int row, const QString& code)
{
    // Moving first makes the edit land on the given row, and post ends the edit so the change
    // counts toward the next save.
    dataset_.moveTo(row);
    dataset_.edit();
    dataset_.setValue(kCourtCode, code);
    dataset_.post();
}

} // namespace kvbzu
