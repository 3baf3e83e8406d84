/*
 * Generates a demonstration year's budget expenses. Each entity's forecast revenue is shared out
 * by weight over fixed appropriation rows, and extra-budget accounts are then added. DecreePlanner
 * next plans the year's additional-credit decrees over entity 1's appropriations and writes them,
 * with their credit movements and journal entries. Finally, the allocations, the revenue lines and
 * the budget-opening entries are written. All steps work on the shared DemoContext (its
 * allocations list, random source, calendar, tables and journal), and buildDemoBudget fixes their
 * order.
 */
#include "demo/DemoBudget.h"

#include "demo/DemoChart.h"
#include "demo/DemoContext.h"
#include "demo/DemoMilestones.h"
#include "demo/DemoRevenue.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace kvbzu {

namespace {

// One appropriation line: a budget unit code, the functional and programme codes copied into each
// allocation, and the link group and code. `elements` expands into one allocation per element.
struct AppropriationRow {
    const char* codlo;
    const char* funcao;
    const char* subfuncao;
    const char* programa;
    const char* projativ;
    const char* group;
    const char* code;
    const char* elements; // "C.G.MM.EE=weight;..."; weight 0 opens by special credit
};

// The appropriations of each entity, weighted within the entity's budget.
const AppropriationRow kAppropriations[] = {
    {"0101010", "01", "031", "0001", "2001", "001", "001",
     "3.1.90.11=50;3.1.90.13=10;3.3.90.14=4;3.3.90.30=10;3.3.90.39=20;4.4.90.52=6"},
    {"0201010", "04", "122", "0002", "2002", "001", "001", "3.1.90.11=14;3.1.91.13=3;3.3.90.14=2;3.3.90.30=5;3.3.90.39=8"},
    {"0201020", "04", "062", "0002", "2003", "001", "001", "3.1.90.11=7;3.1.91.13=1.5;3.3.90.39=3"},
    {"0202010", "04", "122", "0002", "2004", "001", "001",
     "3.1.90.11=20;3.1.91.13=4;3.3.90.30=8;3.3.90.36=3;3.3.90.39=15;4.4.90.52=4"},
    {"0202020", "04", "122", "0002", "2005", "001", "001", "3.1.90.11=9;3.1.91.13=2;3.3.90.39=4"},
    {"0203010", "04", "123", "0003", "2006", "001", "001", "3.1.90.11=15;3.1.91.13=3;3.3.90.30=3;3.3.90.39=10"},
    {"0204010", "12", "361", "0004", "2007", "002", "001", "3.1.90.11=60;3.1.91.13=12;3.3.90.30=15;3.3.90.39=18"},
    {"0204010", "12", "365", "0005", "2008", "002", "001", "3.3.90.30=8;3.3.90.39=6"},
    {"0204010", "12", "361", "0004", "2009", "002", "001", "3.3.90.30=10;3.3.90.39=35"},
    {"0204010", "12", "361", "0004", "1001", "002", "001", "4.4.90.51=25"},
    {"0204020", "12", "361", "0004", "2010", "002", "002", "3.1.90.11=150;3.1.91.13=30"},
    {"0204030", "12", "361", "0004", "2011", "002", "003", "3.1.90.11=30;3.1.91.13=6;3.3.90.30=10;3.3.90.39=12"},
    {"0204040", "12", "306", "0004", "2012", "002", "004", "3.3.90.30=25"},
    {"0205010", "10", "122", "0006", "2013", "003", "001", "3.1.90.11=35;3.1.91.13=7;3.3.90.30=10;3.3.90.39=12"},
    {"0205020", "10", "301", "0006", "2014", "003", "002", "3.1.90.11=45;3.3.90.30=15;3.3.90.36=6;3.3.90.39=20"},
    {"0205020", "10", "301", "0006", "1002", "003", "001", "4.4.90.51=18"},
    {"0205030", "10", "302", "0006", "2015", "003", "002", "3.3.90.30=8;3.3.90.39=25"},
    {"0206010", "08", "244", "0007", "2016", "001", "001", "3.1.90.11=15;3.1.91.13=3;3.3.90.32=6;3.3.90.39=6"},
    {"0206020", "08", "244", "0007", "2017", "004", "001", "3.3.90.30=5;3.3.90.39=7"},
    {"0207010", "15", "451", "0008", "2018", "001", "001", "3.1.90.11=30;3.1.91.13=6;3.3.90.30=15;3.3.90.39=20"},
    {"0207010", "15", "451", "0008", "1003", "001", "001", "4.4.90.51=35"},
    {"0207010", "25", "752", "0008", "2019", "001", "001", "3.3.90.39=20"},
    {"0207010", "16", "482", "0015", "1010", "005", "001", "4.4.90.51=0"},
    {"0207020", "26", "782", "0009", "2020", "001", "001", "3.3.90.30=12;3.3.90.39=10;4.4.90.52=8"},
    {"0208010", "20", "606", "0010", "2021", "001", "001", "3.1.90.11=8;3.1.91.13=1.5;3.3.90.30=4;3.3.90.39=4"},
    {"0209010", "13", "392", "0011", "2022", "001", "001", "3.3.90.30=3;3.3.90.39=8"},
    {"0209010", "27", "812", "0011", "1004", "005", "001", "4.4.90.51=6"},
    {"0210010", "18", "541", "0012", "2024", "001", "001", "3.1.90.11=4;3.1.91.13=1;3.3.90.30=2;3.3.90.39=3"},
    {"0210020", "06", "182", "0012", "2023", "001", "001", "3.3.90.30=0;3.3.90.39=0"},
    {"0211010", "28", "843", "0013", "0001", "001", "001", "3.2.90.21=6;4.6.90.71=12"},
    {"0211010", "28", "846", "0013", "0002", "001", "001", "3.3.90.47=4"},
    {"0211010", "99", "999", "9999", "9999", "001", "001", "9.9.99.99=10"},
    {"0212010", "09", "272", "0014", "2025", "006", "001", "3.1.90.01=60;3.1.90.03=20"},
    {"0212010", "09", "122", "0014", "2026", "006", "001", "3.1.90.11=8;3.3.90.30=2;3.3.90.39=5"},
};

// An extra-budget account: its entity, balance account and courtCode, copied as given into an
// allocation under kExtraUnit.
struct ExtraRow {
    int entity;
    const char* balco;
    const char* courtCode;
};

const ExtraRow kExtraAccounts[] = {
    {1, "323101", "20000069"}, {1, "323104", "20000055"}, {1, "323105", "20000074"}, {1, "323201", "20000056"},
    {1, "323701", "20000075"}, {1, "321101", "20000064"}, {1, "321102", "20000064"}, {2, "323101", "20000068"},
    {2, "321101", "20000063"}, {2, "321102", "20000063"}, {3, "321101", "20000064"}, {3, "321102", "20000064"},
};

const QString kExtraUnit = QStringLiteral("9999990");
// Share of entity 1's forecast given to entity 2's appropriations; entity 1 keeps the rest.
constexpr double kChamberShare = 0.05;
constexpr double kServersRate = 0.11;

// The expense account is chosen by the element's first three characters. Any other head, such as
// the 9.9 of the reserve, gives an empty account, which writeAllocations writes as null.
QString expenseAccount(const QString& element)
{
    const QString head = element.left(3);
    if (head == u"3.1")
        return DemoAccounts::kPersonnel;
    if (head == u"3.2")
        return DemoAccounts::kDebtInterest;
    if (head == u"3.3")
        return DemoAccounts::kOtherCurrent;
    if (head == u"4.4")
        return DemoAccounts::kInvestments;
    if (head == u"4.6")
        return DemoAccounts::kDebtAmortization;
    return QString();
}

// Rounds to the nearest multiple of 10000 with integer division, halves upward: 123456 becomes
// 120000, and 125000 becomes 130000.
Cents roundHundreds(Cents amount)
{
    return (amount + 5000) / 10000 * 10000;
}

// Payroll elements are kept out of the decree candidates.
bool isPayroll(const QString& element)
{
    return element.startsWith(QStringLiteral("3.1."));
}

// The entity's appropriations shared out of its total by their weights.
void addAppropriations(DemoContext& ctx, int entity, Cents total)
{
    // Allocations are held back until all weights are known, since each amount is a fraction of
    // their sum.
    struct Pending {
        DemoAllocation allocation;
        double weight;
    };
    QList<Pending> pending;
    double weights = 0;
    for (const AppropriationRow& row : kAppropriations) {
        // Rows whose unit belongs to another entity are skipped, so one table serves every entity.
        const DemoUnit& unit = ctx.unit(QString::fromLatin1(row.codlo));
        if (unit.entity != entity)
            continue;
        for (const QString& item : QString::fromLatin1(row.elements).split(u';')) {
            const QStringList parts = item.split(u'=');
            DemoAllocation a;
            a.entity = entity;
            a.codlo = unit.codlo;
            a.funcao = QString::fromLatin1(row.funcao);
            a.subfuncao = QString::fromLatin1(row.subfuncao);
            a.programa = QString::fromLatin1(row.programa);
            a.projativ = QString::fromLatin1(row.projativ);
            a.element = parts.at(0);
            a.link = {QString::fromLatin1(row.group), QString::fromLatin1(row.code)};
            a.balco = expenseAccount(a.element);
            a.inserted = DemoMilestones::opening(ctx.calendar);
            // Weights may be fractional, as 1.5.
            const double weight = parts.at(1).toDouble();
            // A zero weight gives no initial amount and marks an appropriation opened later by a
            // special credit. Its insertion date becomes that decree's date instead of the
            // opening: the housing decree for projativ 1010, the civil defence decree for any
            // other.
            a.special = weight == 0;
            if (a.special)
                a.inserted = a.projativ == u"1010" ? DemoMilestones::housingDecree(ctx.calendar)
                                                   : DemoMilestones::civilDefenceDecree(ctx.calendar);
            weights += weight;
            pending.append({a, weight});
        }
    }
    // Example: weights 50, 10 and 40 over a total of 1000000 give 500000, 100000 and 400000. After
    // rounding, the amounts need not add up to the total exactly. An entity with no rows leaves
    // the list empty, so the zero sum is never divided by.
    for (Pending& p : pending) {
        // Record numbers continue from the allocations already present, so they run 1, 2, 3 across
        // all entities in the order added.
        p.allocation.ficha = int(ctx.allocations.size()) + 1;
        p.allocation.dotac = roundHundreds(Cents(double(total) * p.weight / weights));
        ctx.allocations.append(p.allocation);
    }
}

// No amount or weight is set for these accounts; each gets the opening date and the 001/001 link.
void addExtraAccounts(DemoContext& ctx)
{
    for (const ExtraRow& row : kExtraAccounts) {
        DemoAllocation a;
        a.ficha = int(ctx.allocations.size()) + 1;
        a.entity = row.entity;
        a.extra = true;
        a.codlo = kExtraUnit;
        a.balco = QString::fromLatin1(row.balco);
        a.courtCode = QString::fromLatin1(row.courtCode);
        a.link = {QStringLiteral("001"), QStringLiteral("001")};
        a.inserted = DemoMilestones::opening(ctx.calendar);
        ctx.allocations.append(a);
    }
}

// Sums one entity's budget revenue forecasts; extra-budget lines are left out.
Cents entityForecast(const DemoContext& ctx, int entity)
{
    Cents total = 0;
    for (const DemoRevenueLine& line : ctx.revenueLines) {
        if (line.entity == entity && !line.extra)
            total += line.forecast;
    }
    return total;
}

// Total initial amount of one entity's budget allocations with the given element, as set before
// any decree.
Cents elementTotal(const DemoContext& ctx, int entity, const QString& element)
{
    Cents total = 0;
    for (const DemoAllocation& a : ctx.allocations) {
        if (!a.extra && a.entity == entity && a.element == element)
            total += a.dotac;
    }
    return total;
}

// The year's decrees: supplementations funded by the annulment of other
// appropriations or of the contingency reserve, by the surplus of the year
// before, by the excess of revenue and by a credit operation; reallocations;
// and the two special credits that open new appropriations, each with a law
// of its own.
class DecreePlanner {
public:
    // The decree number starts at 1180 and grows before each decree is written, so every number
    // written is above it.
    explicit DecreePlanner(DemoContext& ctx) : ctx_(ctx), number_(1180)
    {
        for (qsizetype i = 0; i < ctx.allocations.size(); ++i) {
            const DemoAllocation& a = ctx.allocations.at(i);
            if (a.extra || a.entity != 1)
                continue;
            if (a.element == u"9.9.99.99")
                reserve_ = int(i);
            else if (!a.special && !isPayroll(a.element) && a.dotac > 0)
                candidates_.append(int(i));
        }
        // What is left of the reserve starts at its initial amount and is lowered by each decree
        // that draws on it.
        reserveLeft_ = ctx.allocations.at(reserve_).dotac;
    }

