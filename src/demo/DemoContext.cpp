/*
 * Looks up, by code or account, the pieces of the demo municipality that the generation steps
 * build into the shared context, and sets up its random sequence and writers. Each lookup scans
 * its list from the front and returns the first match, or its list index for accounts, revenue
 * lines and allocations. A lookup that finds nothing throws kvbzu::Error instead of returning a
 * marker. The treasury is created apart from the constructor, so treasury() may be used only after
 * openTreasury().
 */
#include "demo/DemoContext.h"

#include "util/Error.h"

namespace kvbzu {

namespace {

// The constant the random sequence starts from; the scale is mixed in so each
// scale has its own, equally fixed, data.
constexpr quint64 kSeed = 0x4B56425A55313234ULL;

} // namespace

// The scale is multiplied by a fixed odd constant and XOR-ed into the seed, so each scale gets a
// different seed. The journal is handed the table writers, which works only because tables is
// declared, and so built, before journal.
DemoContext::DemoContext(const QSqlDatabase& db, int year_, int scale_)
    : year(year_), scale(scale_), calendar(year_), random(kSeed ^ (quint64(scale_) * 0x9E3779B97F4A7C15ULL)),
      tables(db), journal(tables)
{
}

void DemoContext::openTreasury()
{
    // Called again, this replaces the earlier treasury. It must run once the accounts list is
    // complete, since the treasury is given that list.
    treasury_ = std::make_unique<DemoTreasury>(tables, journal, calendar, random, accounts);
}

const DemoEntity& DemoContext::entity(int code) const
{
    for (const DemoEntity& e : entities) {
        if (e.code == code)
            return e;
    }
    throw Error(QStringLiteral("Entidade %1 ausente na demonstração.").arg(code));
}

const DemoUnit& DemoContext::unit(const QString& codlo) const
{
    for (const DemoUnit& u : units) {
        if (u.codlo == codlo)
            return u;
    }
    throw Error(QStringLiteral("Unidade %1 ausente na demonstração.").arg(codlo));
}

int DemoContext::paymentAccount(int entity, const DemoLink& link) const
{
    // Returns the index of the first Movement or Linked account of the entity that also passes the
    // given test, or -1.
    const auto find = [&](auto matches) {
        for (qsizetype i = 0; i < accounts.size(); ++i) {
            const DemoBankAccount& a = accounts.at(i);
            if (a.entity == entity && (a.role == DemoBankAccount::Role::Movement || a.role == DemoBankAccount::Role::Linked)
                && matches(a))
                return int(i);
        }
        return -1;
    };
    // First choice is an account tied to exactly this link.
    int found = find([&](const DemoBankAccount& a) { return a.link == link; });
    if (found < 0)
        found = find([&](const DemoBankAccount& a) {
            return a.role == DemoBankAccount::Role::Linked && a.link.group == link.group;
        });
    // Last choice is the entity's movement account, which throws if the entity has none.
    return found >= 0 ? found : movementAccount(entity);
}

int DemoContext::movementAccount(int entity) const
{
    for (qsizetype i = 0; i < accounts.size(); ++i) {
        if (accounts.at(i).entity == entity && accounts.at(i).role == DemoBankAccount::Role::Movement)
            return int(i);
    }
    throw Error(QStringLiteral("A entidade %1 não tem conta movimento na demonstração.").arg(entity));
}

int DemoContext::accountIndex(const QString& conta) const
{
    for (qsizetype i = 0; i < accounts.size(); ++i) {
        if (accounts.at(i).conta == conta)
            return int(i);
    }
    throw Error(QStringLiteral("Conta bancária %1 ausente na demonstração.").arg(conta));
}

int DemoContext::revenueLine(int entity, const QString& codreOrBalco) const
{
    for (qsizetype i = 0; i < revenueLines.size(); ++i) {
        const DemoRevenueLine& line = revenueLines.at(i);
        // Extra-budget lines are matched by their ledger account, all others by their
        // classification code.
        if (line.entity == entity && (line.extra ? line.balco : line.codre) == codreOrBalco)
            return int(i);
    }
    throw Error(QStringLiteral("Receita %1 da entidade %2 ausente na demonstração.").arg(codreOrBalco).arg(entity));
}

int DemoContext::extraAllocation(int entity, const QString& balco) const
{
    for (qsizetype i = 0; i < allocations.size(); ++i) {
        const DemoAllocation& a = allocations.at(i);
        // Only extra-budget allocations are matched, so a budget allocation with the same account
        // is skipped.
        if (a.extra && a.entity == entity && a.balco == balco)
            return int(i);
    }
    throw Error(QStringLiteral("Conta extraorçamentária %1 da entidade %2 ausente na demonstração.").arg(balco).arg(entity));
}

} // namespace kvbzu
