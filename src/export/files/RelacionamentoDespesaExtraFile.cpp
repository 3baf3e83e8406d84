// File 10, extra-budget expense relationship ("RelacionamentoDespesaExtra.txt"):
// each extra-budget expense account marked for export with the court's code
// related to it. An account marked for export without a court code stops
// the whole run.

#include "export/files/ExtraRelationshipFile.h"
#include "export/files/RelationshipFiles.h"

#include "export/ExportFileContext.h"
#include "mappings/CodeTable.h"

namespace kvbzu {

namespace {

// Passes its base the extra-expense code table, the finding type, two finding messages, the
// solution text and two labels, which ExtraRelationshipFile uses together with the two statements
// below.
class RelacionamentoDespesaExtraFile : public ExtraRelationshipFile {
public:
    RelacionamentoDespesaExtraFile()
        : ExtraRelationshipFile({CodeTable::kExtraExpense, QStringLiteral("RELACIONAMENTO DESPESA EXTRA"),
                                 QStringLiteral("CODIGO DA DESPESA EXTRA INVALIDO"),
                                 QStringLiteral("CODIGO RELACIONADO DA DESPESA INVALIDO"),
                                 QStringLiteral("INFORME NO MODULO ATUAL MENU CADASTRO AUXILIARES, 10. RELACIONAMENTO "
                                                "DE DESPESA EXTRA"),
                                 QStringLiteral("Despesa Extra "),
                                 QStringLiteral("        10. Relacionamento Despesa Extra")})
    {
    }

protected:
    // Counts the extra-budget appropriations (EXTRA 'S') marked for export that have no court
    // code; the join with TABUNIDADE counts only those whose unit exists. entityFilter must be
    // empty or begin with AND, as it sits between two conditions.
    QString countStatement(const ExportFileContext& file) const override
    {
        return QStringLiteral("SELECT COUNT(*)  AS TOT FROM DESDIS INNER JOIN TABUNIDADE ON "
                              "TABUNIDADE.CODLO=DESDIS.CODLO WHERE (DESDIS.EXTRA='S')  AND (DESDIS.EXP_KVB = 'S') ")
            + file.entityFilter(QStringLiteral("DESDIS.EMPRESA")) + QStringLiteral(" AND (DESDIS.BALCO_KVB IS NULL)");
    }

    // Returns each distinct combination of court code, account, entity and export mark once, for
    // the entity's extra-budget appropriations whose unit exists in TABUNIDADE.
    QString statement(const ExportFileContext& file) const override
    {
        return QStringLiteral("SELECT DISTINCT DESDIS.BALCO_KVB, DESDIS.BALCO, DESDIS.EMPRESA, DESDIS.EXP_KVB        "
                              "FROM DESDIS        INNER JOIN TABUNIDADE ON TABUNIDADE.CODLO=DESDIS.CODLO        WHERE  "
                              "      DESDIS.EXTRA='S' ")
            + file.entityFilter(QStringLiteral("DESDIS.EMPRESA"))
            + QStringLiteral("       GROUP BY DESDIS.BALCO_KVB, DESDIS.BALCO, DESDIS.EMPRESA, DESDIS.EXP_KVB");
    }
};

} // namespace

// Returns a new, separately owned builder on each call.
std::unique_ptr<ExportFileBuilder> makeRelacionamentoDespesaExtraFile()
{
    return std::make_unique<RelacionamentoDespesaExtraFile>();
}

} // namespace kvbzu