    void plan()
    {
        struct Step {
            int month;
            void (DecreePlanner::*make)(const QDate&);
        };
        // Steps run in this order. fromReserve runs three times, each time taking from what is
        // left, and the civil defence credit in month 6 takes from the reserve as month 3 left it.
        const Step steps[] = {
            {2, &DecreePlanner::surplus},      {3, &DecreePlanner::fromReserve},   {4, &DecreePlanner::housing},
            {5, &DecreePlanner::betweenAppropriations}, {6, &DecreePlanner::civilDefence},
            {7, &DecreePlanner::reallocation}, {8, &DecreePlanner::excess},        {9, &DecreePlanner::fromReserve},
            {10, &DecreePlanner::betweenAppropriations}, {10, &DecreePlanner::creditOperation},
            {11, &DecreePlanner::fromReserve}, {12, &DecreePlanner::betweenAppropriations}, {12, &DecreePlanner::excess},
        };
        for (const Step& step : steps) {
            // A date is drawn for each step, including those that ignore it and use fixed dates.
            const QDate date = ctx_.calendar.randomWorkingDay(ctx_.random, step.month, 5, 25);
            (this->*step.make)(date);
        }
        // Decrees are collected first and written together, because their numbers follow date
        // order, not planning order.
        write();
    }

private:
    struct Move {
        int allocation;
        Cents amount;
        int ie;
    };
    struct Decree {
        QDate date;
        QList<Move> moves;
        QString law;
        QDate lawDate;
    };

