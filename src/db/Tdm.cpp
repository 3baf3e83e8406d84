/*
 * Owns the connection and four register datasets, and builds every Rows on that connection
 * together with the optional statement trace. read prepares and runs in one step, change reuses
 * read and gives the affected row count, and query hands out a bare QSqlQuery with exact numerics.
 * Errors from saves and reconciles go through TrataErro.
 */
#include "db/Tdm.h"

#include "db/DatabaseError.h"
#include "db/QueryError.h"

#include <QSqlError>
#include <QVariant>

namespace kvbzu {

namespace {

QString managedTermStatement(const QString& table, const QString& alias)
{
    // %1 is the alias and %2 the table. The unit matches characters 2 to 6 of TABUNIDADE.CODLO,
    // and the left join keeps a term with no matching unit, leaving NOME_UNIDADE null.
    return QStringLiteral("SELECT %1.CODIGO, %1.CODIGO_AG, A.CPF, A.NOME, %1.UNIDADE, T.NOME AS \"NOME_UNIDADE\", "
                          "%1.DTINI, %1.DTFIM FROM %2 %1 INNER JOIN KVBZU_AGENTEPOLITICO A ON A.CODIGO = %1.CODIGO_AG "
                          "LEFT JOIN TABUNIDADE T ON SUBSTRING(T.CODLO FROM 2 FOR 5) = %1.UNIDADE WHERE %1.CODIGO =:CODIGO")
        .arg(alias, table);
}

// The writable columns of the authorizer and manager tables: the joined
// CPF, NOME and NOME_UNIDADE are display fields only.
const QStringList kTermColumns = {QStringLiteral("CODIGO"), QStringLiteral("CODIGO_AG"), QStringLiteral("UNIDADE"),
                                  QStringLiteral("DTINI"), QStringLiteral("DTFIM")};

// Set below as the new-record hook, so new rows of the keyed registers start with CODIGO 0.
void newCodeZero(ClientDataset& dataset)
{
    dataset.setValue(QStringLiteral("CODIGO"), 0);
}

} // namespace

Tdm::Tdm(Installation installation, MessageService& messages, std::function<void()> requestTermination)
    : cdsAGENTE(QStringLiteral("SELECT * FROM KVBZU_AGENTEPOLITICO AG WHERE CODIGO =:CODIGO"),
                {QStringLiteral("KVBZU_AGENTEPOLITICO"), {QStringLiteral("CODIGO")}, {}}),
      cdsORDENADOR(managedTermStatement(QStringLiteral("KVBZU_ORDENADOR"), QStringLiteral("O")),
                   {QStringLiteral("KVBZU_ORDENADOR"), {QStringLiteral("CODIGO")}, kTermColumns}),
      cdsGESTOR(managedTermStatement(QStringLiteral("KVBZU_GESTOR"), QStringLiteral("G")),
                {QStringLiteral("KVBZU_GESTOR"), {QStringLiteral("CODIGO")}, kTermColumns}),
      cdsESTAT(QStringLiteral("SELECT * FROM KVBZU_ESTATISTICA WHERE REFERENCIA =:REFERENCIA"),
               {QStringLiteral("KVBZU_ESTATISTICA"), {QStringLiteral("REFERENCIA")}, {}}),
      conexao_(std::move(installation), messages, std::move(requestTermination))
{
    // The text the connection passes before connecting is kept in MEXER.
    conexao_.setBeforeConnect([this](const QString& year) { MEXER = year; });
    // cdsESTAT is left out, so its key REFERENCIA gets no zero default.
    for (RegisterDataset* keyed : {&cdsAGENTE, &cdsORDENADOR, &cdsGESTOR})
        keyed->dataset().setNewRecordHook(newCodeZero);
}

std::unique_ptr<SavePattern> Tdm::savePattern(RegisterDataset& record)
{
    // Saves of cdsESTAT have no error handler, so their failures show only in the returned
    // SaveResult.
    if (&record == &cdsESTAT)
        return record.savePattern(conexao_, {});
    return record.savePattern(conexao_, [this](const QString& text) { TrataErro(text); });
}

ReconcileHandler Tdm::auxReconcileHandler()
{
    // Each refused row is reported through TrataErro and then skipped.
    return [this](const ReconcileError& error) {
        TrataErro(error.errorText);
        return ReconcileAction::Skip;
    };
}

void Tdm::openEntities(ClientDataset& entities)
{
    Rows rows = read(QStringLiteral("select * from tabempresa order by empresa ascending"));
    entities.load(rows);
}

Rows Tdm::read(const QString& sql, const QVariantList& values)
{
    Rows rows = prepare(sql);
    rows.run(values);
    return rows;
}

Rows Tdm::prepare(const QString& sql)
{
    return Rows(conexao_.database(), sql, trace_);
}

int Tdm::change(const QString& sql, const QVariantList& values)
{
    return read(sql, values).rowsAffected();
}

QSqlQuery Tdm::query()
{
    QSqlQuery q(conexao_.database());
    // HighPrecision keeps numeric columns as the driver's exact text, the same policy Rows sets.
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    return q;
}

ClientRecord Tdm::readClientRecord()
{
    // Only the first CADCLI row is read, and an empty table raises Error; each field is trimmed of
    // surrounding blanks.
    Rows q = read(QStringLiteral("SELECT * FROM CADCLI"));
    if (!q.next())
        throw Error(QStringLiteral("A tabela CADCLI não tem o registro do cliente."));
    const auto text = [&q](const char* column) { return q.value(QString::fromLatin1(column)).toString().trimmed(); };
    return {text("MEXER"), text("CLNT1"), text("ENDERE"), text("CGC")};
}

void Tdm::TrataErro(const QString& errorText)
{
    // Passes the connection's message service, its lock lookup and a callback that requests
    // termination to the free function of the same name.
    kvbzu::TrataErro(errorText, conexao_.messages(), conexao_.lockLookup(), [this] { conexao_.requestTermination(); });
}

} // namespace kvbzu
