// File 5, appropriations ("Dotacao.txt"): the initial amounts of the budget
// (not extra-budget) appropriations, summed per budget unit and expense
// classification. January sends every appropriation, the other months only
// those inserted within the month.

#include "export/files/BudgetStructureFiles.h"

#include "export/RecordLayout.h"
#include "util/funcoes_kvb.h"

#include <QVariant>

namespace kvbzu {

namespace {

const RecordLayout kLayout{
    {1, 1, 6, "\"000000\"", "as is"},
    {2, 7, 10, "year", "as text", kKey},
    {3, 11, 15, "CODLO", "CampoNumerico(5)", kKey},
    {4, 16, 17, "FUNCAO", "CampoNumerico(2)", kKey},
    {5, 18, 20, "SUBFUNCAO", "CampoNumerico(3)", kKey},
    {6, 21, 24, "PROGRAMA", "CampoNumerico(4)", kKey},
    {7, 25, 28, "PROJATIV", "CampoNumerico(4)", kKey},
    {8, 29, 34, "\"000000\"", "as is"},
    {9, 35, 35, "CATEGORIA", "as text", kKey},
    {10, 36, 36, "GRUPO", "as text", kKey},
    {11, 37, 38, "MODALIDADE", "CampoNumerico(2)", kKey},
    {12, 39, 40, "ELEMENTO", "CampoNumerico(2)", kKey},
    {13, 41, 56, "DOTAC (sum)", "FormataValor(2 decimals), CampoNumerico(16)"},
    {14, 57, 94, "38 zeros", "CampoNumerico(\"0\", 38)"},
};

class DotacaoFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        const QString period = file.period().isJanuary()
            ? QStringLiteral(" AND (D.EXTRA = 'N') ")
            : QStringLiteral(" AND (D.DT_INSERIR>= ") + file.sDtIni() + QStringLiteral(" AND D.DT_INSERIR<= ")
                + file.sDtFim() + QStringLiteral(") AND (D.EXTRA = 'N') ");
        QSqlQuery q = file.select(
            QStringLiteral("SELECT DISTINCT SUBSTRING(D.CODLO FROM 2 FOR 5) AS CODLO, D.FUNCAO, D.SUBFUNCAO, "
                           "D.PROGRAMA, D.PROJATIV,       D.CATEGORIA, D.GRUPO, D.MODALIDADE, D.ELEMENTO,       "
                           "SUM(COALESCE(D.DOTAC,0)) AS DOTAC  FROM DESDIS D  WHERE (D.DOTAC <> 0) ")
            + file.entityFilter(QStringLiteral("D.EMPRESA")) + period
            + QStringLiteral(" GROUP BY     SUBSTRING(D.CODLO FROM 2 FOR 5), D.FUNCAO, D.SUBFUNCAO,     D.PROGRAMA, "
                             "D.PROJATIV, D.CATEGORIA, D.GRUPO, D.MODALIDADE, D.ELEMENTO"));
        const QString zeros = CampoNumerico(QStringLiteral("0"), 38);
        while (file.nextRow(q)) {
            const QString dotacao = FormataValor(Money::fromVariant(q.value(9)), 2, file.decimalSeparator());
            file.writeRecord(kLayout.record({
                QStringLiteral("000000"),
                file.year(),
                CampoNumerico(q.value(0).toString(), 5),
                CampoNumerico(q.value(1).toString(), 2),
                CampoNumerico(q.value(2).toString(), 3),
                CampoNumerico(q.value(3).toString(), 4),
                CampoNumerico(q.value(4).toString(), 4),
                QStringLiteral("000000"),
                q.value(5).toString(),
                q.value(6).toString(),
                CampoNumerico(q.value(7).toString(), 2),
                CampoNumerico(q.value(8).toString(), 2),
                CampoNumerico(dotacao, 16),
                zeros,
            }));
        }
    }
};

} // namespace

const RecordLayout& dotacaoLayout()
{
    return kLayout;
}

std::unique_ptr<ExportFileBuilder> makeDotacaoFile()
{
    return std::make_unique<DotacaoFile>();
}

} // namespace kvbzu