    Cents supplement(int allocation)
    {
        const Cents base = ctx_.allocations.at(allocation).dotac;
        // A share of the allocation's initial amount at a random rate between 0.05 and 0.15,
        // rounded, and never below ctx_.scaled(2000).
        return qMax(roundHundreds(share(base, ctx_.random.between(0.05, 0.15))), ctx_.scaled(2000));
    }

    int candidate(const QList<int>& taken)
    {
        // Draws until a candidate is not in `taken`. The taken lists are local to one decree, so
        // an allocation can be changed by several decrees but only once within each.
        int pick = 0;
        do {
            pick = ctx_.random.pick(candidates_);
        } while (taken.contains(pick));
        return pick;
    }

    void decree(const QDate& date, const QList<Move>& moves, const QString& law = {}, const QDate& lawDate = {})
    {
        decrees_.append({date, moves, law, lawDate});
    }

    // The decrees in date order, numbered as they were signed, with their
    // credit movements and journal entries.
    void write()
    {
        // The stable sort keeps planning order for decrees on the same date, as the two steps of
        // month 10 or of month 12 may share one.
        std::stable_sort(decrees_.begin(), decrees_.end(),
                         [](const Decree& a, const Decree& b) { return a.date < b.date; });
        for (const Decree& d : decrees_) {
            number_ += ctx_.random.between(2, 9);
            const QString number = QString::number(number_);
            ctx_.tables.caddecreto.add(number, d.date, d.law.isEmpty() ? QVariant() : QVariant(d.law),
                                       d.lawDate.isValid() ? QVariant(d.lawDate) : QVariant(QMetaType::fromType<QDate>()));
            QList<DemoJournalLine> lines;
            for (const Move& m : d.moves) {
                DemoAllocation& a = ctx_.allocations[m.allocation];
                // Each credit is recorded on the allocation and in desald under the decree number;
                // the initial amount dotac stays unchanged.
                a.credits.append({d.date, m.amount});
                ctx_.tables.desald.add(a.ficha, number, m.ie, money(m.amount), d.date);
                // An increase debits additional credits and credits available credit; a reduction
                // posts the reverse with the absolute amount, so each pair of lines carries one
                // amount.
                if (m.amount > 0) {
                    lines.append(debitLine(DemoAccounts::kAdditionalCredits, m.amount));
                    lines.append(creditLine(DemoAccounts::kAvailableCredit, m.amount));
                } else {
                    lines.append(debitLine(DemoAccounts::kAvailableCredit, -m.amount));
                    lines.append(creditLine(DemoAccounts::kAdditionalCredits, -m.amount));
                }
            }
            // One journal entry per decree, always posted for entity 1.
            ctx_.journal.post(1, d.date, DemoJournal::AdditionalCredit,
                              QStringLiteral("CRÉDITOS ADICIONAIS - DECRETO Nº %1").arg(number), lines);
        }
    }

