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
    {1, 1, 6, "\"000000\"", "as is"},
    {2, 7, 14, "DTLAN", "FormataData", kKey},
    {3, 15, 23, "revenue code CODRE, digits only", "SoNumeros, CampoTexto(9)", kKey},
    {4, 24, 39, "VALOR", "FormataValor, CampoNumerico(16)"},
    {5, 40, 45, "\"000000\"", "as is"},
};

class ExcessoArrecadacaoFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        QSqlQuery q = file.select(QStringLiteral("SELECT DISTINCT S.DTLAN, R.CODRE, S.VALOR FROM DESALD S INNER JOIN "
                                                 "RECDIS R ON R.FICHA = S.FICHA WHERE      (S.IE = 2) ")
                                  + file.entityFilter(QStringLiteral("R.EMPRESA")) + QStringLiteral(" AND (S.DTLAN >= ")
                                  + file.sDtIni() + QStringLiteral(" AND S.DTLAN <= ") + file.sDtFim() + u')');
        while (file.nextRow(q)) {
            file.writeRecord(kLayout.record({
                QStringLiteral("000000"),
                FormataData(q.value(0).toDate()),
                SoNumeros(q.value(1).toString()),
                CampoNumerico(FormataValor(Money::fromVariant(q.value(2)), 2, file.decimalSeparator()), 16),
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
