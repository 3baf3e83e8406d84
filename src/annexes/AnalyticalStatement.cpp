/*
 * Computes the rows of Annex III. It reads the client record and builds the link and entity
 * filters, then loads an AnalyticalWorkingCopy of the journal and adds the computed closing
 * entries to it. It walks the account list and asks the copy for each account's sums before and
 * within the period. Each account becomes a detail row unless all its balances are zero and its
 * printed code has two or more digits. A footer row closes each accounting system, which is named
 * by the first digit of the code.
 */
#include "annexes/AnalyticalStatement.h"

#include "annexes/AnalyticalClosingEntries.h"
#include "annexes/AnalyticalJournalFilter.h"
#include "annexes/AnalyticalWorkingCopy.h"
#include "annexes/AnnexClient.h"
#include "annexes/AnnexFrameTexts.h"
#include "db/Rows.h"
#include "db/Tdm.h"
#include "db/DatabaseError.h"
#include "util/Money.h"


#include <algorithm>

namespace kvbzu {

namespace {

const QString kDataset = QStringLiteral("qrAnalitico");
const QString kLinkLine = QStringLiteral("ppvinc");
const QStringList kAmounts{QStringLiteral("DEVANT"), QStringLiteral("CREANT"), QStringLiteral("DEVMOV"),
                           QStringLiteral("CREMOV"), QStringLiteral("DEVSAL"), QStringLiteral("CRESAL")};

struct Account {
    QString balco;
    int empresa = 0;
    QString title;
    QString nature;
};

// Own text that is whitespace only counts as empty and falls back to the general chart; otherwise
// the own text is returned untrimmed.
QString firstFilled(const QVariant& own, const QVariant& general)
{
    const QString text = own.toString();
    return text.trimmed().isEmpty() ? general.toString() : text;
}

// The accounts to print: each account and entity with journal entries that
// the entity's chart holds (title and nature from it, else from the general
// chart), and every synthetic account of the general chart (fifth and sixth
// digits "00") with entity 0; by system, nature and code. The entity's chart
// is the short list: each of its accounts asks the journal's account index
// whether it has an entry, so the journal is never read whole.
QList<Account> accountList(Tdm& dm, const AnalyticalJournalFilter& entityFilter)
{
    QList<Account> accounts;
    // The entity filter sits inside the EXISTS subquery, so it limits which journal entries count,
    // not which chart rows are read. The link filter is not applied here, so an account listed
    // here may still come out with zero balances. With no matching general-chart row, the LEFT
    // JOIN gives null title and nature.
    Rows q = dm.read(QStringLiteral("SELECT DISTINCT V.BALCO, V.EMPRESA, V.TITCO, V.D_C, P.TITCO, P.D_C "
                                          "FROM CONPLA_VORA V LEFT JOIN CONPLA P ON P.BALCO = V.BALCO WHERE EXISTS "
                                          "(SELECT 1 FROM CONDIA WHERE CONDIA.BALCO = V.BALCO AND CONDIA.EMPRESA = "
                                          "V.EMPRESA")
                               + entityFilter.sql + u')',
                           entityFilter.values);
    while (q.next())
        accounts.append({q.value(0).toString(), q.value(1).toInt(), firstFilled(q.value(2), q.value(4)),
                         firstFilled(q.value(3), q.value(5))});

    // This uses the same fifth-and-sixth-character test that printedAccountCode makes with mid(4,
    // 2). Entity 0 later becomes "no entity", so these sums cover every entity.
    Rows synthetic =
        dm.read(QStringLiteral("SELECT BALCO, TITCO, D_C FROM CONPLA WHERE SUBSTRING(BALCO FROM 5 FOR 2) = '00'"));
    while (synthetic.next())
        accounts.append({synthetic.value(0).toString(), 0, synthetic.value(1).toString(), synthetic.value(2).toString()});

    // Nature compares as text, so within system 2 an account 218100 of nature "C" sorts before
    // 211100 of nature "D"; ties keep read order.
    std::stable_sort(accounts.begin(), accounts.end(), [](const Account& a, const Account& b) {
        const auto key = [](const Account& x) { return std::make_tuple(x.balco.left(1), x.nature, x.balco, x.empresa); };
        return key(a) < key(b);
    });
    return accounts;
}

// The pattern of a printed code: a one-digit code is the exact level-1
// account, a code of two to five digits takes every account under it.
QString codePattern(const QString& printed)
{
    // "1" becomes "100000", the exact account. "21" becomes "21%" and "21101" becomes "21101%",
    // summing every account under them. A code of six or more characters matches only itself.
    if (printed.size() == 1)
        return printed + QStringLiteral("00000");
    if (printed.size() < 6)
        return printed + u'%';
    return printed;
}

bool negative(const Money& value) { return value.tenThousandths() < 0; }

struct Balances {
    Money devant, creant, devmov, cremov, devsal, cresal;

