// File 2, budget units ("UnidadeOrcamentaria.txt"): the units that have a
// manager registered, with the manager's CPF. January sends every unit, the
// other months only the units inserted within the month.

#include "export/files/BudgetStructureFiles.h"

#include "export/RecordLayout.h"
#include "util/funcoes_kvb.h"

#include <QVariant>

namespace kvbzu {

namespace {

// 150-position record; the unit name has 50 positions (12-61) and the blanks field fills positions
// 73-143.
const RecordLayout kLayout{
    fixedField(1, 1, 6, "000000", "Reservado"),
    {2, 7, 11, FieldKind::Digits, "Código da Unidade Orçamentária", kKey}, // CODLO (unit code, characters 2-6 of the accounting unit code)
    {3, 12, 61, FieldKind::Text, "Nome da Unidade Orçamentária"}, // NOME: LimpaTexto, CampoTexto(50)
    {4, 62, 72, FieldKind::Digits, "CPF do Gestor"}, // CPF of the unit's manager
    fixedField(5, 73, 143, "", "Brancos"), // blanks
    fixedField(6, 144, 144, "4", "Tipo da Unidade"),
    fixedField(7, 145, 150, "000000", "Reservado"),
};

// Finding type and solution texts shared by the checks below; a missing manager gets its own
// solution, which points at the manager register.
const QString kTipo = QStringLiteral("UNIDADE ORCAMENTARIA");
const QString kSolucao = QStringLiteral("INFORME NO MODULO CONTAS MENU CADASTRO AUXILIARES, TABELA DA DESPESA");
const QString kSolucaoGestor = QStringLiteral(
    "INFORME NO MENU \"CADASTROS AUXILIARES\" > \"CADASTRO DE GESTORES (VERIFIQUE SE AS DATAS ESTÃO NO EXERCICIO)\"");

class UnidadeOrcamentariaFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        // In January there is no date clause and the parameter list is empty; in other months the
        // two placeholders are bound, in order, to the values of periodDays().
        const QString period = file.period().isJanuary()
            ? QString()
            : QStringLiteral(" AND (T.DT_INSERIR >= ? AND T.DT_INSERIR<= ?)");
        // Because agents are joined with INNER JOIN through G.CODIGO_AG, a unit with no manager
        // row drops out of the result; units with PODER 99 are left out, and entityFilter
        // restricts D.EMPRESA.
        Rows q = file.select(
            QStringLiteral("SELECT  DISTINCT SUBSTRING(T.CODLO FROM 2 FOR 5) AS CODLO, T.NOME, A.CPF FROM TABUNIDADE T "
                           " LEFT JOIN DESORC D ON D.CODLO = T.CODLO  LEFT JOIN KVBZU_GESTOR G ON G.UNIDADE = "
                           "SUBSTRING(T.CODLO FROM 2 FOR 5)  INNER JOIN KVBZU_AGENTEPOLITICO A ON A.CODIGO = "
                           "G.CODIGO_AG WHERE T.PODER <> 99 ")
                + file.entityFilter(QStringLiteral("D.EMPRESA")) + period,
            file.period().isJanuary() ? QVariantList() : file.periodDays());
        while (file.nextRow(q)) {
            const QString codlo = q.value(0).toString();
            const QString nome = q.value(1).toString();
            const QString cpf = q.value(2).toString();
            // Findings do not skip the row: the record is still written with the empty value, so
            // the file and the findings list both show it.
            if (codlo.isEmpty())
                file.finding(kTipo, QString(), QStringLiteral("CODIGO DA UNIDADE ORCAMENTARIA INVALIDO"), kSolucao);
            if (nome.isEmpty())
                file.finding(kTipo, codlo, QStringLiteral("DENOMINACAO DA UNIDADE ORCAMENTARIA INVALIDO"), kSolucao);
            if (cpf.isEmpty())
                file.finding(kTipo, codlo, QStringLiteral("GESTOR NÃO ENCONTRADO"), kSolucaoGestor);

            // The name passes through LimpaTexto before the layout fits it to field 3; field 5 is
            // written blank.
            file.writeRecord(kLayout.record({
                QStringLiteral("000000"),
                codlo,
                LimpaTexto(nome),
                cpf,
                QString(),
                QStringLiteral("4"),
                QStringLiteral("000000"),
            }));
        }
    }
};

} // namespace

// Returns the namespace-scope layout, valid for the program's life.
const RecordLayout& unidadeOrcamentariaLayout()
{
    return kLayout;
}

std::unique_ptr<ExportFileBuilder> makeUnidadeOrcamentariaFile()
{
    return std::make_unique<UnidadeOrcamentariaFile>();
}

} // namespace kvbzu
