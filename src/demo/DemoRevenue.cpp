/*
 * Defines the demo's revenue side, from the classification codes and forecast lines to the dated
 * receipts and their journal entries. `buildDemoRevenueLines` must run first. It fills the code
 * table and `ctx.revenueLines`, numbering fichas in table order. The functions after it look lines
 * up by entity and code, or by index. `planDemoReceipts` turns each collecting line into dated
 * amounts following its rhythm and monthly weights. `postDemoReceipts` writes those amounts to
 * RECEIT and deposits them through the treasury. It posts extra-budget receipts as their own
 * entries and gathers budget receipts into one journal entry per entity and day.
 */
#include "demo/DemoRevenue.h"

#include "demo/DemoChart.h"
#include "demo/DemoContext.h"
#include "util/funcoes_kvb.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace kvbzu {

namespace {

// Every code here is written to the code table in this order, and `codeName` searches this list
// for receipt histories.
const QList<DemoRevenueCode> kCodes = {
    {QStringLiteral("1000.00.00.00"), QStringLiteral("RECEITAS CORRENTES")},
    {QStringLiteral("1100.00.00.00"), QStringLiteral("RECEITA TRIBUTÁRIA")},
    {QStringLiteral("1110.00.00.00"), QStringLiteral("IMPOSTOS")},
    {QStringLiteral("1112.00.00.00"), QStringLiteral("IMPOSTOS SOBRE O PATRIMÔNIO E A RENDA")},
    {QStringLiteral("1112.02.00.00"), QStringLiteral("IMPOSTO SOBRE A PROPRIEDADE PREDIAL E TERRITORIAL URBANA")},
    {QStringLiteral("1112.04.00.00"), QStringLiteral("IMPOSTO SOBRE A RENDA E PROVENTOS DE QUALQUER NATUREZA")},
    {QStringLiteral("1112.04.31.00"), QStringLiteral("IRRF SOBRE RENDIMENTOS DO TRABALHO")},
    {QStringLiteral("1112.04.34.00"), QStringLiteral("IRRF SOBRE OUTROS RENDIMENTOS")},
    {QStringLiteral("1112.08.00.00"), QStringLiteral("IMPOSTO SOBRE TRANSMISSÃO INTER VIVOS DE BENS IMÓVEIS")},
    {QStringLiteral("1113.00.00.00"), QStringLiteral("IMPOSTOS SOBRE A PRODUÇÃO E A CIRCULAÇÃO")},
    {QStringLiteral("1113.05.00.00"), QStringLiteral("IMPOSTO SOBRE SERVIÇOS DE QUALQUER NATUREZA")},
    {QStringLiteral("1120.00.00.00"), QStringLiteral("TAXAS")},
    {QStringLiteral("1121.00.00.00"), QStringLiteral("TAXAS PELO EXERCÍCIO DO PODER DE POLÍCIA")},
    {QStringLiteral("1121.17.00.00"), QStringLiteral("TAXA DE LICENÇA PARA FUNCIONAMENTO")},
    {QStringLiteral("1122.00.00.00"), QStringLiteral("TAXAS PELA PRESTAÇÃO DE SERVIÇOS")},
    {QStringLiteral("1122.90.00.00"), QStringLiteral("OUTRAS TAXAS PELA PRESTAÇÃO DE SERVIÇOS")},
    {QStringLiteral("1200.00.00.00"), QStringLiteral("RECEITA DE CONTRIBUIÇÕES")},
    {QStringLiteral("1210.00.00.00"), QStringLiteral("CONTRIBUIÇÕES SOCIAIS")},
    {QStringLiteral("1210.29.00.00"), QStringLiteral("CONTRIBUIÇÕES PARA O REGIME PRÓPRIO DE PREVIDÊNCIA")},
    {QStringLiteral("1210.29.07.00"), QStringLiteral("CONTRIBUIÇÃO DO SERVIDOR ATIVO CIVIL PARA O RPPS")},
    {QStringLiteral("1230.00.00.00"), QStringLiteral("CONTRIBUIÇÃO PARA O CUSTEIO DA ILUMINAÇÃO PÚBLICA")},
    {QStringLiteral("1300.00.00.00"), QStringLiteral("RECEITA PATRIMONIAL")},
    {QStringLiteral("1320.00.00.00"), QStringLiteral("RECEITAS DE VALORES MOBILIÁRIOS")},
    {QStringLiteral("1325.00.00.00"), QStringLiteral("REMUNERAÇÃO DE DEPÓSITOS BANCÁRIOS")},
    {QStringLiteral("1325.01.00.00"), QStringLiteral("REMUNERAÇÃO DE DEPÓSITOS E APLICAÇÕES FINANCEIRAS")},
    {QStringLiteral("1700.00.00.00"), QStringLiteral("TRANSFERÊNCIAS CORRENTES")},
    {QStringLiteral("1720.00.00.00"), QStringLiteral("TRANSFERÊNCIAS INTERGOVERNAMENTAIS")},
    {QStringLiteral("1721.00.00.00"), QStringLiteral("TRANSFERÊNCIAS DA UNIÃO")},
    {QStringLiteral("1721.01.00.00"), QStringLiteral("PARTICIPAÇÃO NA RECEITA DA UNIÃO")},
    {QStringLiteral("1721.01.02.00"), QStringLiteral("COTA-PARTE DO FUNDO DE PARTICIPAÇÃO DOS MUNICÍPIOS")},
    {QStringLiteral("1721.01.05.00"), QStringLiteral("COTA-PARTE DO IMPOSTO TERRITORIAL RURAL")},
    {QStringLiteral("1721.33.00.00"), QStringLiteral("TRANSFERÊNCIAS DE RECURSOS DO SUS - FUNDO A FUNDO")},
    {QStringLiteral("1721.34.00.00"), QStringLiteral("TRANSFERÊNCIAS DO FUNDO NACIONAL DE ASSISTÊNCIA SOCIAL")},
    {QStringLiteral("1721.35.00.00"), QStringLiteral("TRANSFERÊNCIAS DO FNDE")},
    {QStringLiteral("1721.35.01.00"), QStringLiteral("TRANSFERÊNCIAS DO SALÁRIO-EDUCAÇÃO")},
    {QStringLiteral("1721.35.04.00"), QStringLiteral("TRANSFERÊNCIAS DO PROGRAMA DE ALIMENTAÇÃO ESCOLAR")},
    {QStringLiteral("1722.00.00.00"), QStringLiteral("TRANSFERÊNCIAS DOS ESTADOS")},
    {QStringLiteral("1722.01.00.00"), QStringLiteral("PARTICIPAÇÃO NA RECEITA DOS ESTADOS")},
    {QStringLiteral("1722.01.01.00"), QStringLiteral("COTA-PARTE DO ICMS")},
    {QStringLiteral("1722.01.02.00"), QStringLiteral("COTA-PARTE DO IPVA")},
    {QStringLiteral("1724.00.00.00"), QStringLiteral("TRANSFERÊNCIAS MULTIGOVERNAMENTAIS")},
    {QStringLiteral("1724.01.00.00"), QStringLiteral("TRANSFERÊNCIAS DO FUNDEB")},
    {QStringLiteral("1900.00.00.00"), QStringLiteral("OUTRAS RECEITAS CORRENTES")},
    {QStringLiteral("1930.00.00.00"), QStringLiteral("RECEITA DA DÍVIDA ATIVA")},
    {QStringLiteral("1931.00.00.00"), QStringLiteral("RECEITA DA DÍVIDA ATIVA TRIBUTÁRIA")},
    {QStringLiteral("1931.11.00.00"), QStringLiteral("RECEITA DA DÍVIDA ATIVA DO IPTU")},
    {QStringLiteral("2000.00.00.00"), QStringLiteral("RECEITAS DE CAPITAL")},
    {QStringLiteral("2400.00.00.00"), QStringLiteral("TRANSFERÊNCIAS DE CAPITAL")},
    {QStringLiteral("2470.00.00.00"), QStringLiteral("TRANSFERÊNCIAS DE CONVÊNIOS")},
    {QStringLiteral("2471.00.00.00"), QStringLiteral("TRANSFERÊNCIAS DE CONVÊNIOS DA UNIÃO")},
    {QStringLiteral("2471.99.00.00"), QStringLiteral("OUTROS CONVÊNIOS DA UNIÃO")},
    {QStringLiteral("7000.00.00.00"), QStringLiteral("RECEITAS CORRENTES INTRA-ORÇAMENTÁRIAS")},
    {QStringLiteral("7200.00.00.00"), QStringLiteral("RECEITA DE CONTRIBUIÇÕES INTRA-ORÇAMENTÁRIAS")},
    {QStringLiteral("7210.00.00.00"), QStringLiteral("CONTRIBUIÇÕES SOCIAIS INTRA-ORÇAMENTÁRIAS")},
    {QStringLiteral("7210.29.00.00"), QStringLiteral("CONTRIBUIÇÕES PATRONAIS PARA O RPPS")},
    {QStringLiteral("7210.29.01.00"), QStringLiteral("CONTRIBUIÇÃO PATRONAL - SERVIDOR ATIVO CIVIL")},
    {QStringLiteral("9000.00.00.00"), QStringLiteral("DEDUÇÕES DA RECEITA")},
    {QStringLiteral("9700.00.00.00"), QStringLiteral("DEDUÇÕES DA RECEITA CORRENTE")},
    {QStringLiteral("9720.00.00.00"), QStringLiteral("DEDUÇÕES DE TRANSFERÊNCIAS INTERGOVERNAMENTAIS")},
    {QStringLiteral("9721.00.00.00"), QStringLiteral("DEDUÇÕES DE TRANSFERÊNCIAS DA UNIÃO")},
    {QStringLiteral("9721.01.00.00"), QStringLiteral("DEDUÇÕES DA PARTICIPAÇÃO NA RECEITA DA UNIÃO")},
    {QStringLiteral("9721.01.02.00"), QStringLiteral("DEDUÇÃO DO FPM PARA FORMAÇÃO DO FUNDEB")},
    {QStringLiteral("9722.00.00.00"), QStringLiteral("DEDUÇÕES DE TRANSFERÊNCIAS DOS ESTADOS")},
    {QStringLiteral("9722.01.00.00"), QStringLiteral("DEDUÇÕES DA PARTICIPAÇÃO NA RECEITA DOS ESTADOS")},
    {QStringLiteral("9722.01.01.00"), QStringLiteral("DEDUÇÃO DO ICMS PARA FORMAÇÃO DO FUNDEB")},
    {QStringLiteral("9722.01.02.00"), QStringLiteral("DEDUÇÃO DO IPVA PARA FORMAÇÃO DO FUNDEB")},
};

// How a line's money comes in.
enum class Rhythm {
    // The numeric rows that come next use each rhythm together with the row's `day`, `weights` and
    // `perMonth` values.
    Counter,     // many receipts at the tax office on any working day
    ThreeTimes,  // on the 10th, 20th and 30th (the federal participation fund)
    Weekly,      // once a week, on `day` (1 Monday ... 5 Friday)
    Monthly,     // once a month, on `day`
    Withheld,    // only withheld from payments
    Deduction,   // only withheld from the transfers it deducts from
    Paid,        // paid by another entity of the municipality
};

using Weights = std::array<int, 12>;
// Weights are relative: a month receives its weight divided by the sum of the twelve, and a zero
// month receives no receipt. With kFlat each month takes 1/12.
constexpr Weights kFlat = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
// The weights sum to 100, so February takes 30% of the year's collection and January 2%.
constexpr Weights kPropertyTax = {2, 30, 25, 12, 6, 5, 4, 4, 3, 3, 3, 3};
constexpr Weights kVehicleTax = {30, 20, 15, 8, 4, 4, 4, 3, 3, 3, 3, 3};
constexpr Weights kLicences = {25, 20, 15, 5, 5, 5, 5, 5, 5, 5, 5, 5};
constexpr Weights kParticipationFund = {9, 8, 8, 8, 9, 8, 7, 7, 8, 9, 8, 11};
// All the collection falls from September to December, 40% of it in September.
constexpr Weights kRuralTax = {0, 0, 0, 0, 0, 0, 0, 0, 40, 30, 20, 10};
// January and December get nothing, and each of the other ten months takes a tenth.
constexpr Weights kSchoolMeals = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
// The agreement's money arrives in two equal halves, in July and October.
constexpr Weights kAgreement = {0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0};

// One row of the line table. A line's position in `kLines` decides its ficha.
struct LineRow {
    int entity;
    const char* codre;
    // An empty string, not null, marks a line without an account, which is tested through its
    // first character.
    const char* account; // conta receiving it; empty when none
    double forecast;     // reais at scale 1
    Rhythm rhythm;
    int day;             // Weekly and Monthly
    Weights weights;
    int perMonth;        // Counter: receipts in an average month at scale 1
    const char* group;
    const char* code;
    const char* deduction; // deduction line of a transfer, 20% of it
};

// The 26 rows take fichas 1 to 26 in order. The deduction rows carry 20% of their transfers with
// the sign reversed, for example 11,800,000 × 0.2 = 2,360,000 against FPM. Entity 3's two Paid
// lines start at zero until `setDemoContributionForecasts` fills them.
const LineRow kLines[] = {
    {1, "1112.02.00.00", "1005", 950000, Rhythm::Counter, 0, kPropertyTax, 25, "001", "001", nullptr},
    {1, "1112.04.31.00", "", 420000, Rhythm::Withheld, 0, kFlat, 0, "001", "001", nullptr},
    {1, "1112.04.34.00", "", 95000, Rhythm::Withheld, 0, kFlat, 0, "001", "001", nullptr},
    {1, "1112.08.00.00", "1005", 260000, Rhythm::Counter, 0, kFlat, 4, "001", "001", nullptr},
    {1, "1113.05.00.00", "1005", 1150000, Rhythm::Counter, 0, kFlat, 18, "001", "001", nullptr},
    {1, "1121.17.00.00", "1005", 180000, Rhythm::Counter, 0, kLicences, 10, "001", "001", nullptr},
    {1, "1122.90.00.00", "1001", 85000, Rhythm::Counter, 0, kFlat, 12, "001", "001", nullptr},
    {1, "1230.00.00.00", "1005", 620000, Rhythm::Monthly, 12, kFlat, 0, "001", "001", nullptr},
    {1, "1325.01.00.00", "1013", 140000, Rhythm::Monthly, 31, kFlat, 0, "001", "001", nullptr},
    {1, "1721.01.02.00", "1003", 11800000, Rhythm::ThreeTimes, 0, kParticipationFund, 0, "001", "001", "9721.01.02.00"},
    {1, "1721.01.05.00", "1003", 60000, Rhythm::Monthly, 25, kRuralTax, 0, "001", "001", nullptr},
    {1, "1721.33.00.00", "1009", 2300000, Rhythm::Monthly, 8, kFlat, 0, "003", "002", nullptr},
    {1, "1721.34.00.00", "1011", 380000, Rhythm::Monthly, 18, kFlat, 0, "004", "001", nullptr},
    {1, "1721.35.01.00", "1010", 520000, Rhythm::Monthly, 20, kFlat, 0, "002", "004", nullptr},
    {1, "1721.35.04.00", "1010", 310000, Rhythm::Monthly, 10, kSchoolMeals, 0, "002", "004", nullptr},
    {1, "1722.01.01.00", "1004", 7900000, Rhythm::Weekly, 2, kFlat, 0, "001", "001", "9722.01.01.00"},
    {1, "1722.01.02.00", "1004", 720000, Rhythm::Weekly, 2, kVehicleTax, 0, "001", "001", "9722.01.02.00"},
    {1, "1724.01.00.00", "1006", 6100000, Rhythm::Weekly, 4, kFlat, 0, "002", "002", nullptr},
    {1, "1931.11.00.00", "1005", 210000, Rhythm::Counter, 0, kFlat, 6, "001", "001", nullptr},
    {1, "2471.99.00.00", "1012", 650000, Rhythm::Monthly, 16, kAgreement, 0, "005", "001", nullptr},
    {1, "9721.01.02.00", "", -2360000, Rhythm::Deduction, 0, kFlat, 0, "002", "002", nullptr},
    {1, "9722.01.01.00", "", -1580000, Rhythm::Deduction, 0, kFlat, 0, "002", "002", nullptr},
    {1, "9722.01.02.00", "", -144000, Rhythm::Deduction, 0, kFlat, 0, "002", "002", nullptr},
    {3, "1210.29.07.00", "3001", 0, Rhythm::Paid, 0, kFlat, 0, "006", "001", nullptr},
    {3, "1325.01.00.00", "3002", 380000, Rhythm::Monthly, 31, kFlat, 0, "006", "001", nullptr},
    {3, "7210.29.01.00", "3001", 0, Rhythm::Paid, 0, kFlat, 0, "006", "001", nullptr},
};

// An extra-budget revenue account, its receiving bank account and its court code.
struct ExtraRow {
    int entity;
    const char* balco;
    const char* account;
    const char* courtCode;
};

// Account 323101 appears for both entity 1 and entity 2, so both lines share one code and the code
// table gets it once.
const ExtraRow kExtraLines[] = {
    {1, "323101", "1002", "10000069"}, {1, "323104", "1002", "10000055"}, {1, "323105", "1002", "10000074"},
    {1, "323201", "1005", "10000056"}, {2, "323101", "2002", "10000068"}, {2, "323702", "2002", "10000075"},
};

// A linear search of `kCodes` that returns an empty string for an unknown code.
QString codeName(const QString& codre)
{
    for (const DemoRevenueCode& c : kCodes) {
        if (c.codre == codre)
            return c.name;
    }
    return QString();
}

// The classification code of an extra-budget revenue account: its six digits
// spread over the code's levels behind a zero category.
QString extraCode(const QString& balco)
{
    // For example, "323101" becomes "0323.10.10.00". The leading zero keeps these codes apart from
    // every budget code in `kCodes`, none of which starts with 0.
    return u'0' + balco.left(3) + u'.' + balco.mid(3, 2) + u'.' + balco.mid(5, 1) + QStringLiteral("0.00");
}

QString budgetCourtCode(const QString& codre)
{
    // The court code is the first eight characters that `SoNumeros` returns for the classification
    // code.
    return SoNumeros(codre).left(8);
}

QString receiptHistory(const DemoRevenueLine& line)
{
    // Extra-budget lines are named by their account title and budget lines by their classification
    // name.
    return QStringLiteral("REC. ") + (line.extra ? demoAccountTitle(line.balco) : codeName(line.codre));
}

} // namespace

