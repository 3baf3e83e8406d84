/*
 * Registers one agent and period for a list of budget units. registerForAllUnits copies the edited
 * record's agent, CPF, name and dates into an Assignment. For each unit, saveUnit writes those
 * values with the unit's code and name, then posts, applies and commits. From the second unit on,
 * the record is reopened and a new row appended. Any exception rolls back the open transaction and
 * becomes the outcome's error text.
 */
#include "registers/AllUnitsRegistration.h"

#include "db/DatabaseConnection.h"
#include "db/RegisterDataset.h"
#include "util/Error.h"

#include <QSqlDatabase>

namespace kvbzu {

namespace {

// The values every unit's row takes from the record being edited.
struct Assignment {
    QVariant agent;
    QVariant cpf;
    QVariant nome;
    QVariant start;
    QVariant end;
};

// Only a browsing dataset is switched: an empty one gets a new row, otherwise the current row is
// edited. A row already being edited or inserted is kept as it is.
void editOrAppend(ClientDataset& dataset)
{
    if (dataset.state() != DatasetState::Browse)
        return;
    if (dataset.isEmpty())
        dataset.append();
    else
        dataset.edit();
}

void saveUnit(DatabaseConnection& connection, RegisterDataset& record, const Assignment& assignment,
              const BudgetUnit& unit)
{
    ClientDataset& dataset = record.dataset();
    dataset.setValue(QStringLiteral("CODIGO_AG"), assignment.agent);
    dataset.setValue(QStringLiteral("CPF"), assignment.cpf);
    dataset.setValue(QStringLiteral("NOME"), assignment.nome);
    dataset.setValue(QStringLiteral("UNIDADE"), unit.codlo);
    dataset.setValue(QStringLiteral("NOME_UNIDADE"), unit.nome);
    dataset.setValue(QStringLiteral("DTINI"), assignment.start);
    dataset.setValue(QStringLiteral("DTFIM"), assignment.end);
    dataset.post();
    // A transaction already open is reused rather than nested.
    if (!connection.inTransaction())
        connection.beginTransaction();
    QString refusal;
    QSqlDatabase database = connection.database();
    // Each refused row overwrites refusal, so the last refusal's text is thrown, which makes the
    // caller roll back.
    dataset.applyUpdates(database, record.target(), [&refusal](const ReconcileError& error) {
        refusal = error.errorText;
        return ReconcileAction::Skip;
    });
    if (!refusal.isEmpty())
        throw Error(refusal);
    connection.commit();
}

} // namespace

AllUnitsOutcome registerForAllUnits(DatabaseConnection& connection, RegisterDataset& record,
                                    const QList<BudgetUnit>& units)
{
    ClientDataset& dataset = record.dataset();
    AllUnitsOutcome outcome;
    try {
        editOrAppend(dataset);
        // Read before the loop because reopening the record replaces the dataset's rows.
        const Assignment assignment{dataset.value(QStringLiteral("CODIGO_AG")), dataset.value(QStringLiteral("CPF")),
                                    dataset.value(QStringLiteral("NOME")), dataset.value(QStringLiteral("DTINI")),
                                    dataset.value(QStringLiteral("DTFIM"))};
        for (const BudgetUnit& unit : units) {
            // After the first committed unit, each further unit starts from a new row. With three
            // units, the edited row becomes unit one and units two and three are appended.
            if (outcome.committed > 0) {
                record.open(connection, 0);
                dataset.append();
            }
            saveUnit(connection, record, assignment, unit);
            ++outcome.committed;
        }
    } catch (const std::exception& error) {
        if (connection.inTransaction())
            connection.rollback();
        const auto* userError = dynamic_cast<const Error*>(&error);
        // An Error keeps its own message; any other exception's what() text is decoded as local
        // 8-bit. With no units, committed stays 0 and no error is set, though editOrAppend has
        // already changed the dataset's state.
        outcome.errorText = userError ? userError->message() : QString::fromLocal8Bit(error.what());
    }
    return outcome;
}

} // namespace kvbzu
