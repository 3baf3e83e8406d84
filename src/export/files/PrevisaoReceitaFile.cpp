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
    fixedField(1, 1, 6, "000000", "Reservado"),
    {2, 7, 10, FieldKind::Text, "Ano do Exercício"}, // year
    {3, 11, 19, FieldKind::Code, "Código da Receita", kKey}, // CODRE: SoNumeros, CampoTexto(9)
    {4, 20, 35, FieldKind::Amount, "Valor da Previsão"}, // TOTOR (its text read back as a number)
    fixedField(5, 36, 41, "000000", "Reservado"),
};

class PrevisaoReceitaFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        if (file.settings().skipInitialFiles)
            return;
        Rows q = file.select(QStringLiteral("SELECT DISTINCT SUBSTRING(A.N6 FROM 1 FOR 10) AS CODRE, "
                                            "SUM(A.ORCADA_INICIAL) AS TOTOR FROM RECEITA_NIVEL(?, ?) A INNER "
                                            "JOIN RECDIS R ON R.FICHA = A.FICHA WHERE  A.N6 <> '' ")
                             + file.entityFilter(QStringLiteral("R.EMPRESA"))
                             + QStringLiteral(" AND A.ORCADA_INICIAL <> 0 GROUP BY 1"),
            file.periodDays());
        while (file.nextRow(q)) {
            file.writeRecord(kLayout.record({
                QStringLiteral("000000"),
                file.year(),
                SoNumeros(q.value(0).toString()),
                Money::fromVariant(q.value(1)),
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
