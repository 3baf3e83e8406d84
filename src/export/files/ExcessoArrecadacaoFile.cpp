// File 32, excess of collection ("ExcessoArrecadacao.txt"): the credits and
// annulments of the month funded by the excess of revenue (kind 2), with the
// revenue whose excess backs them.

#include "export/files/SuppliersAndReversalsFiles.h"

#include "export/RecordLayout.h"
#include "util/funcoes_kvb.h"

#include <QVariant>

namespace kvbzu {

namespace {

const RecordLayout kLayout{
    fixedField(1, 1, 6, "000000", "Reservado"),
    {2, 7, 14, FieldKind::Date, "Data do Lançamento", kKey}, // DTLAN
    {3, 15, 23, FieldKind::Code, "Código da Receita", kKey}, // revenue code CODRE, digits only: SoNumeros, CampoTexto(9)
    {4, 24, 39, FieldKind::Amount, "Valor do Excesso de Arrecadação"}, // VALOR
    fixedField(5, 40, 45, "000000", "Reservado"),
};

class ExcessoArrecadacaoFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        Rows q = file.select(QStringLiteral("SELECT DISTINCT S.DTLAN, R.CODRE, S.VALOR FROM DESALD S INNER JOIN "
                                            "RECDIS R ON R.FICHA = S.FICHA WHERE      (S.IE = 2) ")
                                 + file.entityFilter(QStringLiteral("R.EMPRESA"))
                                 + QStringLiteral(" AND (S.DTLAN >= ? AND S.DTLAN <= ?)"),
                             file.periodDays());
        while (file.nextRow(q)) {
            file.writeRecord(kLayout.record({
                QStringLiteral("000000"),
                q.value(0).toDate(),
                SoNumeros(q.value(1).toString()),
                Money::fromVariant(q.value(2)),
                QStringLiteral("000000"),
            }));
        }
    }
};

} // namespace

const RecordLayout& excessoArrecadacaoLayout()
{
    return kLayout;
}

std::unique_ptr<ExportFileBuilder> makeExcessoArrecadacaoFile()
{
    return std::make_unique<ExcessoArrecadacaoFile>();
}

} // namespace kvbzu
