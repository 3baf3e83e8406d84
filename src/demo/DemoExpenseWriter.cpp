/*
 * Turns the planned expense into table rows and journal entries in three passes whose order
 * matters. First every commitment gets its numbers: carry-overs that are not annulments come first
 * and keep the number of their year of origin, and all the others follow in date order with
 * consecutive numbers and processes. Each commitment is then written with its parcels and
 * invoices, and its commitment and liquidations are posted. Payment orders come last, sorted by
 * date, commitment and parcel, because they read the numbers set in the first pass.
 */
#include "demo/DemoExpenseWriter.h"

#include "demo/DemoChart.h"
#include "demo/DemoContext.h"

#include <algorithm>
#include <numeric>

namespace kvbzu {

namespace {

using Kind = DemoCommitment::Kind;

// An empty string becomes a null value, so the table holds null rather than empty text.
QVariant text(const QString& value)
{
    return value.isEmpty() ? QVariant() : QVariant(value);
}

// An invalid date becomes a null variant that still carries the QDate type, so the column stays a
// date column when empty.
QVariant date(const QDate& value)
{
    return value.isValid() ? QVariant(value) : QVariant(QMetaType::fromType<QDate>());
}

class ExpenseWriter {
public:
    ExpenseWriter(DemoContext& ctx, DemoExpensePlan& plan) : ctx_(ctx), plan_(plan) {}

    // numberCommitments must run first: writeCommitment and writePayments both read pkemp, nempg
    // and process, which are only set there.
    void write()
    {
        numberCommitments();
        for (const int c : order_)
            writeCommitment(plan_.commitments.at(c));
        writePayments();
    }

private:
    const DemoAllocation& allocation(const DemoCommitment& c) const { return ctx_.allocations.at(c.allocation); }
    int entity(const DemoCommitment& c) const { return allocation(c).entity; }
    // A commitment with an origin allocation (origin >= 0) is linked like that allocation; any
    // other takes its own allocation's link.
    DemoLink link(const DemoCommitment& c) const
    {
        return c.origin >= 0 ? ctx_.allocations.at(c.origin).link : allocation(c).link;
    }
    QString label(const DemoCommitment& c) const
    {
        return QStringLiteral("EMPENHO Nº %1 - %2").arg(c.nempg).arg(ctx_.suppliers.at(c.supplier).name);
    }

    void numberCommitments()
    {
        order_.resize(plan_.commitments.size());
        std::iota(order_.begin(), order_.end(), 0);
        const auto carried = [this](int i) {
            const DemoCommitment& c = plan_.commitments.at(i);
            return c.kind == Kind::CarryOver && !c.isAnnulment();
        };
        // Carried commitments sort before all others and, since the comparator is false both ways
        // between two of them, keep their plan order. The rest go by date, with ties kept in plan
        // order. Example: plan [budget in March, carry-over, budget in January] gives [carry-over,
        // January, March].
        std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
            if (carried(a) != carried(b))
                return carried(a);
            return !carried(a) && plan_.commitments.at(a).date < plan_.commitments.at(b).date;
        });
        int pkemp = 0;
        int nempg = 0;
        int process = 0;
        for (const int i : order_) {
            DemoCommitment& c = plan_.commitments[i];
            c.pkemp = ++pkemp;
            // A carried commitment takes its originNumber and does not advance the counter. An
            // annulled carry-over is not "carried", so it gets a new consecutive number.
            c.nempg = carried(i) ? c.originNumber : ++nempg;
            // An annulment copies whatever process the commitment it annuls holds at this point.
            // Any other commitment without a process gets the next "n/year", e.g. "3/2024" style
            // from the counter and ctx_.year.
            if (c.isAnnulment())
                c.process = plan_.commitments.at(c.annuls).process;
            else if (c.process.isEmpty())
                c.process = QStringLiteral("%1/%2").arg(++process).arg(ctx_.year);
            // This appends to history, so numbering the same plan twice would cite the process
            // twice.
            if (c.citesProcess)
                c.history += QStringLiteral(" - PROCESSO ") + c.process;
        }
    }

