/*
 * Builds the accounts-to-court-codes file from two subclass statements. build first calls
 * stopWhenRelationshipMissing with the count statement, then reads the accounts and skips those
 * not marked for export. Each exported row is checked for an empty account and for an empty or
 * unknown court code. Every exported row is written, whatever its findings.
 */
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
    fixedField(1, 1, 6, "000000", "Reservado"),
    {2, 7, 20, FieldKind::Digits, "Código da Conta Contábil", kKey}, // account-plus-entity code of BALCO and EMPRESA
    {3, 21, 28, FieldKind::Digits, "Código da Conta no Tribunal"}, // BALCO_KVB (court code)
    fixedField(4, 29, 34, "000000", "Reservado"),
};

} // namespace

const RecordLayout& relacionamentoExtraLayout()
{
    return kLayout;
}

void ExtraRelationshipFile::build(ExportFileContext& file)
{
    stopWhenRelationshipMissing(file, countStatement(file), {}, texts_.relationship, texts_.menuEntry);
    Rows q = file.select(statement(file));
    // Answers knows() for each non-empty court code read below, against the table named by
    // tableKind.
    CourtCodeCheck courtCodes(file, texts_.tableKind);
    while (file.nextRow(q)) {
        const QString courtCode = q.value(0).toString().trimmed();
        const QString account = q.value(1).toString().trimmed();
        // Column 3 is EXP_KVB; any value other than "S", empty included, skips the row without a
        // finding.
        if (q.value(3).toString().trimmed() != u"S")
            continue;
        if (account.isEmpty())
            file.finding(texts_.tipo, QString(), QStringLiteral("CODIGO DA CONTA CONTABIL INVALIDO"), texts_.solucao);
        // The two court-code findings exclude each other: knows() is asked only when the code is
        // non-empty.
        if (courtCode.isEmpty())
            file.finding(texts_.tipo, account, texts_.missingCode, texts_.solucao);
        else if (!courtCodes.knows(courtCode))
            file.finding(texts_.tipo, account, texts_.unknownCode, texts_.solucao);

        // The record is written even after a finding, so an account with an empty code still
        // yields a line.
        file.writeRecord(kLayout.record({
            QStringLiteral("000000"),
            CodigoContaEntidade(account, q.value(2).toString()),
            courtCode,
            QStringLiteral("000000"),
        }));
    }
}

} // namespace kvbzu
