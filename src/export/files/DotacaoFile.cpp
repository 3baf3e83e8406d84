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

// Every field except the amount and the fillers is a key, so each unit-and-classification pair
// appears once per year. The amount occupies 41–56 and the 38 zeros 57–94.
const RecordLayout kLayout{
    fixedField(1, 1, 6, "000000", "Reservado"),
    {2, 7, 10, FieldKind::Text, "Ano do Exercício", kKey}, // year
    {3, 11, 15, FieldKind::Digits, "Código da Unidade Orçamentária", kKey}, // CODLO
    {4, 16, 17, FieldKind::Digits, "Código da Função", kKey}, // FUNCAO
    {5, 18, 20, FieldKind::Digits, "Código da Subfunção", kKey}, // SUBFUNCAO
    {6, 21, 24, FieldKind::Digits, "Código do Programa", kKey}, // PROGRAMA
    {7, 25, 28, FieldKind::Digits, "Código do Projeto/Atividade", kKey}, // PROJATIV
    fixedField(8, 29, 34, "000000", "Reservado"),
    {9, 35, 35, FieldKind::Text, "Categoria Econômica", kKey}, // CATEGORIA
    {10, 36, 36, FieldKind::Text, "Grupo de Natureza da Despesa", kKey}, // GRUPO
    {11, 37, 38, FieldKind::Digits, "Modalidade de Aplicação", kKey}, // MODALIDADE
    {12, 39, 40, FieldKind::Digits, "Elemento de Despesa", kKey}, // ELEMENTO
    {13, 41, 56, FieldKind::Amount, "Valor da Dotação Inicial"}, // DOTAC (sum)
    fixedField(14, 57, 94, "00000000000000000000000000000000000000", "Zeros"), // 38 zeros
};

class DotacaoFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        // January adds no date condition, so it needs no bound values. Every other month adds two
        // placeholders, filled by periodDays below; the condition text and the value list must
        // change together.
        const QString period = file.period().isJanuary()
            ? QStringLiteral(" AND (D.EXTRA = 'N') ")
            : QStringLiteral(" AND (D.DT_INSERIR>= ? AND D.DT_INSERIR<= ?) AND (D.EXTRA = 'N') ");
        // SUBSTRING(CODLO FROM 2 FOR 5) drops the first character and keeps the next five:
        // "0123456" gives "12345". Rows with a zero DOTAC are dropped before summing. The nine
        // grouped columns make the sum per unit and classification, and columns 0–8 keep the
        // layout's order.
        Rows q = file.select(
            QStringLiteral("SELECT DISTINCT SUBSTRING(D.CODLO FROM 2 FOR 5) AS CODLO, D.FUNCAO, D.SUBFUNCAO, "
                           "D.PROGRAMA, D.PROJATIV,       D.CATEGORIA, D.GRUPO, D.MODALIDADE, D.ELEMENTO,       "
                           "SUM(COALESCE(D.DOTAC,0)) AS DOTAC  FROM DESDIS D  WHERE (D.DOTAC <> 0) ")
            + file.entityFilter(QStringLiteral("D.EMPRESA")) + period
            + QStringLiteral(" GROUP BY     SUBSTRING(D.CODLO FROM 2 FOR 5), D.FUNCAO, D.SUBFUNCAO,     D.PROGRAMA, "
                             "D.PROJATIV, D.CATEGORIA, D.GRUPO, D.MODALIDADE, D.ELEMENTO"),
            file.period().isJanuary() ? QVariantList() : file.periodDays());
        // Computed once and reused for the trailing zero field of every record.
        const QString zeros = CampoNumerico(QStringLiteral("0"), 38);
        while (file.nextRow(q)) {
            // The fixed six zeros between the action and the category fill layout field 8 (29–34).
            // Column 9 is the summed DOTAC.
            file.writeRecord(kLayout.record({
                QStringLiteral("000000"),
                file.year(),
                q.value(0).toString(),
                q.value(1).toString(),
                q.value(2).toString(),
                q.value(3).toString(),
                q.value(4).toString(),
                QStringLiteral("000000"),
                q.value(5).toString(),
                q.value(6).toString(),
                q.value(7).toString(),
                q.value(8).toString(),
                Money::fromVariant(q.value(9)),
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