    // The moves cut so that together they stay within `room`; moves left
    // without amount are dropped.
    static QList<Move> limited(const QList<Move>& moves, Cents room)
    {
        QList<Move> kept;
        for (Move m : moves) {
            // Example: with room 5000, moves of 3000 and 4000 keep 3000 and 2000; with room 3000,
            // the second is cut to 0 and dropped.
            m.amount = qMin(m.amount, room - sum(kept));
            if (m.amount > 0)
                kept.append(m);
        }
        return kept;
    }

    static Cents sum(const QList<Move>& moves)
    {
        Cents total = 0;
        for (const Move& m : moves)
            total += m.amount;
        return total;
    }

    QList<Move> supplements(int count, int ie, QList<int>& taken)
    {
        QList<Move> moves;
        for (int i = 0; i < count; ++i) {
            const int a = candidate(taken);
            // Each chosen allocation joins `taken` before the next draw, so one decree's
            // supplements go to different allocations.
            taken.append(a);
            moves.append({a, supplement(a), ie});
        }
        return moves;
    }

    void surplus(const QDate& date)
    {
        QList<int> taken;
        decree(date, supplements(2, 3, taken));
    }

    void excess(const QDate& date)
    {
        QList<int> taken;
        decree(date, supplements(2, 2, taken));
    }

