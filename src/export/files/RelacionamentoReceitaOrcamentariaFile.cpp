// File 8, budget revenue relationship ("RelacionamentoReceitaOrcamentaria.txt"):
// each sub-paragraph revenue code (N6) with a forecast or receipts in the
// period, the court's code related to it and its accounting account. Only
// revenues marked for export are sent, each code once; a revenue marked for
// export without a court code stops the whole run.

#include "export/files/RelationshipFiles.h"

#include "export/RecordLayout.h"
#include "export/files/AccountTypes.h"
#include "export/files/RelationshipChecks.h"
#include "mappings/CodeTable.h"
#include "util/funcoes_kvb.h"

#include <QSet>
#include <QVariant>

namespace kvbzu {

namespace {

const RecordLayout kLayout{
    fixedField(1, 1, 6, "000000", "Reservado"),
    {2, 7, 15, FieldKind::Code, "Código da Receita", kKey}, // N6: SoNumeros, CampoTexto(9)
    {3, 16, 95, FieldKind::Text, "Nome da Receita"}, // NOME6: LimpaTexto, CampoTexto(80)
    {4, 96, 104, FieldKind::Code, "Código da Conta no Tribunal"}, // BALCO_KVB (court code): SoNumeros, CampoTexto(9)
    {5, 105, 118, FieldKind::Code, "Código da Conta Contábil", kKey}, // CONTAB followed by the entity number with at least two digits: ZerosEsquerda(14), CampoTexto(14)
    fixedField(6, 119, 124, "000000", "Reservado"),
};

const QString kTipo = QStringLiteral("RELACIONAMENTO RECEITA ORÇAMENTÁRIA");

class RelacionamentoReceitaOrcamentariaFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        // The revenue of the month by level; its values are the period's days.
        const QString revenueLevels = QStringLiteral("RECEITA_NIVEL(?, ?) A ");
        const QString entityFilter = file.entityFilter(QStringLiteral("R.EMPRESA"));
        stopWhenRelationshipMissing(
            file,
            QStringLiteral("SELECT COUNT(*) AS TOT FROM ") + revenueLevels
                + QStringLiteral("  INNER JOIN RECDIS R ON R.FICHA = A.FICHA   WHERE  (A.N6 <> '') ") + entityFilter
                + QStringLiteral(" AND (R.EXP_KVB = 'S')  AND (R.BALCO_KVB IS NULL)"),
            file.periodDays(), QStringLiteral("Receita Orçamentária "), QStringLiteral("        11. Relacionamento Receita Orçamentária"));

        Rows q = file.select(
            QStringLiteral("SELECT DISTINCT SUBSTRING(COALESCE(A.N6,'') FROM 1 FOR 10) AS N6, "
                           "SUBSTRING(COALESCE(R.BALCO_KVB,'') FROM 1 FOR 10) AS BALCO_KVB, ('111'||SUBSTRING( "
                           "COALESCE(A.N6,'') FROM 1 FOR 1)||'0'||SUBSTRING(COALESCE(A.N6,'') FROM 2 FOR 1)) AS "
                           "CONTAB, SUM(A.ORCADA_INICIAL), SUM(A.MES), R.EXP_KVB, R.EMPRESA       FROM ")
            + revenueLevels
            + QStringLiteral("       INNER JOIN RECDIS R ON R.FICHA = A.FICHA        WHERE        A.N6 <> '' ")
            + entityFilter
            + QStringLiteral("       GROUP BY 1, 2, 3, 6, 7 HAVING ((CAST(SUM(A.ORCADA_INICIAL) AS NUMERIC(14,2)) "
                             "<> 0) or (CAST(SUM(A.MES) AS NUMERIC(14,2))<>0))"),
            file.periodDays());
        // The revenue's name: the code bound as a value, never pasted in.
        Rows names = file.prepare(
            QStringLiteral("SELECT DISTINCT N6.NOMRE AS NOME6 FROM RECDIS R LEFT JOIN RECTAB N6 ON "
                           "N6.CODRE=SUBSTRING(R.CODRE FROM 1 FOR 10)||'.00'  WHERE SUBSTRING(R.CODRE FROM 1 FOR 10) "
                           "= ?"));
        CourtCodeCheck courtCodes(file, CodeTable::kBudgetRevenue);
        QSet<QString> written;
        while (file.nextRow(q)) {
            const QString n6 = q.value(0).toString().trimmed();
            const QString courtCode = q.value(1).toString().trimmed();
            if (q.value(5).toString().trimmed() != u"S" || written.contains(n6))
                continue;
            written.insert(n6);

            const QString name = names.firstValue({n6}).value_or(QVariant()).toString();

            if (courtCode.isEmpty())
                file.finding(kTipo, n6, QStringLiteral("CODIGO DA RECEITA INVALIDO"),
                             QStringLiteral("INFORME NO MODULO ATUAL MENU CADASTRO AUXILIARES, 11. RELACIONAMENTO "
                                            "RECEITA ORÇAMENTÁRIA"));
            else if (!courtCodes.knows(courtCode))
                file.finding(kTipo, n6, QStringLiteral("CODIGO RELACIONADO DA RECEITA INVALIDO"),
                             QStringLiteral("INFORME NO MODULO ATUAL MENU CADASTRO AUXILIARES, 09. RELACIONAMENTO DE "
                                            "RECEITA EXTRA"));

            file.writeRecord(kLayout.record({
                QStringLiteral("000000"),
                SoNumeros(n6),
                LimpaTexto(name),
                SoNumeros(courtCode),
                ZerosEsquerda(CodigoContaEntidade(q.value(2).toString().trimmed(), q.value(6).toString()), 14),
                QStringLiteral("000000"),
            }));
        }
    }
};

} // namespace

const RecordLayout& relacionamentoReceitaOrcamentariaLayout()
{
    return kLayout;
}

std::unique_ptr<ExportFileBuilder> makeRelacionamentoReceitaOrcamentariaFile()
{
    return std::make_unique<RelacionamentoReceitaOrcamentariaFile>();
}

} // namespace kvbzu