const QList<DemoRevenueCode>& demoRevenueCodes()
{
    return kCodes;
}

// All classification codes are written before any line is built. Fichas then continue from the
// budget lines into the extra lines, so the extra lines take 27 onward.
void buildDemoRevenueLines(DemoContext& ctx)
{
    for (const DemoRevenueCode& c : kCodes)
        ctx.tables.rectab.add(c.codre, c.name);
    int ficha = 0;
    for (const LineRow& row : kLines) {
        DemoRevenueLine line;
        line.ficha = ++ficha;
        line.entity = row.entity;
        line.codre = QString::fromLatin1(row.codre);
        line.balco = demoRevenueAccount(line.codre);
        line.link = {QString::fromLatin1(row.group), QString::fromLatin1(row.code)};
        line.forecast = ctx.scaled(row.forecast);
        line.courtCode = budgetCourtCode(line.codre);
        // A line with no receiving account keeps index -1.
        line.account = *row.account ? ctx.accountIndex(QString::fromLatin1(row.account)) : -1;
        ctx.revenueLines.append(line);
    }
    for (const ExtraRow& row : kExtraLines) {
        DemoRevenueLine line;
        line.ficha = ++ficha;
        line.entity = row.entity;
        line.extra = true;
        line.balco = QString::fromLatin1(row.balco);
        line.codre = extraCode(line.balco);
        line.link = {QStringLiteral("001"), QStringLiteral("001")};
        line.courtCode = QString::fromLatin1(row.courtCode);
        line.account = ctx.accountIndex(QString::fromLatin1(row.account));
        // Only lines already built are compared, so the second 323101 line, the one for entity 2,
        // finds the first and adds no second code-table row.
        const bool newCode = std::none_of(ctx.revenueLines.begin(), ctx.revenueLines.end(),
                                          [&line](const DemoRevenueLine& l) { return l.codre == line.codre; });
        if (newCode)
            ctx.tables.rectab.add(line.codre, demoAccountTitle(line.balco));
        ctx.revenueLines.append(line);
    }
}