    void fromReserve(const QDate& date)
    {
        QList<int> taken;
        // Supplements are limited to what is left of the reserve and balanced by one negative move
        // on it; when nothing is left, no decree is made.
        const QList<Move> moves = limited(supplements(2, 1, taken), reserveLeft_);
        const Cents total = sum(moves);
        if (total <= 0)
            return;
        reserveLeft_ -= total;
        decree(date, moves + QList<Move>{{reserve_, -total, 1}});
    }

    void betweenAppropriations(const QDate& date)
    {
        QList<int> taken;
        const QList<Move> wanted = supplements(2, 1, taken);
        // The reduced allocation is a candidate not being supplemented in the same decree, and its
        // cut is limited to the share at 0.25 of its initial amount.
        const int reduced = candidate(taken);
        const QList<Move> moves = limited(wanted, share(ctx_.allocations.at(reduced).dotac, 0.25));
        const Cents total = sum(moves);
        if (total <= 0)
            return;
        decree(date, moves + QList<Move>{{reduced, -total, 1}});
    }

    void reallocation(const QDate& date)
    {
        QList<int> taken;
        const int to = candidate(taken);
        taken.append(to);
        const int from = candidate(taken);
        // Receiver and giver are different candidates. The amount is the smaller of a supplement
        // for the receiver and the share at 0.2 of the giver's initial amount.
        const Cents amount = qMin(supplement(to), share(ctx_.allocations.at(from).dotac, 0.2));
        decree(date, {{to, amount, 9}, {from, -amount, 9}});
    }

