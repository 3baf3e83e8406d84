#pragma once

#include "db/DatabaseConnection.h"

#include <QSqlQuery>
#include <QString>

namespace kvbzu {

// The client record of CADCLI as the program uses it.
struct ClientRecord {
    QString fiscalYear; // MEXER
    QString name;       // CLNT1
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
    // Runs a statement; raises kvbzu::Error with the server's text on failure.
    QSqlQuery exec(const QString& sql);

    // "SELECT * FROM CADCLI": reads the client record.
    ClientRecord readClientRecord();

    // Shows the messages for a database error (TrataErro) with this
    // connection's lock lookup and the program's termination request.
    void TrataErro(const QString& errorText);

    QString MEXER;       // fiscal year of the client record; the year of Vora.ini until it is read
    QString ResolucaoZU; // heading of the annex reports
    const QString& ANO() const { return conexao_.ANO(); }

private:
    DatabaseConnection conexao_;
};

} // namespace kvbzu
