// File 9, extra-budget revenue relationship ("RelacionamentoReceitaExtra.txt"):
// each extra-budget revenue account marked for export with the court's code
// related to it. An account marked for export without a court code stops
// the whole run.

#include "export/files/ExtraRelationshipFile.h"
#include "export/files/RelationshipFiles.h"

#include "export/ExportFileContext.h"
#include "mappings/CodeTable.h"

namespace kvbzu {

namespace {

// Passes its base the extra-revenue code table, the finding type, two finding messages, the
// solution text and two labels, which ExtraRelationshipFile uses together with the two statements
// below.
class RelacionamentoReceitaExtraFile : public ExtraRelationshipFile {
public:
    RelacionamentoReceitaExtraFile()
        : ExtraRelationshipFile({CodeTable::kExtraRevenue, QStringLiteral("RELACIONAMENTO RECEITA EXTRA"),
                                 QStringLiteral("CODIGO DA RECEITA EXTRA INVALIDO"),
                                 QStringLiteral("CODIGO RELACIONADO DA RECEITA INVALIDO"),
                                 QStringLiteral("INFORME NO MODULO ATUAL MENU CADASTRO AUXILIARES, 09. RELACIONAMENTO "
                                                "DE RECEITA EXTRA"),
                                 QStringLiteral("Receita Extra "),
                                 QStringLiteral("        09. Relacionamento Receita Extra")})
    {
    }

protected:
    // Counts the extra-budget revenue appropriations marked for export that have no court code;
    // the join with RECTAB counts only those whose revenue code exists there. entityFilter must be
    // empty or begin with AND, as other conditions follow it.
    QString countStatement(const ExportFileContext& file) const override
    {
        return QStringLiteral("SELECT COUNT(*) AS TOT FROM RECDIS INNER JOIN RECTAB ON RECTAB.CODRE=RECDIS.CODRE "
                              "WHERE (RECDIS.EXTRA='S') ")
            + file.entityFilter(QStringLiteral("RECDIS.EMPRESA"))
            + QStringLiteral(" AND (RECDIS.EXP_KVB = 'S')  AND (RECDIS.BALCO_KVB IS NULL) ");
    }

    // Keeps only appropriations marked for export and returns each distinct combination of court
    // code, account, entity and export mark once.
    QString statement(const ExportFileContext& file) const override
    {
        return QStringLiteral("SELECT DISTINCT RECDIS.BALCO_KVB, RECDIS.BALCO, RECDIS.EMPRESA, RECDIS.EXP_KVB  FROM "
                              "RECDIS  INNER JOIN RECTAB ON RECTAB.CODRE=RECDIS.CODRE  WHERE  RECDIS.EXTRA='S' ")
            + file.entityFilter(QStringLiteral("RECDIS.EMPRESA"))
            + QStringLiteral(" AND RECDIS.EXP_KVB = 'S'  GROUP BY  RECDIS.BALCO_KVB, RECDIS.BALCO, RECDIS.EMPRESA, "
                             "RECDIS.EXP_KVB");
    }
};

} // namespace

// Returns a new, separately owned builder on each call.
std::unique_ptr<ExportFileBuilder> makeRelacionamentoReceitaExtraFile()
{
    return std::make_unique<RelacionamentoReceitaExtraFile>();
}

} // namespace kvbzu