    void creditOperation(const QDate&)
    {
        int paving = -1;
        // The last candidate with projativ 1003 gets the credit, because the loop does not stop at
        // the first match.
        for (const int c : candidates_) {
            if (ctx_.allocations.at(c).projativ == u"1003")
                paving = c;
        }
        // The decree and its law use fixed calendar days instead of the drawn date.
        const QDate lawDate = ctx_.calendar.onOrAfter(ctx_.calendar.day(10, 3));
        decree(ctx_.calendar.onOrAfter(ctx_.calendar.day(10, 17)), {{paving, ctx_.scaled(480000), 4}},
               QStringLiteral("1497"), lawDate);
    }

    // The housing programme is opened by a special credit funded by the
    // excess of the agreement's revenue.
    void housing(const QDate&)
    {
        // The credit goes to the zero-weight allocation found by special(). Its date is the
        // housing decree milestone, the same date addAppropriations gave that allocation.
        decree(DemoMilestones::housingDecree(ctx_.calendar), {{special(QStringLiteral("1010"), QStringLiteral("4.4.90.51")),
                                                              ctx_.scaled(350000), 2}},
               QStringLiteral("1468"), DemoMilestones::housingLaw(ctx_.calendar));
    }

    // The civil defence unit is created with a special credit taken from the
    // contingency reserve.
    void civilDefence(const QDate&)
    {
        // Goods are capped at a third of the reserve left and services at half, so together they
        // take at most five sixths of it and the reserve stays above zero. Example: with 120000
        // left, goods are at most 40000 and services at most 60000.
        const Cents goods = qMin(ctx_.scaled(60000), reserveLeft_ / 3);
        const Cents services = qMin(ctx_.scaled(90000), reserveLeft_ / 2);
        reserveLeft_ -= goods + services;
        decree(DemoMilestones::civilDefenceDecree(ctx_.calendar),
               {{special(QStringLiteral("2023"), QStringLiteral("3.3.90.30")), goods, 1},
                {special(QStringLiteral("2023"), QStringLiteral("3.3.90.39")), services, 1},
                {reserve_, -(goods + services), 1}},
               QStringLiteral("1475"), DemoMilestones::civilDefenceLaw(ctx_.calendar));
    }

    // Finds an allocation opened by special credit by its projativ and element, among all
    // entities; gives -1 when there is none.
    int special(const QString& projativ, const QString& element) const
    {
        for (qsizetype i = 0; i < ctx_.allocations.size(); ++i) {
            const DemoAllocation& a = ctx_.allocations.at(i);
            if (a.special && a.projativ == projativ && a.element == element)
                return int(i);
        }
        return -1;
    }

