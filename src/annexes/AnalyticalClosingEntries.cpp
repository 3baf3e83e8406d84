#include "annexes/AnalyticalClosingEntries.h"

#include "annexes/AnalyticalJournalFilter.h"
#include "annexes/AnalyticalWorkingCopy.h"
#include "db/Rows.h"
#include "db/DatabaseError.h"
#include "db/Tdm.h"
#include "util/Money.h"


namespace kvbzu {

namespace {

struct DebitCredit {
    Money debit;
    Money credit;
};

// Debits and credits of one account over the journal entries that pass
// `condition` (with its bound values) and the run's filter.
DebitCredit accountSums(Tdm& dm, const AnalyticalJournalFilter& filter, const QString& balco,
                        const QString& condition, const QVariantList& conditionValues)
{
    Rows q = dm.read(QStringLiteral("SELECT SUM(CONDIA.DEBIT), SUM(CONDIA.CREDI) FROM CONDIA WHERE CONDIA.BALCO = ? AND ")
                               + condition + QStringLiteral(" AND CONDIA.IE NOT IN (34, 35, 36)") + filter.sql,
                           QVariantList{balco} + conditionValues + filter.values);
    if (!q.next())
        return {};
    return {Money::fromVariant(q.value(0)), Money::fromVariant(q.value(1))};
}

bool less(const Money& a, const Money& b) { return a.tenThousandths() < b.tenThousandths(); }
bool positive(const Money& a) { return a.tenThousandths() > 0; }
Money negated(const Money& a) { return Money() - a; }

// Entries are written as the accounting system posts them: an account, the
// side, the value; the history codes only label them and are not kept.
class Poster {
public:
    Poster(AnalyticalWorkingCopy& copy, QDate date) : copy_(copy), date_(date) {}
    void debit(const char* balco, const Money& value) { copy_.addDebit(QLatin1String(balco), date_, value); }
    void credit(const char* balco, const Money& value) { copy_.addCredit(QLatin1String(balco), date_, value); }

private:
    AnalyticalWorkingCopy& copy_;
    QDate date_;
};

} // namespace

void addClosingEntries(Tdm& dm, AnalyticalWorkingCopy& copy, const AnalyticalJournalFilter& filter,
                       const QDate& closingDate, int fiscalYear)
{
    const QDate yearStart(fiscalYear, 1, 1);
    const QString openingCondition = QStringLiteral("CONDIA.IE IN (1, 2, 3) AND CONDIA.DATAE = ?");
    const QString upToClosing = QStringLiteral("CONDIA.DATAE <= ?");

    // The opening balances of the two budget control accounts.
    const DebitCredit opening351 = accountSums(dm, filter, QStringLiteral("351101"), openingCondition, {yearStart});
    const DebitCredit opening361 = accountSums(dm, filter, QStringLiteral("361101"), openingCondition, {yearStart});
    Money a = opening351.debit - opening351.credit;
    Money b = opening361.credit - opening361.debit;

    Poster atYearStart(copy, yearStart);
    if (less(b, a) && positive(b)) {
        atYearStart.credit("351101", b);
        atYearStart.debit("391101", b);
        atYearStart.debit("361101", b);
        atYearStart.credit("391101", b);
        b = Money();
    } else if (!less(b, a) && positive(a)) {
        atYearStart.debit("361101", a);
        atYearStart.credit("391101", a);
        atYearStart.credit("351101", a);
        atYearStart.debit("391101", a);
        a = Money();
    }
    // Only the larger one is closed.
    if (less(b, a))
        b = Money();
    else
        a = Money();

    // The period result.
    const DebitCredit result = accountSums(dm, filter, QStringLiteral("491101"), upToClosing, {closingDate});
    const Money r = result.debit - result.credit;
    const Money p = less(r, Money()) ? Money() : r;
    const Money n = less(r, Money()) ? negated(r) : Money();

    // The patrimonial closing: at most one of A and B is not zero.
    Poster atClosing(copy, closingDate);
    if (positive(b) && !n.isZero()) {
        atClosing.debit("391101", n);
        atClosing.credit("361101", n);
    }
    if (!a.isZero() && !n.isZero()) {
        if (less(n, a)) {
            atClosing.debit("391101", n);
            atClosing.credit("351101", n);
        } else if (less(a, n)) {
            atClosing.debit("391101", a);
            atClosing.debit("391101", n - a);
            atClosing.credit("351101", a);
            atClosing.credit("361101", n - a);
        }
    }
    if (positive(b) && !p.isZero()) {
        if (less(p, b)) {
            atClosing.credit("391101", p);
            atClosing.debit("361101", p);
        } else if (less(b, p)) {
            atClosing.credit("391101", b);
            atClosing.debit("361101", b);
            atClosing.credit("391101", p - b);
            atClosing.debit("351101", p - b);
        }
    }
    if (!a.isZero() && !p.isZero()) {
        atClosing.credit("391101", p);
        atClosing.debit("351101", p);
    }
    if ((a + b).isZero()) {
        if (!p.isZero()) {
            atClosing.credit("391101", p);
            atClosing.debit("351101", p);
        }
        if (!n.isZero()) {
            atClosing.debit("391101", n);
            atClosing.credit("361101", n);
        }
    }

    // The economic closing of the result account (also when the result is zero).
    if (less(r, Money())) {
        atClosing.debit("491101", negated(r));
        atClosing.credit("461101", negated(r));
    } else {
        atClosing.credit("491101", r);
        atClosing.debit("451101", r);
    }

    // The balance transfer between 112101 and 122101, by the smaller amount.
    const Money d = accountSums(dm, filter, QStringLiteral("112101"), upToClosing, {closingDate}).debit;
    const Money c = accountSums(dm, filter, QStringLiteral("122101"), upToClosing, {closingDate}).credit;
    if (!d.isZero() && !c.isZero()) {
        const Money m = less(d, c) ? d : c;
        atYearStart.credit("112101", m);
        atYearStart.debit("122101", m);
    }
}

} // namespace kvbzu
