/*
 * Fills the program's registers of agents, expense authorizers, managers and statistics from the
 * shared demo context. The agent list is built first, with a code for each person in the order
 * they are added. Every unit's terms are then assigned to those codes, and twelve monthly
 * statistics rows are written last. All chance comes from `ctx.random`, so changing the order of
 * the draws changes the generated names, documents and figures.
 */
#include "demo/DemoRegisters.h"

#include "demo/DemoContext.h"
#include "demo/DemoDocuments.h"
#include "demo/DemoMilestones.h"
#include "util/funcoes_kvb.h"

#include <array>
#include <map>

namespace kvbzu {

namespace {

// The numeric value of the type is written to the register as text.
enum AgentType { Mayor = 1, ViceMayor = 2, Councillor = 3, CouncilPresident = 4, Secretary = 5 };

struct Agent {
    int code;
    QString name;
    AgentType type;
    QDate registered;
    bool withEmail = true;
};

// Which secretary answers for the units of each organ ("PPOO").
const std::map<QString, QString> kOrganSecretaries = {
    {QStringLiteral("0202"), QStringLiteral("ADMINISTRAÇÃO")}, {QStringLiteral("0203"), QStringLiteral("FINANÇAS")},
    {QStringLiteral("0204"), QStringLiteral("EDUCAÇÃO")},      {QStringLiteral("0205"), QStringLiteral("SAÚDE")},
    {QStringLiteral("0206"), QStringLiteral("ASSISTÊNCIA SOCIAL")}, {QStringLiteral("0207"), QStringLiteral("OBRAS")},
    {QStringLiteral("0208"), QStringLiteral("AGRICULTURA")},   {QStringLiteral("0209"), QStringLiteral("CULTURA")},
    {QStringLiteral("0210"), QStringLiteral("MEIO AMBIENTE")}, {QStringLiteral("0211"), QStringLiteral("FINANÇAS")},
    {QStringLiteral("0212"), QStringLiteral("PREVIDÊNCIA")},
};

// The statistics at the close of the year before; the year's months drift
// a little from them.
constexpr std::array<int, 21> kStatistics = {420, 1650, 95, 610, 40, 230, 6,  1,  3,  185, 142,
                                             48,  35,   4,  5,   96, 41,  7,  9, 12, 38};

// Builds the e-mail domain from the town name: `RemoveAcentos` is applied, then the name is
// lower-cased, its spaces are removed and ".mg.gov.br" is appended.
QString mailDomain(const QString& town)
{
    return RemoveAcentos(town).toLower().remove(u' ') + QStringLiteral(".mg.gov.br");
}

} // namespace

void writeDemoRegisters(DemoContext& ctx)
{
    DemoRandom& r = ctx.random;
    const DemoCalendar& cal = ctx.calendar;
    const QDate opening = DemoMilestones::opening(cal);
    QList<Agent> agents;
    std::map<QString, int> secretaries;
    // Codes start at 1 and follow the order of the additions. The lambda returns the new agent's
    // code so the caller can refer to that person later.
    const auto add = [&](const QString& name, AgentType type, const QDate& registered) {
        agents.append({int(agents.size()) + 1, name, type, registered});
        return agents.last().code;
    };
    const int mayor = add(ctx.officials.mayor, Mayor, opening);
    add(ctx.officials.viceMayor, ViceMayor, opening);
    const int president = add(demoPersonName(r), CouncilPresident, opening);
    // Eight ordinary councillors are added after the council president.
    for (int i = 0; i < 8; ++i)
        add(demoPersonName(r), Councillor, opening);
    // The map is walked in key order, so secretaries are drawn in organ order. Organs "0203" and
    // "0211" share FINANÇAS and therefore get one secretary, who is the named finance official
    // rather than a random name.
    for (const auto& [organ, area] : kOrganSecretaries) {
        if (secretaries.count(area) == 0)
            secretaries[area] = add(area == u"FINANÇAS" ? ctx.officials.financeSecretary : demoPersonName(r), Secretary,
                                    opening);
    }
    // Moved to a working day for the registration date only. The terms below hand over on the
    // unmoved milestone day.
    const int newHealthSecretary = add(demoPersonName(r), Secretary, cal.onOrAfter(DemoMilestones::newHealthSecretary(cal)));
    add(demoPersonName(r), Councillor, cal.onOrAfter(cal.day(3, 12)));
    // This works only because it runs right after the add, since it marks the last agent added,
    // the March councillor.
    agents.last().withEmail = false;

    const QString domain = mailDomain(ctx.town);
    for (const Agent& a : agents) {
        // The RG is drawn before the CPF for each agent, and that order is part of what makes the
        // output the same from run to run.
        const QString rg = QStringLiteral("%1-%2").arg(ctx.state).arg(r.between(1000000, 9999999));
        ctx.tables.agentes.add(a.code, demoCpf(r), rg, QStringLiteral("SSP/") + ctx.state, a.name, ctx.town, ctx.state,
                               a.withEmail ? QVariant(demoEmail(a.name, domain)) : QVariant(),
                               QString::number(int(a.type)), a.registered);
    }

    int authorizers = 0;
    int managers = 0;
    const QDate yearStart = cal.firstDay();
    const QDate handOver = DemoMilestones::newHealthSecretary(cal);
    // In a municipal election year every term ends with the mandate on 31 December.
    const QDate termEnd = ctx.year % 4 == 0 ? cal.lastDay() : QDate();
    const auto term = [&](DemoTableWriter& table, int& counter, int agent, const QString& unit, const QDate& from,
                          const QDate& to) {
        // An invalid end is written as a null value that still carries the QDate type.
        table.add(++counter, agent, unit, from, to.isValid() ? QVariant(to) : QVariant(QMetaType::fromType<QDate>()));
    };
    for (const DemoUnit& u : ctx.units) {
        // Units of power "99" get neither an authorizer nor a manager.
        if (u.poder() == u"99")
            continue;
        const QString organ = u.codlo.left(4);
        // Units of power "01" go to the council president and units of a listed organ go to that
        // area's secretary. All other units fall back to the mayor.
        int agent = mayor;
        if (u.poder() == u"01")
            agent = president;
        else if (const auto found = kOrganSecretaries.find(organ); found != kOrganSecretaries.end())
            agent = secretaries.at(found->second);
        // Both registers receive the same terms, and each has its own running row counter.
        for (DemoTableWriter* table : {&ctx.tables.ordenadores, &ctx.tables.gestores}) {
            int& counter = table == &ctx.tables.ordenadores ? authorizers : managers;
            // Health units have two terms. The outgoing secretary serves up to the day before 1
            // July, and the new secretary serves from 1 July to `termEnd`.
            if (organ == u"0205") {
                term(*table, counter, agent, u.unitCode(), yearStart, handOver.addDays(-1));
                term(*table, counter, newHealthSecretary, u.unitCode(), handOver, termEnd);
            } else {
                term(*table, counter, agent, u.unitCode(), yearStart, termEnd);
            }
        }
    }

    for (int month = 1; month <= 12; ++month) {
        // The period label is "MM/yyyy", for example "03/2012".
        QVariantList row{QStringLiteral("%1/%2").arg(month, 2, 10, QChar(u'0')).arg(ctx.year)};
        for (const int base : kStatistics)
            row.append(month == 1 ? base : qMax(0, int(base * r.between(0.98, 1.03) + 0.5)));
        ctx.tables.estatisticas.addRow(row);
    }
}

} // namespace kvbzu