    DemoContext& ctx_;
    int number_;
    int reserve_ = -1;
    Cents reserveLeft_ = 0;
    QList<int> candidates_;
    QList<Decree> decrees_;
};

// Writes one desdis row for every allocation, with its initial amount. Classification columns are
// null for extra-budget accounts, and the court code and its flag are filled only for them.
void writeAllocations(DemoContext& ctx)
{
    std::set<std::tuple<int, QString, QString>> budgetPairs;
    for (const DemoAllocation& a : ctx.allocations) {
        const bool budget = !a.extra;
        const QVariant none;
        ctx.tables.desdis.add(a.ficha, a.entity, a.extra ? QStringLiteral("S") : QStringLiteral("N"), a.codlo,
                              ctx.unit(a.codlo).poder(), ctx.unit(a.codlo).orgao(), ctx.unit(a.codlo).unidade(),
                              budget ? QVariant(a.funcao) : none, budget ? QVariant(a.subfuncao) : none,
                              budget ? QVariant(a.programa) : none, budget ? QVariant(a.projativ) : none,
                              budget ? QVariant(a.cfpro()) : none, budget ? QVariant(a.categoria()) : none,
                              budget ? QVariant(a.grupo()) : none, budget ? QVariant(a.modalidade()) : none,
                              budget ? QVariant(a.elemento()) : none, budget ? QVariant(a.catec()) : none,
                              money(a.dotac), budget ? QVariant(a.special ? QStringLiteral("ES") : QStringLiteral("OR")) : none,
                              budget ? QVariant(a.special ? QStringLiteral("S") : QStringLiteral("N")) : none,
                              a.balco.isEmpty() ? none : QVariant(a.balco), a.link.group, a.link.code,
                              a.extra ? QVariant(a.courtCode) : none, a.extra ? QVariant(QStringLiteral("S")) : none,
                              a.inserted);
        // The set's insert reports whether the entity, unit and projativ triple is new, so desorc
        // gets one row per distinct triple however many elements share it.
        if (budget && budgetPairs.insert({a.entity, a.codlo, a.projativ}).second)
            ctx.tables.desorc.add(a.entity, a.codlo, a.projativ);
    }
}

// Each entity's opening entry records its budget revenue forecast and the total initial amount of
// its budget allocations, in three debit and credit pairs dated on the calendar's first day.
void postBudgetOpening(DemoContext& ctx)
{
    for (const DemoEntity& e : ctx.entities) {
        const Cents forecast = entityForecast(ctx, e.code);
        Cents appropriations = 0;
        for (const DemoAllocation& a : ctx.allocations) {
            if (!a.extra && a.entity == e.code)
                appropriations += a.dotac;
        }
        ctx.journal.post(e.code, ctx.calendar.firstDay(), DemoJournal::BudgetOpening,
                         QStringLiteral("ABERTURA DO ORÇAMENTO DO EXERCÍCIO DE %1").arg(ctx.year),
                         {debitLine(DemoAccounts::kRevenueForecast, forecast),
                          creditLine(DemoAccounts::kFinancialBalance, forecast),
                          debitLine(DemoAccounts::kFinancialBalance, appropriations),
                          creditLine(DemoAccounts::kFixedExpense, appropriations),
                          debitLine(DemoAccounts::kInitialAppropriation, appropriations),
                          creditLine(DemoAccounts::kAvailableCredit, appropriations)});
    }
}

} // namespace

// The order matters. Revenue lines must exist before forecasts are read, and entity 1's
// appropriations must exist before their element totals set the contribution forecasts. Entity 3's
// appropriations are shared out of its forecast only after those are set.
void buildDemoBudget(DemoContext& ctx)
{
    buildDemoRevenueLines(ctx);
    const Cents municipal = entityForecast(ctx, 1);
    // Entity 2's share is taken first, and entity 1 gets the municipal forecast minus that same
    // share, so the two add up to it.
    addAppropriations(ctx, 2, share(municipal, kChamberShare));
    addAppropriations(ctx, 1, municipal - share(municipal, kChamberShare));
    const Cents servers = share(elementTotal(ctx, 1, QStringLiteral("3.1.90.11")), kServersRate);
    const Cents employer = elementTotal(ctx, 1, QStringLiteral("3.1.91.13"));
    setDemoContributionForecasts(ctx, servers, employer);
    addAppropriations(ctx, 3, entityForecast(ctx, 3));
    // Extra accounts are added after every budget appropriation, so their record numbers follow
    // those.
    addExtraAccounts(ctx);
    DecreePlanner(ctx).plan();
    // Allocations are written after the decrees, yet with dotac as first set; the decrees' credits
    // go to desald.
    writeAllocations(ctx);
    writeDemoRevenueLines(ctx);
    postBudgetOpening(ctx);
}

} // namespace kvbzu
