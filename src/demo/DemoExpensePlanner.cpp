/*
 * Plans the year's expenses into the shared DemoExpensePlan before anything is written. For each
 * budget allocation, its expense element decides the pattern: payroll, utility bills, contracts,
 * monthly instalments or ordinary purchases. Each pattern appends commitments, then parcels or a
 * whole liquidation, payments and annulments, and all of them refer to each other by index in the
 * plan's lists. Every choice draws from the context's one random sequence, so the order of calls
 * fixes the result. The counters invoices_, contracts_ and works_ and the flags chequeReturned_
 * and shortHistoryGiven_ live on the planner and carry across calls.
 */
#include "demo/DemoExpensePlanner.h"

#include "demo/DemoContext.h"
#include "demo/DemoMilestones.h"
#include "demo/DemoSuppliers.h"
#include "util/funcoes_kvb.h"

namespace kvbzu {

namespace {

using Kind = DemoSupplier::Kind;

// What an element buys, in the words of a commitment's history.
const QStringList kGoods = {
    QStringLiteral("MATERIAL DE EXPEDIENTE"), QStringLiteral("MATERIAL DE LIMPEZA E HIGIENE"),
    QStringLiteral("COMBUSTIVEIS E LUBRIFICANTES"), QStringLiteral("PECAS PARA MANUTENCAO DE VEICULOS"),
    QStringLiteral("GENEROS ALIMENTICIOS"), QStringLiteral("MATERIAL ELETRICO E HIDRAULICO"),
};
const QStringList kServices = {
    QStringLiteral("MANUTENCAO DE VEICULOS E MAQUINAS"), QStringLiteral("LOCACAO DE VEICULOS"),
    QStringLiteral("MANUTENCAO DE EQUIPAMENTOS DE INFORMATICA"), QStringLiteral("PUBLICACAO DE ATOS OFICIAIS"),
    QStringLiteral("LIMPEZA E CONSERVACAO DE PREDIOS PUBLICOS"), QStringLiteral("ASSESSORIA E CONSULTORIA TECNICA"),
};
const QStringList kPersons = {QStringLiteral("SERVICOS DE PEDREIRO E SERVENTE"), QStringLiteral("PLANTOES MEDICOS"),
                              QStringLiteral("REPAROS ELETRICOS"), QStringLiteral("OFICINAS DE MUSICA E ARTESANATO")};
const QStringList kEquipment = {QStringLiteral("MOVEIS DE ESCRITORIO"), QStringLiteral("COMPUTADORES E IMPRESSORAS"),
                                QStringLiteral("APARELHOS DE AR CONDICIONADO"), QStringLiteral("ROCADEIRAS E FERRAMENTAS")};

// Names the works of an allocation's project code; any code not listed gets the last name.
QString worksName(const QString& projativ)
{
    if (projativ == u"1001")
        return QStringLiteral("AMPLIACAO E REFORMA DE ESCOLAS MUNICIPAIS");
    if (projativ == u"1002")
        return QStringLiteral("CONSTRUCAO DE UNIDADE BASICA DE SAUDE");
    if (projativ == u"1003")
        return QStringLiteral("PAVIMENTACAO EM BLOQUETES DE VIAS URBANAS");
    if (projativ == u"1004")
        return QStringLiteral("CONSTRUCAO DE QUADRA POLIESPORTIVA COBERTA");
    return QStringLiteral("CONSTRUCAO DE CASAS POPULARES");
}

// The share of an allocation's bills kept by one estimate for the year.
struct Utility {
    QString role;
    double share;
};

QList<Utility> utilities(const QString& projativ)
{
    if (projativ == u"2019")
        return {{DemoSuppliers::kEnergy, 0.9}};
    if (projativ == u"2001" || projativ == u"2002" || projativ == u"2004" || projativ == u"2007"
        || projativ == u"2013" || projativ == u"2018")
        return {{DemoSuppliers::kEnergy, 0.15}, {DemoSuppliers::kWater, 0.1}, {DemoSuppliers::kTelephone, 0.1}};
    return {};
}

} // namespace

DemoExpensePlanner::DemoExpensePlanner(DemoContext& ctx, DemoSuppliers& suppliers, DemoExpensePlan& plan)
    : ctx_(ctx), suppliers_(suppliers), plan_(plan)
{
}

QString DemoExpensePlanner::unitName(int allocation) const
{
    // The unit is found by the allocation's location code, and its name is used in histories after
    // RemoveAcentos.
    return RemoveAcentos(ctx_.unit(ctx_.allocations.at(allocation).codlo).name);
}

QString DemoExpensePlanner::invoice(int commitment)
{
    // Payroll, bills of the public utilities and the institutions' dues are liquidated without invoice.
    if (ctx_.suppliers.at(plan_.commitments.at(commitment).supplier).kind == Kind::Institution)
        return QString();
    // The counter makes each number differ: the first call gives 1037 plus a random digit from 0
    // to 9. The modulo keeps the value below 91009.
    return QString::number(1000 + (++invoices_ * 37) % 90000 + ctx_.random.between(0, 9));
}

QString DemoExpensePlanner::contractNumber()
{
    // Contracts are numbered in planning order and zero-padded to three digits: the third call
    // gives "003/" followed by the year.
    return QStringLiteral("%1/%2").arg(++contracts_, 3, 10, QChar(u'0')).arg(ctx_.year);
}

void DemoExpensePlanner::setLicitation(DemoCommitment& c, const QString& modality, bool numbered)
{
    c.licit = modality;
    if (!numbered)
        return;
    // The licitation number is 1 to 60. In 80% of cases it is followed by the two-digit year,
    // otherwise by the full year.
    const int number = ctx_.random.between(1, 60);
    c.numlic = ctx_.random.chance(0.8) ? QStringLiteral("%1/%2").arg(number).arg(ctx_.year % 100, 2, 10, QChar(u'0'))
                                       : QStringLiteral("%1/%2").arg(number).arg(ctx_.year);
}

int DemoExpensePlanner::newCommitment(DemoCommitment::Kind kind, int allocation, int supplier, const QDate& date,
                                      Cents amount, const QString& type, const QString& text)
{
    DemoCommitment c;
    c.kind = kind;
    c.allocation = allocation;
    c.supplier = supplier;
    c.date = date;
    c.amount = amount;
    c.type = type;
    c.history = text;
    // Only the basic fields are set; the callers set the licitation, parcels and payments later
    // through the returned index.
    return plan_.add(c);
}

void DemoExpensePlanner::annulRest(int commitment, const QDate& date, const QString& text)
{
    const DemoCommitment& original = plan_.commitments.at(commitment);
    // A commitment liquidated as a whole counts as fully liquidated. Parcels add their
    // liquidations, and annulled ones add negative amounts.
    Cents liquidated = original.liquidated.isValid() ? original.amount : 0;
    for (const DemoParcel& p : original.parcels)
        liquidated += p.liquidation;
    const Cents rest = original.amount - liquidated;
    // Nothing is annulled when the whole amount was liquidated, or when the annulment date falls
    // outside the year.
    if (rest <= 0 || !ctx_.calendar.inYear(date))
        return;
    DemoCommitment annulment;
    annulment.kind = original.kind;
    annulment.allocation = original.allocation;
    annulment.supplier = original.supplier;
    annulment.date = date;
    annulment.amount = -rest;
    annulment.type = original.type;
    annulment.licit = original.licit;
    annulment.numlic = original.numlic;
    annulment.process = original.process;
    annulment.history = text;
    annulment.annuls = commitment;
    annulment.origin = original.origin;
    annulment.codloOrigin = original.codloOrigin;
    annulment.cfproOrigin = original.cfproOrigin;
    annulment.catecOrigin = original.catecOrigin;
    // The annulment copies the codes of the original, including those of its year of origin for a
    // carry-over, and points back to it through annuls.
    plan_.add(annulment);
}

QList<DemoRetention> DemoExpensePlanner::retentions(const DemoCommitment& c, Cents gross)
{
    const DemoAllocation& a = ctx_.allocations.at(c.allocation);
    // A carry-over is judged by the element of its year of origin, the first nine characters of
    // its category code.
    const QString element = c.catecOrigin.isEmpty() ? a.element : c.catecOrigin.left(9);
    const Kind kind = ctx_.suppliers.at(c.supplier).kind;
    QList<DemoRetention> list;
    const auto withhold = [&](int entity, const QString& line, double rate) {
        list.append({ctx_.revenueLine(entity, line), share(gross, rate)});
    };
    // The payroll element withholds by entity: three lines for entity 1 and one for entity 2.
    // Other entities withhold nothing.
    if (element == u"3.1.90.11") {
        if (a.entity == 1) {
            withhold(1, QStringLiteral("323105"), 0.11);
            withhold(1, QStringLiteral("1112.04.31.00"), 0.04);
            withhold(1, QStringLiteral("323104"), 0.03);
        } else if (a.entity == 2) {
            withhold(2, QStringLiteral("323101"), 0.11);
        }
        return list;
    }
    // Apart from payroll, only entity 1 withholds anything.
    if (a.entity != 1)
        return list;
    if (kind == Kind::Services && element == u"3.3.90.39") {
        if (ctx_.random.chance(0.6))
            withhold(1, QStringLiteral("1113.05.00.00"), 0.03);
        if (ctx_.random.chance(0.5))
            withhold(1, QStringLiteral("1112.04.34.00"), 0.012);
        if (ctx_.random.chance(0.2))
            withhold(1, QStringLiteral("323101"), 0.11);
    } else if (kind == Kind::Person && element == u"3.3.90.36") {
        withhold(1, QStringLiteral("1112.04.31.00"), 0.075);
        withhold(1, QStringLiteral("323101"), 0.11);
    } else if (kind == Kind::Works) {
        withhold(1, QStringLiteral("1113.05.00.00"), 0.03);
        withhold(1, QStringLiteral("323101"), 0.11);
    }
    return list;
}

int DemoExpensePlanner::pay(int commitment, int parcel, const QDate& date, Cents gross)
{
    const DemoCommitment& c = plan_.commitments.at(commitment);
    const DemoAllocation& a = ctx_.allocations.at(c.allocation);
    DemoPayment payment;
    payment.commitment = commitment;
    payment.parcel = parcel;
    payment.date = date;
    payment.gross = gross;
    // A refund, which has a negative gross, carries no retentions.
    if (gross > 0)
        payment.retentions = retentions(c, gross);
    // A carry-over is paid from the account tied to the link of its original allocation.
    const DemoLink link = c.origin >= 0 ? ctx_.allocations.at(c.origin).link : a.link;
    payment.account = ctx_.paymentAccount(a.entity, link);
    // Small ordinary purchases of material are under 40000 cents, so under 400 reais.
    const bool smallGoods = a.element == u"3.3.90.30" && gross < 40000 && c.type == u"OR";
    // 40% of these are paid in cash. When the entity has several cash accounts, the last one in
    // the list is used.
    if (smallGoods && ctx_.random.chance(0.4)) {
        for (qsizetype i = 0; i < ctx_.accounts.size(); ++i) {
            if (ctx_.accounts.at(i).entity == a.entity && ctx_.accounts.at(i).isCash())
                payment.account = int(i);
        }
    }
    return plan_.add(payment);
}

void DemoExpensePlanner::liquidateWhole(int commitment, const QDate& liquidated, const QDate& paid)
{
    // A commitment whose liquidation date falls outside the year is left unliquidated. One paid
    // after the year is liquidated but left unpaid.
    if (!ctx_.calendar.inYear(liquidated))
        return;
    DemoCommitment& c = plan_.commitments[commitment];
    c.liquidated = liquidated;
    c.invoice = invoice(commitment);
    if (ctx_.calendar.inYear(paid)) {
        const int payment = pay(commitment, 0, paid, c.amount);
        plan_.commitments[commitment].payment = payment;
    }
}

void DemoExpensePlanner::addParcel(int commitment, const QDate& liquidated, Cents amount, const QDate& paid,
                                   bool mayGoWrong)
{
    const DemoCalendar& cal = ctx_.calendar;
    if (!cal.inYear(liquidated) || amount <= 0)
        return;
    // Any parcel, even one annulled later, means the commitment is no longer paid as a whole.
    plan_.commitments[commitment].whole = false;
    const auto parcels = [this, commitment]() -> QList<DemoParcel>& { return plan_.commitments[commitment].parcels; };

    // About 2% of parcels that may go wrong, before December, are first liquidated in error.
    if (mayGoWrong && liquidated.month() < 12 && ctx_.random.chance(0.02)) {
        // The liquidation was wrong: annulled some days later and done again.
        const QDate annulled = cal.addWorkingDays(liquidated, ctx_.random.between(2, 6));
        // The wrong parcel names the annulling one by its NUMSUB. With n parcels already there, it
        // becomes n+1 and its annulment n+2.
        parcels().append({liquidated, amount, int(parcels().size()) + 2, invoice(commitment), -1});
        parcels().append({annulled, -amount, 0, QString(), -1});
        const QDate again = cal.addWorkingDays(annulled, ctx_.random.between(1, 4));
        // The redone liquidation takes 85 to 100% of the amount and may not go wrong again.
        addParcel(commitment, again, share(amount, ctx_.random.between(0.85, 1.0)),
                  cal.addWorkingDays(again, ctx_.random.between(2, 10)), false);
        return;
    }
    parcels().append({liquidated, amount, 0, invoice(commitment), -1});
    // NUMSUB is the parcel's 1-based position.
    const int numsub = int(parcels().size());
    if (!cal.inYear(paid))
        return;
    const int payment = pay(commitment, numsub, paid, amount);
    parcels()[numsub - 1].payment = payment;
    // The first payment that may go wrong from March on always does, so
    // that the year has a payment given back.
    if (!mayGoWrong || paid.month() == 12 || !plan_.payments.at(payment).retentions.isEmpty()
        || !((!chequeReturned_ && paid.month() >= 3) || ctx_.random.chance(0.01)))
        return;
    chequeReturned_ = true;
    const QDate returned = cal.addWorkingDays(paid, ctx_.random.between(3, 8));
    const QDate again = cal.addWorkingDays(returned, ctx_.random.between(1, 3));
    // When the new payment would fall after the year, the flag stays set but no cheque is
    // returned.
    if (cal.inYear(again))
        returnCheque(commitment, numsub, returned, again);
}

void DemoExpensePlanner::returnCheque(int commitment, int numsub, const QDate& returned, const QDate& again)
{
    const auto parcels = [this, commitment]() -> QList<DemoParcel>& { return plan_.commitments[commitment].parcels; };
    const int payment = parcels().at(numsub - 1).payment;
    const Cents amount = plan_.payments.at(payment).gross;
    // The cheque is marked as cleared on the day it came back, so the bank debit and the refund
    // fall on the same day.
    plan_.payments[payment].cleared = returned;
    // The returned parcel names its refund, the parcel that comes next, as the one annulling it.
    parcels()[numsub - 1].annulledBy = numsub + 1;
    DemoParcel refund{returned, -amount, 0, QString(), -1};
    refund.payment = pay(commitment, numsub + 1, returned, -amount);
    plan_.payments[refund.payment].cleared = returned;
    parcels().append(refund);
    DemoParcel repaid{again, amount, 0, QString(), -1};
    // The amount is paid again in a third parcel, numsub+2, on the later day.
    repaid.payment = pay(commitment, numsub + 2, again, amount);
    parcels().append(repaid);
}

QString DemoExpensePlanner::history(int allocation, const QString& kind) const
{
    return kind + QStringLiteral(" PARA ATENDER AS NECESSIDADES DA ") + unitName(allocation);
}

void DemoExpensePlanner::planAppropriations()
{
    for (qsizetype i = 0; i < ctx_.allocations.size(); ++i) {
        const DemoAllocation& a = ctx_.allocations.at(i);
        if (!a.extra && a.element != u"9.9.99.99")
            planAppropriation(int(i));
    }
}

void DemoExpensePlanner::planAppropriation(int allocation)
{
    const DemoAllocation& a = ctx_.allocations.at(allocation);
    // Each allocation uses 86 to 96% of its money.
    const double used = ctx_.random.between(0.86, 0.96);
    Cents base = a.dotac;
    QList<DemoCredit> pieces;
    // Reductions are taken off the initial allocation, while each added credit is planned as its
    // own piece from its month. For example, with 100000 allocated, a credit of -10000, one of
    // +20000 in May and 90% used, 81000 is planned from January and 18000 from May.
    for (const DemoCredit& credit : a.credits) {
        if (credit.amount < 0)
            base += credit.amount;
        else
            pieces.append({credit.date, share(credit.amount, used)});
    }
    base = share(base, used);
    const QString& e = a.element;
    if (e.startsWith(QStringLiteral("3.1."))) {
        planPayroll(allocation, base);
        return;
    }
    if (e == u"3.3.90.47") {
        planMonthly(allocation, base, DemoSuppliers::kFederalRevenue, 25);
        return;
    }
    if (e == u"3.2.90.21" || e == u"4.6.90.71") {
        planMonthly(allocation, base, DemoSuppliers::kBank, 15);
        return;
    }
    if (e == u"4.4.90.51") {
        // Works get two contracts at scale 1 and five at scale 3, from February. Each added credit
        // gets one more contract from its own month.
        if (base > 0)
            planContracts(allocation, base, 2, qMax(1, int(ctx_.scale * 1.5 + 0.5)));
        for (const DemoCredit& piece : pieces)
            planContracts(allocation, piece.amount, piece.date.month(), 1);
        return;
    }
    double perMonth = 1;
    if (e == u"3.3.90.39") {
        Cents left = base;
        // Each utility takes its share of the whole base. For project 2001 and a base of 100000,
        // that is 15000 for energy, 10000 for water and 10000 for telephone, leaving 65000.
        for (const Utility& u : utilities(a.projativ)) {
            const Cents amount = share(base, u.share);
            planUtility(allocation, amount, u.role);
            left -= amount;
        }
        // 60% of what is left, or 80% for school transport, goes to contracts: 39000 in the
        // example, with the other 26000 spent in ordinary purchases.
        const Cents contracts = share(left, a.projativ == u"2009" ? 0.8 : 0.6);
        planContracts(allocation, contracts, 1, qMax(1, ctx_.scale));
        base = left - contracts;
        perMonth = 1.5;
    } else if (e == u"3.3.90.30") {
        // School meals put half of the material into contracts.
        if (a.projativ == u"2012") {
            const Cents contract = share(base, 0.5);
            planContracts(allocation, contract, 2, qMax(1, ctx_.scale));
            base -= contract;
        }
        perMonth = 3;
    } else if (e == u"3.3.90.14") {
        perMonth = 2;
    } else if (e == u"4.4.90.52") {
        perMonth = 0.3;
    }
    if (base > 0)
        planOrdinary(allocation, base, 1, perMonth);
    for (const DemoCredit& piece : pieces)
        planOrdinary(allocation, piece.amount, piece.date.month(), perMonth);
}

void DemoExpensePlanner::planPayroll(int allocation, Cents target)
{
    const DemoAllocation& a = ctx_.allocations.at(allocation);
    const DemoCalendar& cal = ctx_.calendar;
    int supplier = suppliers_.institution(DemoSuppliers::kPayroll + QString::number(a.entity));
    QString what = QStringLiteral("A FOLHA DE PAGAMENTO DOS SERVIDORES");
    bool thirteenth = true;
    if (a.element == u"3.1.91.13") {
        supplier = suppliers_.institution(DemoSuppliers::kPensionInstitute);
        what = QStringLiteral("AS CONTRIBUICOES PATRONAIS AO REGIME PROPRIO DE PREVIDENCIA");
        thirteenth = false;
    } else if (a.element == u"3.1.90.13") {
        supplier = suppliers_.institution(DemoSuppliers::kSocialSecurity);
        what = QStringLiteral("AS OBRIGACOES PATRONAIS AO REGIME GERAL DE PREVIDENCIA");
        thirteenth = false;
    } else if (a.element == u"3.1.90.01" || a.element == u"3.1.90.03") {
        supplier = suppliers_.institution(DemoSuppliers::kBenefits);
        what = a.element == u"3.1.90.01" ? QStringLiteral("A FOLHA DE APOSENTADORIAS")
                                         : QStringLiteral("A FOLHA DE PENSOES");
    }
    // Staff pay has a thirteenth month and so 13 parts; employer contributions have 12.
    const int parts = thirteenth ? 13 : 12;
    // The estimate is 3% above the target, so the yearly annulment usually has a rest to annul.
    const int c = newCommitment(DemoCommitment::Kind::Budget, allocation, supplier,
                                DemoMilestones::opening(cal), share(target, 1.03), QStringLiteral("ES"),
                                QStringLiteral("EMPENHO ESTIMATIVO PARA ") + what + QStringLiteral(" DO EXERCICIO DE %1 - ")
                                        .arg(ctx_.year) + unitName(allocation));
    setLicitation(plan_.commitments[c], QStringLiteral("NÃO SE APLICA"), false);
    const auto month = [&](const QDate& liquidated, const QDate& paid) {
        const Cents gross = share(target / parts, ctx_.random.between(0.98, 1.02));
        addParcel(c, liquidated, gross, paid, false);
        const DemoCommitment& commitment = plan_.commitments.at(c);
        // A parcel that was skipped, being outside the year, leaves the last parcel's payment, or
        // -1 when there are none.
        const int payment = commitment.parcels.isEmpty() ? -1 : commitment.parcels.last().payment;
        if (a.element == u"3.1.91.13" && payment >= 0) {
            // Each paid contribution to the own pension regime is also planned as a receipt of
            // entity 3 for the same gross amount.
            plan_.receipts.append({paid, ctx_.revenueLine(3, QStringLiteral("7210.29.01.00")), gross, -1, 0,
                                   QStringLiteral("REC. CONTRIBUIÇÃO PATRONAL - ") + ctx_.entity(a.entity).name});
        }
    };
    for (int m = 1; m <= 12; ++m) {
        // In December the thirteenth month is liquidated and paid before the regular month.
        if (thirteenth && m == 12)
            month(cal.onOrBefore(cal.day(12, 17)), cal.onOrBefore(cal.day(12, 20)));
        month(cal.onOrBefore(cal.day(m, 25)), cal.lastWorkingDay(m));
    }
    annulRest(c, cal.onOrBefore(cal.day(12, 28)),
              QStringLiteral("ANULACAO DO SALDO NAO UTILIZADO DO EMPENHO ESTIMATIVO DA FOLHA DO EXERCICIO"));
}

void DemoExpensePlanner::planUtility(int allocation, Cents amount, const QString& role)
{
    const DemoCalendar& cal = ctx_.calendar;
    const QString service = role == DemoSuppliers::kEnergy ? QStringLiteral("ENERGIA ELETRICA")
                          : role == DemoSuppliers::kWater  ? QStringLiteral("AGUA E ESGOTO")
                                                           : QStringLiteral("TELEFONIA FIXA E MOVEL");
    const int c = newCommitment(DemoCommitment::Kind::Budget, allocation, suppliers_.institution(role),
                                DemoMilestones::opening(cal), amount, QStringLiteral("ES"),
                                QStringLiteral("EMPENHO ESTIMATIVO PARA O PAGAMENTO DAS CONTAS DE %1 DA ").arg(service)
                                    + unitName(allocation) + QStringLiteral(" NO EXERCICIO DE %1").arg(ctx_.year));
    setLicitation(plan_.commitments[c], QStringLiteral("INEXIGIBILIDADE"), false);
    // Each month's bill is liquidated between the 8th and 15th and paid 3 to 8 working days later.
    // Its amount is 80 to 105% of a twelfth, which usually leaves a rest to annul.
    for (int m = 1; m <= 12; ++m) {
        const QDate liquidated = cal.randomWorkingDay(ctx_.random, m, 8, 15);
        const Cents bill = share(amount / 12, ctx_.random.between(0.8, 1.05));
        addParcel(c, liquidated, bill, cal.addWorkingDays(liquidated, ctx_.random.between(3, 8)), true);
    }
    annulRest(c, cal.onOrBefore(cal.day(12, 28)), QStringLiteral("ANULACAO DO SALDO NAO UTILIZADO DO EMPENHO ESTIMATIVO"));
}

void DemoExpensePlanner::planContracts(int allocation, Cents total, int firstMonth, int count)
{
    const DemoCalendar& cal = ctx_.calendar;
    const DemoAllocation& a = ctx_.allocations.at(allocation);
    const bool works = a.element == u"4.4.90.51";
    Cents left = total;
    for (int i = 0; i < count && left > 0; ++i) {
        // The last contract takes whatever is left, so the contracts sum to the total unless the
        // loop stops early.
        const Cents amount = i + 1 == count ? left : qMin(left, share(total / count, ctx_.random.between(0.7, 1.3)));
        left -= amount;
        // Works start no later than August and other contracts no later than September, unless
        // firstMonth is later.
        const int start = ctx_.random.between(firstMonth, qMax(firstMonth, works ? 8 : 9));
        const QDate date = cal.randomWorkingDay(ctx_.random, start, 1, 20);
        const Kind kind = works ? Kind::Works : a.element == u"3.3.90.30" ? Kind::Goods : Kind::Services;
        const QString contract = contractNumber();
        QString text = works ? QStringLiteral("EXECUCAO DA OBRA DE ") + worksName(a.projativ)
                             : a.projativ == u"2009" ? QStringLiteral("PRESTACAO DE SERVICOS DE TRANSPORTE ESCOLAR DOS ALUNOS DA ZONA RURAL")
                             : a.projativ == u"2012" ? QStringLiteral("FORNECIMENTO PARCELADO DE GENEROS ALIMENTICIOS PARA A MERENDA ESCOLAR")
                                                     : QStringLiteral("PRESTACAO DE SERVICOS DE ") + ctx_.random.pick(kServices);
        text += QStringLiteral(", CONFORME CONTRATO N. %1 - ").arg(contract) + unitName(allocation);
        const int c = newCommitment(DemoCommitment::Kind::Budget, allocation, suppliers_.pick(kind, date), date, amount,
                                    QStringLiteral("GL"), text);
        static const QStringList worksModalities = {QStringLiteral("CONCORRÊNCIA"), QStringLiteral("TOMADA DE PREÇOS")};
        static const QStringList serviceModalities = {QStringLiteral("PREGÃO PRESENCIAL"), QStringLiteral("TOMADA DE PREÇOS"),
                                                      QStringLiteral("CONVITE")};
        setLicitation(plan_.commitments[c], ctx_.random.pick(works ? worksModalities : serviceModalities), true);
        if (works) {
            plan_.commitments[c].work = ++works_;
            // Each works contract is also registered as a work under a code built from its
            // contract number.
            ctx_.tables.cadobra.add(works_, QStringLiteral("OB-%1").arg(contract), ctx_.year);
        }
        const int instalments = ctx_.random.between(3, 8);
        Cents due = amount;
        // Instalments start the month after the contract, and any that would fall after December
        // are dropped, leaving that part unliquidated.
        for (int k = 1; k <= instalments && start + k <= 12; ++k) {
            // The last instalment takes the remaining due, so the instalments cover the amount
            // when they all fit in the year.
            const Cents part = k == instalments ? due : qMin(due, share(amount / instalments, ctx_.random.between(0.9, 1.1)));
            due -= part;
            const QDate liquidated = cal.randomWorkingDay(ctx_.random, start + k, 10, 25);
            addParcel(c, liquidated, part, cal.addWorkingDays(liquidated, ctx_.random.between(3, 15)), true);
        }
        // One in ten service or material contracts is closed early and its unliquidated rest is
        // annulled.
        if (!works && ctx_.random.chance(0.1))
            annulRest(c, cal.onOrBefore(cal.day(12, 27)), QStringLiteral("ANULACAO DO SALDO DO CONTRATO ENCERRADO"));
    }
}

void DemoExpensePlanner::planOrdinary(int allocation, Cents total, int firstMonth, double perMonth)
{
    const DemoCalendar& cal = ctx_.calendar;
    const DemoAllocation& a = ctx_.allocations.at(allocation);
    const int months = 13 - firstMonth;
    // The count grows with the months left and the scale. Three per month from January at scale 1
    // gives 36 commitments; any result rounds to at least one.
    const int count = qMax(1, int(perMonth * months * ctx_.scale + 0.5));
    Kind kind = Kind::Goods;
    if (a.element == u"3.3.90.39")
        kind = Kind::Services;
    else if (a.element == u"3.3.90.36" || a.element == u"3.3.90.14")
        kind = Kind::Person;
    else if (a.element == u"4.4.90.52")
        kind = Kind::Equipment;
    for (int i = 0; i < count; ++i) {
        const int month = ctx_.random.between(firstMonth, 12);
        // December purchases are dated by the 20th.
        const QDate date = cal.randomWorkingDay(ctx_.random, month, 1, month == 12 ? 20 : 31);
        // Each purchase is 40 to 160% of the average, but never under 5000 cents. The sum can
        // therefore differ from the total.
        const Cents amount = qMax<Cents>(5000, share(total / count, ctx_.random.between(0.4, 1.6)));
        QString text;
        if (kind == Kind::Goods && a.element == u"3.3.90.32")
            text = QStringLiteral("AQUISICAO DE CESTAS BASICAS PARA DISTRIBUICAO GRATUITA AS FAMILIAS ATENDIDAS PELA ")
                + unitName(allocation);
        else if (kind == Kind::Goods)
            text = history(allocation, QStringLiteral("AQUISICAO DE ") + ctx_.random.pick(kGoods));
        else if (kind == Kind::Services)
            text = history(allocation, QStringLiteral("PRESTACAO DE SERVICOS DE ") + ctx_.random.pick(kServices));
        else if (a.element == u"3.3.90.14")
            text = QStringLiteral("DIARIAS PARA VIAGEM A CAPITAL A SERVICO DA ") + unitName(allocation)
                + QStringLiteral(", PARA PARTICIPACAO EM REUNIAO E TREINAMENTO");
        else if (kind == Kind::Person)
            text = history(allocation, QStringLiteral("PRESTACAO DE SERVICOS POR PESSOA FISICA: ") + ctx_.random.pick(kPersons));
        else
            text = history(allocation, QStringLiteral("AQUISICAO DE EQUIPAMENTOS E MATERIAL PERMANENTE: ")
                                           + ctx_.random.pick(kEquipment));
        // Only the first goods purchase dated in March gets the short history, once in the whole
        // run.
        const bool tooShort = !shortHistoryGiven_ && kind == Kind::Goods && month == 3;
        const int c = newCommitment(DemoCommitment::Kind::Budget, allocation, suppliers_.pick(kind, date), date, amount,
                                    QStringLiteral("OR"), text);
        DemoCommitment& commitment = plan_.commitments[c];
        if (tooShort) {
            // A history typed too short: a fault the export points out.
            commitment.history = QStringLiteral("MATERIAL DE LIMPEZA");
            shortHistoryGiven_ = true;
        } else {
            commitment.citesProcess = true;
        }
        // One draw chooses the licitation. Person services have a 30% chance of inexigibility,
        // large purchases over 800000 cents a 70% chance of a numbered auction, then 10% of a
        // numbered invitation, and otherwise no licitation.
        const double chance = ctx_.random.unit();
        if (kind == Kind::Person && chance < 0.3)
            setLicitation(commitment, QStringLiteral("INEXIGIBILIDADE"), false);
        else if (amount > 800000 && chance < 0.7)
            setLicitation(commitment, QStringLiteral("PREGÃO PRESENCIAL"), true);
        else if (chance < 0.1)
            setLicitation(commitment, QStringLiteral("CONVITE"), true);
        else
            setLicitation(commitment, QStringLiteral("DISPENSA DE LICITAÇÃO"), false);
        if (ctx_.random.chance(0.03)) {
            // About 3% of purchases are dropped before liquidation, so their whole amount is
            // annulled.
            annulRest(c, cal.addWorkingDays(date, ctx_.random.between(1, 10)),
                      QStringLiteral("ANULACAO DO EMPENHO POR DESISTENCIA DA AQUISICAO"));
            continue;
        }
        const QDate liquidated = cal.addWorkingDays(date, ctx_.random.between(0, 10));
        // Liquidation follows within 10 working days and payment 1 to 15 working days after that.
        // A date past the year leaves the commitment unliquidated or unpaid.
        liquidateWhole(c, liquidated, cal.addWorkingDays(liquidated, ctx_.random.between(1, 15)));
    }
}

void DemoExpensePlanner::planMonthly(int allocation, Cents total, const QString& role, int day)
{
    const DemoCalendar& cal = ctx_.calendar;
    const DemoAllocation& a = ctx_.allocations.at(allocation);
    QString what = QStringLiteral("RECOLHIMENTO DA CONTRIBUICAO PARA O PASEP");
    if (a.element == u"3.2.90.21")
        what = QStringLiteral("PAGAMENTO DE JUROS DO CONTRATO DE FINANCIAMENTO DE MAQUINAS RODOVIARIAS");
    else if (a.element == u"4.6.90.71")
        what = QStringLiteral("AMORTIZACAO DO PRINCIPAL DO CONTRATO DE FINANCIAMENTO DE MAQUINAS RODOVIARIAS");
    for (int m = 1; m <= 12; ++m) {
        const QDate date = cal.onOrBefore(cal.day(m, day));
        // One commitment per month, each 95 to 105% of a twelfth of the total.
        const int c = newCommitment(DemoCommitment::Kind::Budget, allocation, suppliers_.institution(role), date,
                                    share(total / 12, ctx_.random.between(0.95, 1.05)), QStringLiteral("OR"),
                                    what + QStringLiteral(" - PARCELA REFERENTE A %1/%2").arg(m, 2, 10, QChar(u'0')).arg(ctx_.year));
        setLicitation(plan_.commitments[c], QStringLiteral("NÃO SE APLICA"), false);
        // Each instalment is liquidated and paid on its commitment day.
        liquidateWhole(c, date, date);
    }
}

} // namespace kvbzu