// Sets the forecasts of entity 3's two Paid lines. The lines are found by code, so this must run
// after `buildDemoRevenueLines`.
void setDemoContributionForecasts(DemoContext& ctx, Cents servers, Cents employer)
{
    ctx.revenueLines[ctx.revenueLine(3, QStringLiteral("1210.29.07.00"))].forecast = servers;
    ctx.revenueLines[ctx.revenueLine(3, QStringLiteral("7210.29.01.00"))].forecast = employer;
}

void writeDemoRevenueLines(DemoContext& ctx)
{
    // One RECDIS row is written per line, with "S" or "N" for extra-budget and the forecast as
    // exact decimal text.
    for (const DemoRevenueLine& line : ctx.revenueLines) {
        ctx.tables.recdis.add(line.ficha, line.entity, line.extra ? QStringLiteral("S") : QStringLiteral("N"), line.codre,
                              line.balco, line.link.group, line.link.code, money(line.forecast), line.courtCode,
                              QStringLiteral("S"));
    }
}

QList<DemoReceipt> planDemoReceipts(DemoContext& ctx)
{
    QList<DemoReceipt> receipts;
    const DemoCalendar& cal = ctx.calendar;
    for (const LineRow& row : kLines) {
        // Withheld, Deduction and Paid lines get no receipts of their own here, and extra-budget
        // lines get none either, because only `kLines` is walked.
        if (row.rhythm == Rhythm::Withheld || row.rhythm == Rhythm::Deduction || row.rhythm == Rhythm::Paid)
            continue;
        const int index = ctx.revenueLine(row.entity, QString::fromLatin1(row.codre));
        const DemoRevenueLine& line = ctx.revenueLines.at(index);
        // A transfer with a deduction line carries that line's index, and any other line carries
        // -1.
        const int deduction = row.deduction ? ctx.revenueLine(row.entity, QString::fromLatin1(row.deduction)) : -1;
        // What the line collects in the year: its forecast, missed or exceeded a little;
        // the tax office's own collection of the service tax leaves room for what is withheld.
        double realised = ctx.random.between(0.93, 1.07);
        // A realised factor of 1.00 becomes 0.70 for the service tax, leaving 30% of its forecast
        // for what is withheld from payments.
        if (line.codre == u"1113.05.00.00")
            realised *= 0.7;
        const int weightSum = std::accumulate(row.weights.begin(), row.weights.end(), 0);
        for (int month = 1; month <= 12; ++month) {
            if (row.weights[month - 1] == 0)
                continue;
            // Truncated to whole centavos. A forecast of 1,000,000 centavos, realised 1.0, with
            // kPropertyTax, gives February 300,000.
            const Cents monthAmount = Cents(double(line.forecast) * realised * row.weights[month - 1] / weightSum);
            QList<QDate> days;
            switch (row.rhythm) {
            case Rhythm::Counter: {
                // Property tax with 25 receipts per month at scale 1 gets 25 × 12 × 30/100 + 0.5 =
                // 90.5, which truncates to 90 receipts in February and 6 in January. No month gets
                // fewer than one.
                const int count = qMax(1, int(row.perMonth * ctx.scale * 12.0 * row.weights[month - 1] / weightSum + 0.5));
                for (int i = 0; i < count; ++i)
                    days.append(cal.randomWorkingDay(ctx.random, month));
                break;
            }
            case Rhythm::ThreeTimes:
                // Each of the 10th, 20th and 30th is moved back to a working day on or before it.
                for (const int day : {10, 20, 30})
                    days.append(cal.onOrBefore(cal.day(month, day)));
                break;
            case Rhythm::Weekly:
                // `dayOfWeek` counts 1 for Monday. A match near the month's end may move forward
                // into the next month, and the check below drops that date.
                for (QDate d = cal.day(month, 1); d.month() == month; d = d.addDays(1)) {
                    if (d.dayOfWeek() == row.day)
                        days.append(cal.onOrAfter(d));
                }
                break;
            default:
                // Monthly and any other rhythm reaching this branch collect once. A day of 28 or
                // more means the last working day, so day 31 also works in short months.
                days.append(row.day >= 28 ? cal.lastWorkingDay(month) : cal.onOrAfter(cal.day(month, row.day)));
                break;
            }
            Cents left = monthAmount;
            for (qsizetype i = 0; i < days.size(); ++i) {
                const bool last = i + 1 == days.size();
                // Each receipt except the last takes the even share times a random factor from 0.6
                // to 1.4. The last takes whatever remains, and no receipt goes below 100 centavos.
                // For 100,000 over 4 days the even share is 25,000, and draws of 30,000, 20,000
                // and 25,000 leave 25,000 for the last.
                const Cents even = monthAmount / days.size();
                Cents amount = last ? left : share(even, ctx.random.between(0.6, 1.4));
                amount = qMax<Cents>(amount, 100);
                left -= amount;
                // A date outside the year or the month is skipped only after its amount has been
                // taken from `left` and its random draw made. That share is not collected, and
                // later draws stay the same.
                if (!cal.inYear(days.at(i)) || days.at(i).month() != month)
                    continue;
                // For a transfer with a deduction, 20% of the receipt is deducted, so 100,000
                // gives 20,000.
                DemoReceipt receipt{days.at(i), index, amount, deduction, deduction >= 0 ? share(amount, 0.2) : 0,
                                    receiptHistory(line)};
                receipts.append(receipt);
            }
        }
    }
    return receipts;
}

