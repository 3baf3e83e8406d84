#pragma once

#include "registers/RegisterLookups.h"

#include <QList>
#include <QString>

namespace kvbzu {

class DatabaseConnection;
class RegisterDataset;

// How registering one agent for every unit ended.
struct AllUnitsOutcome {
    int committed = 0; // units saved, each in its own transaction
    QString errorText; // the error that stopped it; empty when every unit was saved

    bool failed() const { return !errorText.isEmpty(); }
};

// Registers the agent and period of the record being edited (an authorizer
// or manager) for every unit, in the order given: the record itself becomes
// the first unit's row (a new record is inserted, a record being changed
// keeps its code), and a new row is added for each further unit. Each unit
// is posted, applied and committed in a transaction of its own. The first
// error (a refused row included) rolls back that unit's transaction and
// stops; the units already committed stay.
AllUnitsOutcome registerForAllUnits(DatabaseConnection& connection, RegisterDataset& record,
                                    const QList<BudgetUnit>& units);

} // namespace kvbzu
