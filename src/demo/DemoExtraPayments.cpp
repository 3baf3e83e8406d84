/*
 * Plans the extra-budget payments as commitments that are liquidated and paid on their own date
 * from the entity's movement account, with nothing withheld. Each month the chamber's share is
 * paid and received the same day. The amounts withheld from the payments planned so far are
 * totalled by line and month and handed on in the next month. Guarantee deposits are received from
 * builders, and some of them are returned.
 */
#include "demo/DemoChart.h"
#include "demo/DemoContext.h"
#include "demo/DemoExpensePlanner.h"
#include "demo/DemoMilestones.h"
#include "demo/DemoSuppliers.h"
#include "util/funcoes_kvb.h"

#include <map>

namespace kvbzu {

namespace {

// The consignations handed on the next month, to whom and on which day.
struct Consignation {
    int entity;
    QString balco;
    QString creditor;
    int day;
};

// Each row gives the entity, the consignation account, the creditor and the day of the following
// month it is handed on.
const QList<Consignation> kConsignations = {
    {1, QStringLiteral("323101"), DemoSuppliers::kSocialSecurity, 20},
    {1, QStringLiteral("323104"), DemoSuppliers::kBank, 15},
    {1, QStringLiteral("323105"), DemoSuppliers::kPensionInstitute, 10},
    {2, QStringLiteral("323101"), DemoSuppliers::kSocialSecurity, 20},
};

} // namespace

// The extra-budget payments: the prefeitura's monthly share of the chamber's
// budget (received by the chamber the same day), the consignations withheld
// in a month handed on in the next (the servers' pension contribution
// received by the pension institute), and the guarantee deposits taken from
// builders and returned to some of them.
void DemoExpensePlanner::planTransfers()
{
    const DemoCalendar& cal = ctx_.calendar;
    DemoRandom& r = ctx_.random;
    // Each transfer is a commitment of type "EX", liquidated and paid on the same date. Its
    // payment, when one exists, is moved to the entity's movement account and stripped of
    // retentions, so these payments withhold nothing.
    const auto extraPayment = [&](int entity, const QString& balco, int supplier, const QDate& date, Cents amount,
                                  const QString& text) {
        const int c = newCommitment(DemoCommitment::Kind::Extra, ctx_.extraAllocation(entity, balco), supplier, date,
                                    amount, QStringLiteral("EX"), text);
        liquidateWhole(c, date, date);
        const int payment = plan_.commitments.at(c).payment;
        if (payment >= 0) {
            plan_.payments[payment].account = ctx_.movementAccount(entity);
            plan_.payments[payment].retentions.clear();
        }
    };

    // The chamber's budget is the sum of the dotac of entity 2's allocations that are not
    // extra-budget.
    Cents chamberBudget = 0;
    for (const DemoAllocation& a : ctx_.allocations) {
        if (!a.extra && a.entity == 2)
            chamberBudget += a.dotac;
    }
    const int chamberLine = ctx_.revenueLine(2, DemoAccounts::kTransferFromExecutive);
    for (int m = 1; m <= 12; ++m) {
        const QDate date = cal.onOrBefore(cal.day(m, 20));
        // Integer division drops the remainder: a budget of 1200005 cents gives 100000 a month,
        // and 5 cents are never transferred.
        const Cents monthly = chamberBudget / 12;
        extraPayment(1, DemoAccounts::kTransferToChamber, suppliers_.institution(DemoSuppliers::kChamber), date, monthly,
                     QStringLiteral("REPASSE DO DUODECIMO A CAMARA MUNICIPAL REFERENTE AO MES %1/%2")
                         .arg(m, 2, 10, QChar(u'0')).arg(ctx_.year));
        // The chamber receives the same amount on the same date on its executive-transfer revenue
        // line.
        plan_.receipts.append({date, chamberLine, monthly, -1, 0,
                               QStringLiteral("REC. DUODÉCIMO DO EXECUTIVO - %1/%2").arg(m, 2, 10, QChar(u'0')).arg(ctx_.year)});
    }

    // Only payments already in the plan are counted, so retentions planned later are not handed
    // on. Transfers added below have their retentions cleared and add nothing.
    std::map<std::pair<int, int>, Cents> withheld; // (line, month) -> amount
    for (const DemoPayment& p : plan_.payments) {
        for (const DemoRetention& retention : p.retentions)
            withheld[{retention.line, p.date.month()}] += retention.amount;
    }
    const int instituteLine = ctx_.revenueLine(3, QStringLiteral("1210.29.07.00"));
    for (const Consignation& c : kConsignations) {
        const int line = ctx_.revenueLine(c.entity, c.balco);
        // Only January to November are handed on, because December's withholdings would fall due
        // in the following year.
        for (int m = 1; m <= 11; ++m) {
            // operator[] inserts a zero entry for a month without withholdings, and that zero is
            // skipped below.
            const Cents amount = withheld[{line, m}];
            if (amount <= 0)
                continue;
            const QDate date = cal.onOrBefore(cal.day(m + 1, c.day));
            extraPayment(c.entity, c.balco, suppliers_.institution(c.creditor), date, amount,
                         QStringLiteral("RECOLHIMENTO DE ") + RemoveAcentos(demoAccountTitle(c.balco))
                             + QStringLiteral(" RETIDAS NA COMPETENCIA %1/%2").arg(m, 2, 10, QChar(u'0')).arg(ctx_.year));
            // Only the pension consignation is also received, as servers' contribution, on entity
            // 3's revenue line.
            if (c.balco == DemoAccounts::kConsignmentRpps)
                plan_.receipts.append({date, instituteLine, amount, -1, 0,
                                       QStringLiteral("REC. CONTRIBUIÇÃO DOS SERVIDORES - %1/%2")
                                           .arg(m, 2, 10, QChar(u'0')).arg(ctx_.year)});
        }
    }

    const int guaranteeLine = ctx_.revenueLine(1, DemoAccounts::kGuarantees);
    const int firstMonth = DemoMilestones::guarantees(cal).month();
    // 2 × scale deposits are taken, each on a random working day between the guarantees
    // milestone's month and November.
    for (int i = 0; i < 2 * ctx_.scale; ++i) {
        const QDate taken = cal.randomWorkingDay(r, r.between(firstMonth, 11));
        const Cents amount = r.between64(500000, 3000000);
        const int builder = suppliers_.pick(DemoSupplier::Kind::Works, taken);
        plan_.receipts.append({taken, guaranteeLine, amount, -1, 0,
                               QStringLiteral("REC. CAUÇÃO DE CONTRATO - ") + ctx_.suppliers.at(builder).name});
        const QDate returned = cal.addWorkingDays(taken, r.between(20, 80));
        // A deposit is returned only with 60% chance and only when its return day still falls in
        // the year. The receipt is recorded either way.
        if (r.chance(0.6) && cal.inYear(returned))
            extraPayment(1, DemoAccounts::kGuarantees, builder, returned, amount,
                         QStringLiteral("DEVOLUCAO DE CAUCAO PRESTADA EM GARANTIA DE CONTRATO ENCERRADO"));
    }
}

} // namespace kvbzu
