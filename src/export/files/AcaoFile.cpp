// File 4, actions ("Acao.txt"): projects and activities with their type.
// January sends every action, the other months only the actions inserted
// within the month.

#include "export/files/BudgetStructureFiles.h"

#include "export/RecordLayout.h"
#include "util/funcoes_kvb.h"

#include <QVariant>

namespace kvbzu {

namespace {

// Records are 87 characters: a reserved 000000, the 4-digit action code, its 70-character name,
// the one-character type and a closing reserved 000000.
const RecordLayout kLayout{
    fixedField(1, 1, 6, "000000", "Reservado"),
    {2, 7, 10, FieldKind::Digits, "Código do Projeto/Atividade", kKey}, // PROJATIV
    {3, 11, 80, FieldKind::Text, "Nome do Projeto/Atividade"}, // NOME: LimpaTexto, CampoTexto(70)
    {4, 81, 81, FieldKind::Text, "Tipo da Ação"}, // action type
    fixedField(5, 82, 87, "000000", "Reservado"),
};

const QString kTipo = QStringLiteral("ACAO");
const QString kSolucao = QStringLiteral("INFORME NO MODULO CONTAS MENU CADASTRO AUXILIARES, TABELA DA DESPESA");

// "1" for the actions whose code begins with 1 or 2, "0" for the others.
QString actionType(const QString& firstCharacter)
{
    // Anything else, an empty first character included, gives "0"; for example, code 2015 gives
    // "1" and code 4001 gives "0".
    return firstCharacter == u"1" || firstCharacter == u"2" ? QStringLiteral("1") : QStringLiteral("0");
}

class AcaoFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        // January adds no filter and binds no value; other months bind the values of periodDays to
        // the two placeholders of the insertion-date range.
        const QString period = file.period().isJanuary()
            ? QString()
            : QStringLiteral(" WHERE (TABPROJATIV.DT_INSERIR >= ? AND TABPROJATIV.DT_INSERIR<= ?)");
        // DISTINCT keeps one row per code, name and type even when the join with DESORC repeats an
        // action; TIPO is the code's first character.
        Rows q = file.select(
            QStringLiteral("SELECT DISTINCT TABPROJATIV.PROJATIV, TABPROJATIV.NOME,  SUBSTRING(TABPROJATIV.PROJATIV "
                           "FROM 1 FOR 1) AS TIPO  FROM TABPROJATIV  LEFT JOIN DESORC ON DESORC.PROJATIV = "
                           "TABPROJATIV.PROJATIV ")
                + period,
            file.period().isJanuary() ? QVariantList() : file.periodDays());
        while (file.nextRow(q)) {
            const QString projativ = q.value(0).toString();
            const QString nome = q.value(1).toString();
            // An empty name is reported, but the record is still written with an empty name field.
            if (nome.isEmpty())
                file.finding(kTipo, projativ, QStringLiteral("DENOMINACAO DA ACAO INVALIDA"), kSolucao);

            file.writeRecord(kLayout.record({
                QStringLiteral("000000"),
                projativ,
                LimpaTexto(nome),
                actionType(q.value(2).toString()),
                QStringLiteral("000000"),
            }));
        }
    }
};

} // namespace

const RecordLayout& acaoLayout()
{
    return kLayout;
}

std::unique_ptr<ExportFileBuilder> makeAcaoFile()
{
    return std::make_unique<AcaoFile>();
}

} // namespace kvbzu
