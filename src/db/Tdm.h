#pragma once

#include "db/ClientDataset.h"
#include "db/DatabaseConnection.h"
#include "db/RegisterDataset.h"
#include "db/Rows.h"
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

    // Runs `sql` with `values` bound to its "?" marks in order and gives its
    // rows (db/Rows.h); connects first when needed. Raises DatabaseError when
    // the database refuses the statement, fails to run it or to read a row.
    Rows read(const QString& sql, const QVariantList& values = {});
    // `sql` prepared and not run yet: a look-up run once per row of another
    // statement with new values (Rows::run, Rows::firstValue).
    Rows prepare(const QString& sql);
    // Runs a statement that changes rows (INSERT, UPDATE, DELETE) with
    // `values` bound in order; gives the number of rows it touched. Raises
    // DatabaseError as read does.
    int change(const QString& sql, const QVariantList& values = {});

    // A query on the connection (the roles of qrAux and qrAtualiza); connects
    // first when needed. Reads go through read and prepare instead.
    QSqlQuery query();

    // Where every statement run through read, prepare and change goes
    // as well, with its bound values; none by default.
    void setStatementTrace(StatementTrace* trace) { trace_ = trace; }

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
