// Files 39 and 40, expense authorizers ("Ordenador.txt") and managers
// ("Gestor.txt"): every term that starts or ends in a month with the
// reference month's number, whatever its year, with its start date.

#include "export/files/RegisterFiles.h"

#include "export/RecordLayout.h"
#include "util/funcoes_kvb.h"

#include <QVariant>

namespace kvbzu {

namespace {

// Authorizer record of 37 positions; the six values given to record() must follow field order, and
// fields 2 to 4 carry kKey.
const RecordLayout kOrdenadorLayout{
    fixedField(1, 1, 6, "000000", "Reservado"),
    {2, 7, 17, FieldKind::Digits, "CPF do Ordenador da Despesa", kKey}, // agent's CPF
    {3, 18, 22, FieldKind::Digits, "Código da Unidade Orçamentária", kKey}, // UNIDADE
    {4, 23, 30, FieldKind::Date, "Data de Início", kKey}, // DTINI
    fixedField(5, 31, 31, "1", "Tipo do Vínculo"),
    fixedField(6, 32, 37, "000000", "Reservado"),
};

// Manager record of 32 positions: the same shape as the authorizer record without the unit code,
// so the start date moves to positions 18-25.
const RecordLayout kGestorLayout{
    fixedField(1, 1, 6, "000000", "Reservado"),
    {2, 7, 17, FieldKind::Digits, "CPF do Gestor", kKey}, // agent's CPF
    {3, 18, 25, FieldKind::Date, "Data de Início", kKey}, // DTINI
    fixedField(4, 26, 26, "1", "Tipo do Vínculo"),
    fixedField(5, 27, 32, "000000", "Reservado"),
};

class OrdenadorFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        // An entity's export keeps an authorizer only when the unit belongs to
        // a budget unit of the entity that also has a manager registered.
        const QString entityFilter = file.settings().consolidated
            ? QString()
            : QStringLiteral("AND EXISTS (SELECT                 DISTINCT SUBSTRING(T.CODLO FROM 2 FOR 5)                 "
                             "FROM TABUNIDADE T                 LEFT JOIN DESORC D ON D.CODLO = T.CODLO                 "
                             "LEFT JOIN KVBZU_GESTOR G ON G.UNIDADE = SUBSTRING(T.CODLO FROM 2 FOR 5)                 "
                             "INNER JOIN KVBZU_AGENTEPOLITICO A ON A.CODIGO = G.CODIGO_AG                WHERE "
                             "(D.EMPRESA = ")
                + file.settings().entity + QStringLiteral(") AND SUBSTRING(T.CODLO FROM 2 FOR 5) = O.UNIDADE)");
        // Both placeholders get the same month, and only the month is compared, so for month 3 a
        // term starting 10/03 of any year or ending 31/03 of any year is selected; DISTINCT drops
        // repeated rows. DTFIM is read only for the WHERE clause and is never written. For a
        // consolidated export entityFilter is empty, and every matching authorizer is sent.
        Rows q = file.select(
            QStringLiteral("SELECT DISTINCT       O.UNIDADE, A.CPF, O.DTINI, O.DTFIM FROM KVBZU_ORDENADOR O INNER JOIN "
                           "KVBZU_AGENTEPOLITICO A ON O.CODIGO_AG = A.CODIGO WHERE     (((EXTRACT (MONTH FROM "
                           "O.DTINI)) = ?) OR ((EXTRACT (MONTH FROM O.DTFIM)) = ?))")
                + entityFilter,
            {file.period().month(), file.period().month()});
        while (file.nextRow(q)) {
            // Values follow layout order, not SELECT order: column 1 (CPF) fills field 2 and
            // column 0 (UNIDADE) fills field 3.
            file.writeRecord(kOrdenadorLayout.record({
                QStringLiteral("000000"),
                q.value(1).toString(),
                q.value(0).toString(),
                q.value(2).toDate(),
                QStringLiteral("1"),
                QStringLiteral("000000"),
            }));
        }
    }
};

class GestorFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override
    {
        // Unlike the authorizer file, there is no entity filter here, so every manager term in the
        // month is sent whatever the export's entity.
        Rows q = file.select(
            QStringLiteral("SELECT DISTINCT A.CPF, G.DTINI, G.DTFIM FROM KVBZU_GESTOR G INNER JOIN "
                           "KVBZU_AGENTEPOLITICO A ON G.CODIGO_AG = A.CODIGO  WHERE ((EXTRACT (MONTH FROM G.DTINI)) = ?) "
                           "OR ((EXTRACT (MONTH FROM G.DTFIM)) = ?) "),
            {file.period().month(), file.period().month()});
        while (file.nextRow(q)) {
            // Column 0 is the CPF and column 1 the start date; column 2 (DTFIM) is not written.
            file.writeRecord(kGestorLayout.record({
                QStringLiteral("000000"),
                q.value(0).toString(),
                q.value(1).toDate(),
                QStringLiteral("1"),
                QStringLiteral("000000"),
            }));
        }
    }
};

} // namespace

// Both layouts are namespace-scope objects, so the returned references stay valid for the
// program's life.
const RecordLayout& ordenadorLayout()
{
    return kOrdenadorLayout;
}

const RecordLayout& gestorLayout()
{
    return kGestorLayout;
}

// Each call returns a new builder that owns no state between runs; everything a run needs comes
// through the ExportFileContext given to build().
std::unique_ptr<ExportFileBuilder> makeOrdenadorFile()
{
    return std::make_unique<OrdenadorFile>();
}

std::unique_ptr<ExportFileBuilder> makeGestorFile()
{
    return std::make_unique<GestorFile>();
}

} // namespace kvbzu
