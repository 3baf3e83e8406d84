/*
 * Shared checks for the relationship files: a count that halts the export by throwing
 * ExportRunStopped, and a court table's codes, read once in the constructor into a set that
 * knows() queries per row.
 */
#include "export/files/RelationshipChecks.h"

#include "db/Tdm.h"
#include "mappings/CodeTable.h"
#include "util/funcoes_kvb.h"

#include <QVariant>

namespace kvbzu {

void stopWhenRelationshipMissing(ExportFileContext& file, const QString& countStatement, const QVariantList& values,
                                 const QString& relationship, const QString& menuEntry)
{
    // An empty result reads as 0, so only a count of 1 or more throws.
    if (file.prepare(countStatement).firstValue(values).value_or(0).toLongLong() <= 0)
        return;
    throw ExportRunStopped{
        QStringLiteral("ATENÇÃO"),
        QStringLiteral("Existem Registro Sem Relacionamento de ") + relationship
            + QStringLiteral("\n\nCaso tenha Efetuado o Relacionamento Anteriormente basta acessar o Menu >>\n"
                             "Relacionamento das Tabelas >>\n")
            + menuEntry
            + QStringLiteral("\nentão Será Exibido a Mensagem: \n        Informações Salvas Com Sucesso!\n\n"
                             "Caso não tenha Relacionado Ainda Será Necessário Relacionar...")};
}

CourtCodeCheck::CourtCodeCheck(ExportFileContext& file, const QString& kind)
{
    const std::optional<CodeTable> table = CodeTable::loadFromTabdef(kind, file.dm().installation());
    if (!table)
        return;
    // The set is engaged even for a table with no rows, which makes knows() false for every code.
    codes_.emplace();
    codes_->reserve(table->rows().size());
    for (const CodeTable::Row& row : table->rows())
        codes_->insert(row.code);
}

bool CourtCodeCheck::knows(const QString& code) const
{
    return !codes_ || codes_->contains(SoNumeros(code));
}

} // namespace kvbzu
