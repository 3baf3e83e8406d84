// File 1, budget laws ("Orcamento.txt"): the multi-year plan (PPA) and the
// budget guidelines law (LDO) with their approval dates, as one record
// without a line break. Not built when the initial files are left out.

#include "export/files/BudgetStructureFiles.h"

#include "export/RecordLayout.h"
#include "util/funcoes_kvb.h"

#include <QVariant>

namespace kvbzu {

namespace {

const RecordLayout kLayout{
    fixedField(1, 1, 6, "000000", "Reservado"),
    {2, 7, 10, FieldKind::Text, "Ano do Exercício", kKey}, // year
    {3, 11, 18, FieldKind::Date, "Data de Vigência do PPA"}, // DTVIGENCIA_PPA
    {4, 19, 26, FieldKind::Code, "Número da Lei do PPA"}, // LEI zero-filled to 4, followed by the year: CampoNumerico(4) on LEI, year appended
    {5, 27, 34, FieldKind::Date, "Data de Vigência da LDO"}, // DTVIGENCIA_LDO
    {6, 35, 42, FieldKind::Code, "Número da Lei da LDO"}, // LEI_LDO zero-filled to 4, followed by the year: as field 4
    fixedField(7, 43, 48, "000000", "Reservado"),
};

const QString kTipo = QStringLiteral("PPA/LDO");
const QString kSolucaoPpa = QStringLiteral("INFORME NO MODULO PPA/LDO MENU PROGRAMAS DO PPA, LEI DO PPA");
const QString kSolucaoLdo = QStringLiteral("INFORME NO MODULO PPA/LDO MENU PROGRAMAS DA LDO, LEI DA LDO");

class OrcamentoFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        if (file.settings().skipInitialFiles)
            return;
        Rows q = file.select(QStringLiteral(
            "SELECT P.LEI, P.DTAPROV AS DTVIGENCIA_PPA, (SELECT P.LEI FROM PPA_CADASTRO P WHERE P.TIPO_LANC = 'NV' "
            "AND P.MODULO = 'LDO')  AS LEI_LDO, (SELECT P.DTAPROV FROM PPA_CADASTRO P WHERE P.TIPO_LANC = 'NV' AND "
            "P.MODULO = 'LDO') AS DTVIGENCIA_LDO FROM PPA_CADASTRO P WHERE P.TIPO_LANC = 'NV' AND P.MODULO = 'PPA'"));
        if (!file.nextRow(q)) {
            file.note(kTipo, QStringLiteral("0"), QStringLiteral("CADASTRO NÃO ENCONTRADO"), kSolucaoLdo);
            return;
        }
        const QString lei = q.value(0).toString();
        const QDate vigenciaPpa = q.value(1).toDate();
        const QString leiLdo = q.value(2).toString();
        const QDate vigenciaLdo = q.value(3).toDate();
        // The four checks share one key, so only the first failure reaches
        // the log; each of them marks the file incorrect.
        const auto check = [&](bool failed, const QString& erro, const QString& solucao) {
            if (failed)
                file.finding(kTipo, QString(), erro, solucao);
        };
        check(!DataValida(vigenciaPpa), QStringLiteral("DATA DA APROVAÇÃO DO PPA INVALIDA"), kSolucaoPpa);
        check(!DataValida(vigenciaLdo), QStringLiteral("DATA DA APROVAÇÃO DA LDO INVALIDA"), kSolucaoLdo);
        check(lei.isEmpty(), QStringLiteral("NUMERO DA LEI ORCAMENTARIA INVALIDO"), kSolucaoPpa);
        check(leiLdo.isEmpty(), QStringLiteral("NUMERO DA LEI LDO INVALIDO"), kSolucaoLdo);

        file.writeRecordWithoutLineBreak(kLayout.record({
            QStringLiteral("000000"),
            file.year(),
            vigenciaPpa,
            CampoNumerico(lei, 4) + file.year(),
            vigenciaLdo,
            CampoNumerico(leiLdo, 4) + file.year(),
            QStringLiteral("000000"),
        }));
    }
};

} // namespace

const RecordLayout& orcamentoLayout()
{
    return kLayout;
}

std::unique_ptr<ExportFileBuilder> makeOrcamentoFile()
{
    return std::make_unique<OrcamentoFile>();
}

} // namespace kvbzu
