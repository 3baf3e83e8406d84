#pragma once

#include "db/ClientDataset.h"
#include "db/DatabaseConnection.h"
#include "db/RegisterDataset.h"
#include "db/StatementTrace.h"

#include <QSqlQuery>
#include <QString>

namespace kvbzu {

// The client record of CADCLI as the program uses it.
struct ClientRecord {
    QString fiscalYear; // MEXER
    QString name;       // CLNT1
    QString address;    // ENDERE
    QString taxNumber;  // CGC
};

// The shared data module: the one connection, the fiscal-year texts, the
// client record, and the database error handling of every window. Created at
// start-up before the main window, alive until the program ends.
class Tdm {
public:
    Tdm(Installation installation, MessageService& messages, std::function<void()> requestTermination);

    DatabaseConnection& Conexao() { return conexao_; }
    MessageService& messages() { return conexao_.messages(); }
    const Installation& installation() const { return conexao_.installation(); }

    // A query on the connection (the roles of qrAux and qrAtualiza); connects
    // first when needed.
    QSqlQuery query();
    // Runs a statement; raises DatabaseError with the server's text on
    // failure. Read its rows with fetchRow (db/DatabaseError.h).
    QSqlQuery exec(const QString& sql);
    // Runs a prepared statement with the values bound to it; raises
    // DatabaseError with the server's text on failure.
    void exec(QSqlQuery& prepared);

    // Where the statements run through exec go as well; none by default.
    void setStatementTrace(StatementTrace* trace) { trace_ = trace; }
    // Tells the trace of a statement run outside exec.
    void traceStatement(const QString& sql, const QVariantList& boundValues = {})
    {
        if (trace_)
            trace_->executed(sql, boundValues);
    }

    // "SELECT * FROM CADCLI": reads the client record.
    ClientRecord readClientRecord();

    // Shows the messages for a database error (TrataErro) with this
    // connection's lock lookup and the program's termination request.
    void TrataErro(const QString& errorText);

    // The record datasets of the four registers. New agent, authorizer and
    // manager rows get CODIGO 0, which the database replaces by a fresh code.
    RegisterDataset cdsAGENTE;
    RegisterDataset cdsORDENADOR;
    RegisterDataset cdsGESTOR;
    RegisterDataset cdsESTAT;

    // The save pattern of a register window on one of the record datasets:
    // errors of the agent, authorizer and manager registers are explained by
    // TrataErro; the statistics register shows none.
    std::unique_ptr<SavePattern> savePattern(RegisterDataset& record);

    // cdsAUX: a dataset over a statement the caller sets; a row the server
    // refuses while it is applied is explained by TrataErro and stays pending.
    ClientDataset cdsAUX;
    ReconcileHandler auxReconcileHandler();

    // "select * from tabempresa order by empresa ascending".
    void openEntities(ClientDataset& entities);

    QString MEXER;       // fiscal year of the client record; the year of Vora.ini until it is read
    QString ResolucaoZU; // heading of the annex reports
    const QString& ANO() const { return conexao_.ANO(); }

private:
    DatabaseConnection conexao_;
    StatementTrace* trace_ = nullptr;
};

} // namespace kvbzu