void postDemoReceipts(DemoContext& ctx, QList<DemoReceipt> receipts)
{
    // A stable sort keeps receipts of the same date in planned order, so the order numbers come
    // out the same on every run.
    std::stable_sort(receipts.begin(), receipts.end(),
                     [](const DemoReceipt& a, const DemoReceipt& b) { return a.date < b.date; });
    int order = 0;
    for (const DemoReceipt& r : receipts) {
        const DemoRevenueLine& line = ctx.revenueLines.at(r.line);
        const DemoBankAccount& account = ctx.accounts.at(line.account);
        // The gross amount is written to the line, and the deduction goes to its own line as a
        // negative amount on the same date.
        ctx.tables.receit.add(line.ficha, r.date, money(r.amount), QVariant(), QVariant());
        if (r.deductionLine >= 0)
            ctx.tables.receit.add(ctx.revenueLines.at(r.deductionLine).ficha, r.date, money(-r.deduction), QVariant(),
                                  QVariant());
        // Only the net amount reaches the bank account. 100,000 with a deduction of 20,000
        // deposits 80,000.
        ctx.treasury().deposit(line.account, r.date, r.amount - r.deduction, r.history, ++order);
        // Extra-budget receipts are posted at once as separate entries. Their text carries the
        // receipt's order number, and the debit goes on the receiving account's balco.
        if (line.extra) {
            ctx.journal.post(line.entity, r.date, DemoJournal::ExtraRevenue,
                             QStringLiteral("RECEITA EXTRAORÇAMENTÁRIA Nº %1 - %2").arg(order).arg(r.history),
                             {debitLine(account.balco, r.amount), creditLine(line.balco, r.amount)}, line.link);
            continue;
        }
        // The money raises the financial balance; the revenue is realised
        // against the revenue collected, less what the transfer's deduction takes.
        const Cents deposited = r.amount - r.deduction;
        // For 100,000 with a deduction of 20,000, the bank account is debited 80,000 against the
        // financial balance. The revenue is credited 100,000 against the revenue collected, and
        // the deduction account is debited 20,000 against the revenue collected.
        QList<DemoJournalLine> lines{debitLine(account.balco, deposited),
                                     creditLine(DemoAccounts::kFinancialBalance, deposited)};
        lines += budgetRevenueLines(line.balco, r.amount);
        if (r.deductionLine >= 0)
            lines += budgetRevenueLines(ctx.revenueLines.at(r.deductionLine).balco, -r.deduction);
        // The lines are only gathered here, netted into the entity's entry for that day.
        ctx.journal.addDailyReceipt(line.entity, r.date, lines);
    }
    // The day entries are posted after every receipt, so in the journal's sequence they all follow
    // the extra-budget entries posted inside the loop.
    ctx.journal.postDailyReceipts();
}

} // namespace kvbzu