    void writeCommitment(const DemoCommitment& c)
    {
        const DemoAllocation& a = allocation(c);
        // A carry-over uses its element of origin, a budget commitment its allocation's, and an
        // extra-budget one none. The slices below expect the dotted form "d.d.dd.dd.dd":
        // "3.3.90.39.00" splits into "3", "3", "90", "39" and "00".
        const QString element = c.kind == Kind::CarryOver ? c.catecOrigin : c.kind == Kind::Budget ? a.catec() : QString();
        const DemoPayment* paid = c.payment >= 0 ? &plan_.payments.at(c.payment) : nullptr;
        const QVariant none;
        // An annulment points to the pkemp of the commitment it annuls. The parcel count is 0 for
        // a commitment liquidated whole. The paid date and gross come from the commitment's own
        // payment, if any.
        ctx_.tables.despes.add(c.pkemp, c.isAnnulment() ? QVariant(plan_.commitments.at(c.annuls).pkemp) : none, c.nempg,
                               a.ficha, ctx_.suppliers.at(c.supplier).codif, link(c).group, link(c).code,
                               text(element.mid(0, 1)), text(element.mid(2, 1)), text(element.mid(4, 2)),
                               text(element.mid(7, 2)), text(element.mid(10, 2)), c.type, text(c.licit), text(c.numlic),
                               text(c.process), text(c.invoice), c.work ? QVariant(c.work) : none, c.date,
                               money(c.amount), c.whole ? 0 : int(c.parcels.size()), date(c.liquidated),
                               date(paid ? paid->date : QDate()), paid ? money(paid->gross) : none, c.history,
                               text(c.codloOrigin), text(c.cfproOrigin), text(c.catecOrigin));
        if (!c.invoice.isEmpty())
            ctx_.tables.nota.add(c.pkemp, c.invoice, QStringLiteral("1"));
        for (qsizetype i = 0; i < c.parcels.size(); ++i) {
            const DemoParcel& p = c.parcels.at(i);
            const DemoPayment* parcelPaid = p.payment >= 0 ? &plan_.payments.at(p.payment) : nullptr;
            // Parcels are numbered from 1 in list order, and a liquidation amount is written only
            // when the parcel has a liquidation date.
            ctx_.tables.dessub.add(c.pkemp, int(i) + 1, p.annulledBy ? QVariant(p.annulledBy) : none, text(p.invoice),
                                   date(p.liquidated), p.liquidated.isValid() ? money(p.liquidation) : none,
                                   date(parcelPaid ? parcelPaid->date : QDate()),
                                   parcelPaid ? money(parcelPaid->gross) : none);
            if (!p.invoice.isEmpty())
                ctx_.tables.nota.add(c.pkemp, p.invoice, QStringLiteral("U"));
        }
        // The commitment is posted first, then a budget commitment's whole liquidation, then each
        // liquidated parcel (carry-over parcels included).
        postCommitment(c);
        if (c.liquidated.isValid() && c.kind == Kind::Budget)
            postLiquidation(c, c.liquidated, c.amount);
        for (const DemoParcel& p : c.parcels) {
            if (p.liquidated.isValid())
                postLiquidation(c, p.liquidated, p.liquidation);
        }
    }

    void postCommitment(const DemoCommitment& c)
    {
        // Annulment amounts may be negative, so the magnitude is posted and the direction comes
        // from isAnnulment. A plain carry-over or any extra-budget commitment posts nothing here.
        const Cents amount = qAbs(c.amount);
        if (c.kind == Kind::Budget) {
            const bool annulment = c.isAnnulment();
            ctx_.journal.post(entity(c), c.date, annulment ? DemoJournal::CommitmentAnnulment : DemoJournal::Commitment,
                              (annulment ? QStringLiteral("ANULAÇÃO DE ") : QString()) + label(c),
                              {debitLine(annulment ? DemoAccounts::kCommittedToLiquidate : DemoAccounts::kAvailableCredit, amount),
                               creditLine(annulment ? DemoAccounts::kAvailableCredit : DemoAccounts::kCommittedToLiquidate, amount)},
                              link(c));
        } else if (c.kind == Kind::CarryOver && c.isAnnulment()) {
            // A carry-over cancelled gives its amount back to the financial balance.
            ctx_.journal.post(entity(c), c.date, DemoJournal::CarryOver, QStringLiteral("CANCELAMENTO DE RESTOS A PAGAR - ") + label(c),
                              {debitLine(allocation(c).balco, amount), creditLine(DemoAccounts::kFinancialBalance, amount)},
                              link(c));
        }
    }

