#pragma once

#include "demo/DemoCalendar.h"
#include "demo/DemoJournal.h"
#include "demo/DemoModel.h"
#include "demo/DemoRandom.h"
#include "demo/DemoTables.h"
#include "demo/DemoTreasury.h"

#include <QSqlDatabase>

#include <memory>

namespace kvbzu {

// Everything the parts of the demo share while it is generated: the year and
// scale, the one random sequence, the table writers, the journal, and the
// municipality's structure as it is built (entities, units, accounts,
// allocations, revenue lines, suppliers). Parts that come later look up what
// earlier parts built.
class DemoContext {
public:
    DemoContext(const QSqlDatabase& db, int year, int scale);

    const int year;
    const int scale;
    DemoCalendar calendar;
    DemoRandom random;
    DemoTables tables;
    DemoJournal journal;

    QString town;
    QString state;
    // The people who sign for the municipality.
    struct Officials {
        QString mayor;
        QString viceMayor;
        QString financeSecretary;
        QString accountant;
        QString treasurer;
    } officials;
    QList<DemoEntity> entities;
    QList<DemoUnit> units;
    QList<DemoBankAccount> accounts;
    QList<DemoAllocation> allocations;
    QList<DemoRevenueLine> revenueLines;
    QList<DemoSupplier> suppliers;

    // The treasury over the accounts; opened once every account is known.
    void openTreasury();
    DemoTreasury& treasury() { return *treasury_; }

    // An amount of the scale-1 municipality, in reais, grown with the scale.
    Cents scaled(double reais) const { return Cents(reais * 100.0 * scale + 0.5); }

    const DemoEntity& entity(int code) const;
    const DemoUnit& unit(const QString& codlo) const;
    // The account an entity pays an application link's expenses from.
    int paymentAccount(int entity, const DemoLink& link) const;
    // The entity's main movement account.
    int movementAccount(int entity) const;
    int accountIndex(const QString& conta) const;
    // The entity's revenue line of a classification code or extra-budget account.
    int revenueLine(int entity, const QString& codreOrBalco) const;
    // The entity's extra-budget allocation of an account.
    int extraAllocation(int entity, const QString& balco) const;

private:
    std::unique_ptr<DemoTreasury> treasury_;
};

} // namespace kvbzu
