/*
 * Plans the commitments of earlier years still owed at the start of the demo year. Each entity
 * gets a fixed count multiplied by ctx_.scale. Each carry-over is charged to the entity's
 * extra-budget allocation for processed or unprocessed carry-overs, and its amount is added to the
 * plan's per-entity totals. It takes its origin unit, program and category from a random ordinary
 * allocation of the entity. It then takes one of several fates through the planner's pay,
 * addParcel, annulRest and returnCheque helpers.
 */
#include "demo/DemoChart.h"
#include "demo/DemoContext.h"
#include "demo/DemoExpensePlanner.h"
#include "demo/DemoSuppliers.h"

namespace kvbzu {

namespace {

// Carry-overs per entity at scale 1.
const std::pair<int, int> kCarryOvers[] = {{1, 16}, {2, 2}, {3, 2}};

// Maps the origin allocation's expense element to the kind of supplier drawn as creditor; any
// element not listed gives Goods.
DemoSupplier::Kind creditorKind(const QString& element)
{
    if (element == u"3.3.90.39")
        return DemoSupplier::Kind::Services;
    if (element == u"4.4.90.51")
        return DemoSupplier::Kind::Works;
    if (element == u"4.4.90.52")
        return DemoSupplier::Kind::Equipment;
    if (element == u"3.3.90.36" || element == u"3.3.90.14")
        return DemoSupplier::Kind::Person;
    return DemoSupplier::Kind::Goods;
}

} // namespace

void DemoExpensePlanner::planCarryOvers()
{
    for (const auto& [entity, count] : kCarryOvers) {
        for (int i = 0; i < count * ctx_.scale; ++i)
            planCarryOver(entity, i);
    }
}

// A commitment of an earlier year still to be paid: liquidated then
// (processed) or not yet (unprocessed). During the year it is paid, or
// liquidated and paid, or cancelled, or it stays due. The first ones of the
// prefeitura show the rarer turns: one was registered with the extra-budget
// unit as its unit of origin (a fault the January export points out), one has
// its liquidation annulled and done again, one has its payment given back.
void DemoExpensePlanner::planCarryOver(int entity, int index)
{
    const DemoCalendar& cal = ctx_.calendar;
    DemoRandom& r = ctx_.random;
    QList<int> origins;
    // Candidate origins are the entity's allocations that are neither extra nor special, with a
    // current (3.3.) or capital (4.4.) element other than 3.3.90.47.
    for (qsizetype i = 0; i < ctx_.allocations.size(); ++i) {
        const DemoAllocation& a = ctx_.allocations.at(i);
        if (!a.extra && !a.special && a.entity == entity
            && (a.element.startsWith(QStringLiteral("3.3.")) || a.element.startsWith(QStringLiteral("4.4.")))
            && a.element != u"3.3.90.47")
            origins.append(int(i));
    }
    const int origin = r.pick(origins);
    const DemoAllocation& from = ctx_.allocations.at(origin);
    // Indexes 0 to 2 are never processed, so the special unprocessed turns below for entity 1 at
    // indexes 1 and 2 are always reached.
    const bool processed = index > 2 && r.chance(0.6);
    // The origin year is last year 85% of the time, else two years back.
    const int originYear = r.chance(0.85) ? ctx_.year - 1 : ctx_.year - 2;
    // Days are drawn from 1 to 28 so the date is valid in every month; onOrBefore then moves it
    // back off a non-working day.
    const QDate date = cal.onOrBefore(QDate(originYear, r.between(3, 12), r.between(1, 28)));
    const Cents amount = r.between64(30000, 4500000);
    const int allocation = ctx_.extraAllocation(entity, processed ? DemoAccounts::kCarryOversProcessed
                                                                   : DemoAccounts::kCarryOversUnprocessed);
    const DemoSupplier::Kind kind = creditorKind(from.element);
    const int c = newCommitment(DemoCommitment::Kind::CarryOver, allocation, suppliers_.pick(kind, date), date, amount,
                                QStringLiteral("OR"),
                                history(origin, QStringLiteral("RESTOS A PAGAR DE %1 - FORNECIMENTO E SERVICOS").arg(originYear)));
    DemoCommitment& carry = plan_.commitments[c];
    carry.origin = origin;
    // Only the first carry-over of entity 1 takes the code 9999990 instead of the origin
    // allocation's unit code.
    carry.codloOrigin = entity == 1 && index == 0 ? QStringLiteral("9999990") : from.codlo;
    carry.cfproOrigin = from.cfpro();
    carry.catecOrigin = from.catec();
    // Two digits of the year, a drawn number times ten, and the index's last digit: originYear
    // 2023, a draw of 412 and index 3 give 2304123.
    carry.originNumber = (originYear % 100) * 100000 + r.between(100, 1500) * 10 + index % 10;
    carry.process = QStringLiteral("%1/%2").arg(r.between(1, 900)).arg(originYear);
    setLicitation(carry, QStringLiteral("DISPENSA DE LICITAÇÃO"), false);
    (processed ? plan_.processedCarryOvers : plan_.unprocessedCarryOvers)[entity] += amount;

    const QString cancelled = QStringLiteral("CANCELAMENTO DE RESTOS A PAGAR POR PRESCRICAO OU DESISTENCIA DO CREDOR");
    // A single draw decides the fate in both the processed and the unprocessed branches.
    const double fate = r.unit();
    if (processed) {
        // The liquidation date is 5 to 30 days after the origin date, moved back to a working day.
        // Then 75% are paid in January to May, 10% are cancelled in June to November, and the
        // remaining 15% stay due.
        plan_.commitments[c].liquidated = cal.onOrBefore(date.addDays(r.between(5, 30)));
        if (fate < 0.75) {
            const QDate paid = cal.randomWorkingDay(r, r.between(1, 5));
            plan_.commitments[c].payment = pay(c, 0, paid, amount);
        } else if (fate < 0.85) {
            annulRest(c, cal.randomWorkingDay(r, r.between(6, 11)), cancelled);
        }
        return;
    }
    // Liquidated in March, annulled four working days later by a parcel of the opposite amount,
    // then liquidated again three working days after that for 95% of the amount, paid five working
    // days on.
    if (entity == 1 && index == 1) {
        const QDate liquidated = cal.randomWorkingDay(r, 3);
        const QDate annulled = cal.addWorkingDays(liquidated, 4);
        plan_.commitments[c].whole = false;
        plan_.commitments[c].parcels.append({liquidated, amount, 2, invoice(c), -1});
        plan_.commitments[c].parcels.append({annulled, -amount, 0, QString(), -1});
        const QDate again = cal.addWorkingDays(annulled, 3);
        addParcel(c, again, share(amount, 0.95), cal.addWorkingDays(again, 5), false);
        return;
    }
    // Liquidated in February, paid six working days later, and the payment given back five working
    // days after that.
    if (entity == 1 && index == 2) {
        const QDate liquidated = cal.randomWorkingDay(r, 2);
        const QDate paid = cal.addWorkingDays(liquidated, 6);
        const QDate returned = cal.addWorkingDays(paid, 5);
        addParcel(c, liquidated, amount, paid, false);
        returnCheque(c, 1, returned, cal.addWorkingDays(returned, 2));
        return;
    }
    // The ordinary unprocessed ones: 60% are liquidated in February to July and paid 5 to 20
    // working days later. One in ten of these loses its invoice. Another 25% are cancelled in
    // April to December, and the last 15% stay due.
    if (fate < 0.6) {
        const QDate liquidated = cal.randomWorkingDay(r, r.between(2, 7));
        addParcel(c, liquidated, amount, cal.addWorkingDays(liquidated, r.between(5, 20)), false);
        if (r.chance(0.1))
            plan_.commitments[c].parcels.last().invoice.clear();
    } else if (fate < 0.85) {
        annulRest(c, cal.randomWorkingDay(r, r.between(4, 12)), cancelled);
    }
}

} // namespace kvbzu
