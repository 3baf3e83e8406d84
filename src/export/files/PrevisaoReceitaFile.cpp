// File 11, revenue forecast ("PrevisaoReceita.txt"): the initial budget
// revenue summed per sub-paragraph revenue code. Not built when the initial
// files are left out.

#include "export/files/RelationshipFiles.h"

#include "export/RecordLayout.h"
#include "util/funcoes_kvb.h"

#include <QVariant>

namespace kvbzu {

namespace {

const RecordLayout kLayout{
    {1, 1, 6, "\"000000\"", "as is"},
    {2, 7, 10, "year", "as text"},
    {3, 11, 19, "CODRE", "SoNumeros, CampoTexto(9)", kKey},
    {4, 20, 35, "TOTOR (its text read back as a number)", "FormataValor(2 decimals), CampoNumerico(16)"},
    {5, 36, 41, "\"000000\"", "as is"},
};

class PrevisaoReceitaFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        if (file.settings().skipInitialFiles)
            return;
        QSqlQuery q = file.select(QStringLiteral("SELECT DISTINCT SUBSTRING(A.N6 FROM 1 FOR 10) AS CODRE, "
                                                 "SUM(A.ORCADA_INICIAL) AS TOTOR FROM RECEITA_NIVEL(")
                                  + file.sDtIni() + u',' + file.sDtFim()
                                  + QStringLiteral(") A INNER JOIN RECDIS R ON R.FICHA = A.FICHA WHERE  A.N6 <> '' ")
                                  + file.entityFilter(QStringLiteral("R.EMPRESA"))
                                  + QStringLiteral(" AND A.ORCADA_INICIAL <> 0 GROUP BY 1"));
        while (file.nextRow(q)) {
            const QString forecast = FormataValor(Money::fromVariant(q.value(1)), 2, file.decimalSeparator());
            file.writeRecord(kLayout.record({
                QStringLiteral("000000"),
                file.year(),
                SoNumeros(q.value(0).toString()),
                CampoNumerico(forecast, 16),
                QStringLiteral("000000"),
            }));
        }
    }
};

} // namespace

const RecordLayout& previsaoReceitaLayout()
{
    return kLayout;
}

std::unique_ptr<ExportFileBuilder> makePrevisaoReceitaFile()
{
    return std::make_unique<PrevisaoReceitaFile>();
}

} // namespace kvbzu