    void postLiquidation(const DemoCommitment& c, const QDate& day, Cents amount)
    {
        // A negative amount marks an annulled liquidation: its magnitude is posted, and the sign
        // only chooses the direction.
        const Cents value = qAbs(amount);
        const bool annulled = amount < 0;
        // A carry-over liquidation moves the amount from unprocessed to processed carry-overs, or
        // back again when annulled.
        if (c.kind == Kind::CarryOver) {
            const QString from = annulled ? DemoAccounts::kCarryOversProcessed : DemoAccounts::kCarryOversUnprocessed;
            const QString to = annulled ? DemoAccounts::kCarryOversUnprocessed : DemoAccounts::kCarryOversProcessed;
            ctx_.journal.post(entity(c), day, DemoJournal::CarryOver,
                              (annulled ? QStringLiteral("ANULAÇÃO DA LIQUIDAÇÃO DE RESTOS A PAGAR - ")
                                        : QStringLiteral("LIQUIDAÇÃO DE RESTOS A PAGAR - ")) + label(c),
                              {debitLine(from, value), creditLine(to, value)}, link(c));
            return;
        }
        if (c.kind != Kind::Budget)
            return;
        // The credit committed becomes liquidated and the expense is realised
        // (budget system); the debt to the creditor lowers the financial
        // balance (financial system).
        const DemoAllocation& a = allocation(c);
        QList<DemoJournalLine> lines{debitLine(DemoAccounts::kCommittedToLiquidate, value),
                                     creditLine(DemoAccounts::kCommittedLiquidated, value),
                                     debitLine(a.balco, value),
                                     creditLine(DemoAccounts::kExpenseLiquidated, value),
                                     debitLine(DemoAccounts::kFinancialBalance, value),
                                     creditLine(DemoAccounts::kSuppliersPayable, value)};
        if (a.element == u"4.4.90.51" || a.element == u"4.4.90.52") {
            lines.append(debitLine(a.element == u"4.4.90.51" ? DemoAccounts::kRealEstate : DemoAccounts::kMovableAssets, value));
            lines.append(creditLine(DemoAccounts::kActiveMutations, value));
        }
        // An annulled liquidation posts the same lines with debit and credit swapped, reversing
        // the entry line by line.
        if (annulled) {
            for (DemoJournalLine& line : lines)
                std::swap(line.debit, line.credit);
        }
        ctx_.journal.post(a.entity, day, annulled ? DemoJournal::LiquidationReversal : DemoJournal::Liquidation,
                          (annulled ? QStringLiteral("ANULAÇÃO DA LIQUIDAÇÃO DO ") : QStringLiteral("LIQUIDAÇÃO DO "))
                              + label(c),
                          lines, link(c));
    }

