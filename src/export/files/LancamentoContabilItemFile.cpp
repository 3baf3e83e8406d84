// File 30, accounting entry items ("LancamentoContabilItem.txt"): per entry
// of the month, one item per non-cash account and entity with its net amount
// and one for the net of the cash accounts, with the side (credit or debit)
// the net falls on.

#include "export/files/BankAndJournalFiles.h"

#include "export/RecordLayout.h"
#include "export/files/JournalEntries.h"
#include "util/funcoes_kvb.h"

#include <QVariant>

namespace kvbzu {

namespace {

const RecordLayout kLayout{
    fixedField(1, 1, 6, "000000", "Reservado"),
    {2, 7, 14, FieldKind::Code, "Número do Lançamento", kKey}, // entry number: month, IE and IMP zero-filled, CampoTexto(8)
    {3, 15, 28, FieldKind::Digits, "Código da Conta Contábil", kKey}, // item account code
    {4, 29, 29, FieldKind::Text, "Natureza do Lançamento", kKey}, // nature: "2" credit, "1" debit
    {5, 30, 45, FieldKind::Amount, "Valor do Lançamento"}, // VALOR without its sign
    fixedField(6, 46, 51, "000000", "Reservado"),
};

class LancamentoContabilItemFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        Rows q = readJournalItems(file);
        const QString month = file.period().monthText();
        while (file.nextRow(q)) {
            const Money valor = Money::fromVariant(q.value(4));
            if (valor.isZero())
                continue;
            file.writeRecord(kLayout.record({
                QStringLiteral("000000"),
                NumeroLancamento(month, q.value(0).toString(), q.value(1).toString()),
                ContaItemLancamento(q.value(2).toString(), q.value(3).toString()),
                valor > Money() ? QStringLiteral("2") : QStringLiteral("1"),
                valor,
                QStringLiteral("000000"),
            }));
        }
    }
};

} // namespace

const RecordLayout& lancamentoContabilItemLayout()
{
    return kLayout;
}

std::unique_ptr<ExportFileBuilder> makeLancamentoContabilItemFile()
{
    return std::make_unique<LancamentoContabilItemFile>();
}

} // namespace kvbzu
