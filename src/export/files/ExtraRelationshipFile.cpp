#include "export/files/ExtraRelationshipFile.h"

#include "export/RecordLayout.h"
#include "export/files/AccountTypes.h"
#include "export/files/RelationshipChecks.h"
#include "export/files/RelationshipFiles.h"
#include "util/funcoes_kvb.h"

#include <QVariant>

namespace kvbzu {

namespace {

const RecordLayout kLayout{
    {1, 1, 6, "\"000000\"", "as is"},
    {2, 7, 20, "account-plus-entity code of BALCO and EMPRESA", "CampoNumerico(14)", kKey},
    {3, 21, 28, "BALCO_KVB (court code)", "CampoNumerico(8)"},
    {4, 29, 34, "\"000000\"", "as is"},
};

} // namespace

const RecordLayout& relacionamentoExtraLayout()
{
    return kLayout;
}

void ExtraRelationshipFile::build(ExportFileContext& file)
{
    stopWhenRelationshipMissing(file, countStatement(file), texts_.relationship, texts_.menuEntry);
    QSqlQuery q = file.select(statement(file));
    CourtCodeCheck courtCodes(file, texts_.tableKind);
    while (file.nextRow(q)) {
        const QString courtCode = q.value(0).toString().trimmed();
        const QString account = q.value(1).toString().trimmed();
        if (q.value(3).toString().trimmed() != u"S")
            continue;
        if (account.isEmpty())
            file.finding(texts_.tipo, QString(), QStringLiteral("CODIGO DA CONTA CONTABIL INVALIDO"), texts_.solucao);
        if (courtCode.isEmpty())
            file.finding(texts_.tipo, account, texts_.missingCode, texts_.solucao);
        else if (!courtCodes.knows(courtCode))
            file.finding(texts_.tipo, account, texts_.unknownCode, texts_.solucao);

        file.writeRecord(kLayout.record({
            QStringLiteral("000000"),
            CampoNumerico(CodigoContaEntidade(account, q.value(2).toString()), 14),
            CampoNumerico(courtCode, 8),
            QStringLiteral("000000"),
        }));
    }
}

} // namespace kvbzu