    bool allZero() const
    {
        return devant.isZero() && creant.isZero() && devmov.isZero() && cremov.isZero() && devsal.isZero()
               && cresal.isZero();
    }
    QList<Money> list() const { return {devant, creant, devmov, cremov, devsal, cresal}; }
};

Balances balances(const AnalyticalWorkingCopy& copy, const Account& account, const QString& pattern, int option)
{
    // Entity 0 reads without an entity, so the sums include every entity and the computed closing
    // entries. An account with an entity never sees the computed entries, since their buckets hold
    // no entity.
    const std::optional<int> empresa = account.empresa != 0 ? std::optional<int>(account.empresa) : std::nullopt;
    const AnalyticalWorkingCopy::Sums before = copy.sums(pattern, empresa, true);
    const AnalyticalWorkingCopy::Sums period = copy.sums(pattern, empresa, false);
    Balances b;
    b.devmov = period.debit;
    b.cremov = period.credit;
    // Any nature other than "D" is a credit account. Example: before the period credit 500 and
    // debit 200 give creant 300. A period credit of 100 and debit of 450 then give a current
    // balance of -50. Option 0 prints cresal -50; option 1 prints devsal 50.
    if (account.nature != u"D") {
        b.creant = before.credit - before.debit;
        const Money current = b.creant + (period.credit - period.debit);
        // Only the current balance is moved; the previous balance is never moved and can print
        // negative.
        if (option == 1 && negative(current))
            b.devsal = Money() - current;
        else
            b.cresal = current;
    } else {
        b.devant = before.debit - before.credit;
        const Money current = b.devant + (period.debit - period.credit);
        if (option == 1 && negative(current))
            b.cresal = Money() - current;
        else
            b.devsal = current;
    }
    return b;
}

// The link line: the group and its name, then "/ " and the code and its
// name, each when given and found.
QString linkLine(Tdm& dm, const AnnexSelection& selection)
{
    const QString group = selection.VGRUPO.trimmed();
    const QString code = selection.VCODIGO.trimmed();
    QString line;
    if (!group.isEmpty()) {
        Rows q = dm.read(QStringLiteral("SELECT VINGRUPO, VINGRUPONOME FROM VINGRUPO WHERE VINGRUPO = ?"),
                               {group});
        if (q.next())
            line = q.value(0).toString() + u'-' + q.value(1).toString();
    }
    // The code is looked up within the group, so a code given without a group is searched under an
    // empty group. When only the code is found, the line starts with "/ ".
    if (!code.isEmpty()) {
        Rows q = dm.read(QStringLiteral("SELECT VINCODIGO, VINCODIGONOME FROM VINCODIGO WHERE VINGRUPO = ? AND VINCODIGO = ?"),
            {group, code});
        if (q.next())
            line += QStringLiteral("/ ") + q.value(0).toString() + u'-' + q.value(1).toString();
    }
    return line;
}

AnnexRow footer(const QString& ordem, const QList<Money>& sums)
{
    // The footer's ORDEM value is the system digit carried by the detail rows it closes.
    AnnexRow row = AnnexRow::groupFooter(QStringLiteral("ORDEM"));
    row.set(QStringLiteral("ORDEM"), ordem);
    for (qsizetype i = 0; i < kAmounts.size(); ++i)
        row.set(kAmounts.at(i), QVariant::fromValue(sums.at(i)));
    return row;
}

} // namespace

// Examples: "211101" stays as it is; "211100" gives "2111"; "210000" gives "21"; "100000" gives
// "1". A longer code with "00" in those places is first cut to six characters, so "21110012" gives
// "2111".
QString printedAccountCode(const QString& balco)
{
    if (balco.mid(4, 2) != u"00")
        return balco;
    qsizetype length = std::min<qsizetype>(balco.size(), 6);
    while (length > 0 && balco.at(length - 1) == u'0')
        --length;
    return balco.left(length);
}

AnnexData computeAnnexIII(const AnnexContext& context)
{
    const AnnexSelection& selection = context.selection;
    Tdm& dm = context.dm;
    const AnnexClient client = AnnexClient::read(dm);
    // The option reaches the working copy, which decides how stored amounts are read, and
    // balances(), which decides where a negative current balance prints.
    const int option = context.options.option;

    AnnexData data;
    data.annex = QStringLiteral("III");
    fillFrame(data, selection, client, QStringLiteral("DEMONSTRATIVO ANALÍTICO"), context.resolutionCaption);
    setLabel(data, kLinkLine, linkLine(dm, selection));

    // The entity filter alone restricts the account list, while the combined journal filter goes
    // to every journal read.
    const AnalyticalJournalFilter entityFilter = AnalyticalJournalFilter::entity(selection, client.mexer);
    AnalyticalJournalFilter journalFilter = AnalyticalJournalFilter::link(selection);
    journalFilter += entityFilter;

    AnalyticalWorkingCopy copy(dm, selection, journalFilter, option);
    // The closing entries must be in the copy before the loop, because balances() takes its sums
    // only from the copy.
    addClosingEntries(dm, copy, journalFilter, selection.DtFim, client.mexer.toInt());

    QString currentSystem;
    QList<Money> systemSums(kAmounts.size());
    bool hasSystem = false;
    for (const Account& account : accountList(dm, entityFilter)) {
        const QString printed = printedAccountCode(account.balco);
        const Balances b = balances(copy, account, codePattern(printed), option);
        // One-digit codes print even when every amount is zero, so a system's level-1 row always
        // appears.
        if (b.allZero() && printed.size() >= 2)
            continue;
        const QString system = account.balco.left(1);
        // Accounts arrive sorted by system digit, so a change of digit closes the previous system
        // and restarts its sums at zero.
        if (hasSystem && system != currentSystem) {
            data.rows << footer(currentSystem, systemSums);
            systemSums = QList<Money>(kAmounts.size());
        }
        hasSystem = true;
        currentSystem = system;
        AnnexRow row = AnnexRow::detail(kDataset);
        row.set(QStringLiteral("ORDEM"), system)
            .set(QStringLiteral("BALCO"), printed)
            .set(QStringLiteral("NOME_CONTA"), account.title)
            .set(QStringLiteral("D_C"), account.nature)
            .set(QStringLiteral("TIP"), account.balco.mid(1, 1))
            .set(QStringLiteral("EMPRESA"), account.empresa);
        const QList<Money> amounts = b.list();
        for (qsizetype i = 0; i < kAmounts.size(); ++i) {
            row.set(kAmounts.at(i), QVariant::fromValue(amounts.at(i)));
            // Two-digit rows stay out of the system total, as they do in the layout's own footer
            // sum.
            if (printed.size() != 2)
                systemSums[i] += amounts.at(i);
        }
        row.set(QStringLiteral("GRUPO"), QString());
        data.rows << row;
    }
    // No footer is added when no account printed, so an empty statement has no rows at all.
    if (hasSystem)
        data.rows << footer(currentSystem, systemSums);
    return data;
}

} // namespace kvbzu