    void writePayments()
    {
        QList<int> payments(plan_.payments.size());
        std::iota(payments.begin(), payments.end(), 0);
        // Payments sort by date, then by the commitment's pkemp set in numberCommitments, then by
        // parcel, and equal keys keep plan order.
        std::stable_sort(payments.begin(), payments.end(), [this](int a, int b) {
            const DemoPayment& x = plan_.payments.at(a);
            const DemoPayment& y = plan_.payments.at(b);
            if (x.date != y.date)
                return x.date < y.date;
            const int nx = plan_.commitments.at(x.commitment).pkemp;
            const int ny = plan_.commitments.at(y.commitment).pkemp;
            return nx != ny ? nx < ny : x.parcel < y.parcel;
        });
        int order = 0;
        int split = 0;
        for (const int index : payments) {
            const DemoPayment& p = plan_.payments.at(index);
            const DemoCommitment& c = plan_.commitments.at(p.commitment);
            const DemoBankAccount& account = ctx_.accounts.at(p.account);
            const int entityCode = entity(c);
            const Cents withheld = p.withheld();
            // Example: gross 100000 cents with 11000 withheld gives a net of 89000 cents paid out.
            const Cents net = p.gross - withheld;
            // Order numbers run consecutively over the sorted payments and also number the ordpag
            // rows and the treasury entries.
            ++order;
            // A parcel payment is referred to as "commitment/parcel", e.g. "12/2", and a whole one
            // by the commitment number alone.
            const QString reference = p.parcel ? QStringLiteral("%1/%2").arg(c.nempg).arg(p.parcel) : QString::number(c.nempg);
            const QString history = (p.gross < 0 ? QStringLiteral("ESTORNO PAGTO EMP. ") : QStringLiteral("PAGTO EMP. "))
                + reference + QStringLiteral(" - ") + ctx_.suppliers.at(c.supplier).name;
            ctx_.tables.ordpag.add(order, QStringLiteral("S"), p.date);
            QString cheque;
            // A positive gross pays the net amount out of the account. Any other gross is refunded
            // as its negation, so a negative gross returns money to the account.
            if (p.gross > 0)
                cheque = ctx_.treasury().pay(p.account, p.date, net, history, order, p.cleared).number;
            else
                ctx_.treasury().refund(p.account, p.date, -p.gross, history, order, p.cleared);
            // A payment without cheque (in cash, or given back) has its order as document.
            if (cheque.isEmpty())
                cheque = QString::number(order);
            // The first split row carries the net and the amount withheld and is flagged "S" for a
            // reversal. When something is withheld, a second row records it as a discount.
            ctx_.tables.rateioPagamento.add(++split, order, 1, c.pkemp, c.nempg, p.parcel, entityCode, account.conta,
                                            cheque, p.date, money(net), money(withheld),
                                            p.gross < 0 ? QStringLiteral("S") : QStringLiteral("N"));
            if (withheld > 0)
                ctx_.tables.rateioPagamento.add(++split, order, 2, c.pkemp, c.nempg, p.parcel, entityCode, account.conta,
                                                QStringLiteral("DESCONTO"), p.date, money(withheld), money(0),
                                                QStringLiteral("N"));
            // Each retention becomes a receipt on its revenue line's ficha, tied to the commitment
            // and, for a parcel payment, to the parcel.
            for (const DemoRetention& r : p.retentions) {
                ctx_.tables.receit.add(ctx_.revenueLines.at(r.line).ficha, p.date, money(r.amount), c.pkemp,
                                       p.parcel ? QVariant(p.parcel) : QVariant());
            }
            postPayment(c, p, account);
        }
    }

    void postPayment(const DemoCommitment& c, const DemoPayment& p, const DemoBankAccount& account)
    {
        const Cents gross = qAbs(p.gross);
        // A budget payment settles suppliers payable, a carry-over settles processed carry-overs,
        // and an extra-budget payment settles its own allocation's account.
        QString payable = DemoAccounts::kSuppliersPayable;
        DemoJournal::Event event = p.gross < 0 ? DemoJournal::PaymentReversal : DemoJournal::Payment;
        if (c.kind == Kind::CarryOver) {
            payable = DemoAccounts::kCarryOversProcessed;
            event = DemoJournal::CarryOver;
        } else if (c.kind == Kind::Extra) {
            payable = allocation(c).balco;
            event = DemoJournal::ExtraPayment;
        }
        const QString what = QStringLiteral("PAGAMENTO DO ") + label(c);
        // A reversal gives the full gross back to the bank against the payable account, with no
        // retention lines.
        if (p.gross < 0) {
            ctx_.journal.post(entity(c), p.date, event, QStringLiteral("ESTORNO DO ") + what,
                              {debitLine(account.balco, gross), creditLine(payable, gross)}, link(c));
            return;
        }
        // What is withheld for an extra-budget account stays owed to it; what
        // is withheld as budget revenue is revenue collected without money.
        QList<DemoJournalLine> lines{debitLine(payable, gross), creditLine(account.balco, gross - p.withheld())};
        for (const DemoRetention& r : p.retentions) {
            const DemoRevenueLine& line = ctx_.revenueLines.at(r.line);
            if (line.extra) {
                lines.append(creditLine(line.balco, r.amount));
                continue;
            }
            lines.append(creditLine(DemoAccounts::kFinancialBalance, r.amount));
            lines += budgetRevenueLines(line.balco, r.amount);
        }
        ctx_.journal.post(entity(c), p.date, event, what, lines, link(c));
    }

    DemoContext& ctx_;
    DemoExpensePlan& plan_;
    // Indices into plan_.commitments in numbering order, filled by numberCommitments and walked by
    // write.
    QList<int> order_;
};

} // namespace

void writeDemoExpense(DemoContext& ctx, DemoExpensePlan& plan)
{
    ExpenseWriter(ctx, plan).write();
}

} // namespace kvbzu
