/*
 * Generates the stores data: forty materials, the destinations that receive them with numbered
 * cost centres, and a year of requisitions that move quantities in and out. A local balance per
 * material follows every receipt and issue, so issues are drawn only from what earlier receipts
 * put on the shelf. The opening receipt comes first, then each month's events are sorted by date
 * and replayed in that order, which keeps every balance at zero or above.
 */
#include "demo/DemoStock.h"

#include "demo/DemoContext.h"
#include "demo/DemoDocuments.h"
#include "demo/DemoMilestones.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kvbzu {

namespace {

// Price is per unit in reais; it turns into cents only when a receipt's value is computed.
struct Material {
    const char* name;
    const char* unit;
    double price; // reais
};

// Position in this table is the material's identity: index i is registered under code i+1 padded
// to five digits, so index 0 becomes 00001 and index 39 becomes 00040. Reordering rows changes
// every code.
const Material kMaterials[] = {
    {"PAPEL SULFITE A4 75G", "RESMA", 21.90},        {"CANETA ESFEROGRÁFICA AZUL", "CX", 38.50},
    {"LÁPIS PRETO Nº 2", "CX", 14.20},                {"GRAMPEADOR DE MESA", "UN", 32.00},
    {"PASTA SUSPENSA", "UN", 2.80},                   {"TONER PARA IMPRESSORA LASER", "UN", 189.00},
    {"DETERGENTE LÍQUIDO 500ML", "UN", 2.35},         {"ÁGUA SANITÁRIA 1L", "UN", 3.10},
    {"SABÃO EM PÓ 1KG", "UN", 8.90},                  {"PAPEL HIGIÊNICO FARDO", "PCT", 54.00},
    {"SACO PARA LIXO 100L", "PCT", 19.50},            {"VASSOURA DE PELO", "UN", 12.40},
    {"ARROZ TIPO 1 5KG", "PCT", 14.90},               {"FEIJÃO CARIOCA 1KG", "KG", 5.80},
    {"ÓLEO DE SOJA 900ML", "UN", 4.20},               {"AÇÚCAR CRISTAL 5KG", "PCT", 11.30},
    {"LEITE EM PÓ INTEGRAL 400G", "UN", 9.70},        {"MACARRÃO ESPAGUETE 500G", "PCT", 2.60},
    {"CARNE BOVINA MOÍDA", "KG", 14.50},              {"FRANGO CONGELADO", "KG", 7.90},
    {"LUVA DE PROCEDIMENTO", "CX", 18.90},            {"SERINGA DESCARTÁVEL 5ML", "CX", 42.00},
    {"GAZE HIDRÓFILA", "PCT", 6.40},                  {"ÁLCOOL 70% 1L", "UN", 7.20},
    {"DIPIRONA 500MG", "CX", 16.80},                  {"PARACETAMOL 500MG", "CX", 12.60},
    {"ÓLEO DIESEL", "LT", 2.19},                      {"GASOLINA COMUM", "LT", 2.79},
    {"ÓLEO LUBRIFICANTE", "LT", 14.00},               {"PNEU 275/80 R22,5", "UN", 1290.00},
    {"FILTRO DE ÓLEO", "UN", 36.00},                  {"CIMENTO 50KG", "SC", 22.50},
    {"AREIA LAVADA", "M3", 65.00},                    {"BRITA Nº 1", "M3", 72.00},
    {"TIJOLO CERÂMICO", "MIL", 380.00},               {"TUBO PVC 100MM", "UN", 48.00},
    {"LÂMPADA DE VAPOR DE SÓDIO 250W", "UN", 29.90},  {"REATOR PARA LÂMPADA 250W", "UN", 64.00},
    {"CADERNO ESCOLAR 96 FOLHAS", "UN", 4.10},        {"GIZ DE CERA", "CX", 3.20},
};

// Each centre listed under a destination receives the next sequential centre number, in table
// order.
struct Destination {
    const char* code;
    const char* name;
    int entity;
    QStringList centres;
};

// The first centre listed, the central store's own, becomes centre 1 and only ever receives;
// thirteen centres are numbered in all.
const QList<Destination> kDestinations = {
    {"000000001", "ALMOXARIFADO CENTRAL", 1, {QStringLiteral("ALMOXARIFADO CENTRAL - ESTOQUE")}},
    {"000000002", "SECRETARIA MUNICIPAL DE ADMINISTRAÇÃO", 1, {QStringLiteral("ADMINISTRAÇÃO - EXPEDIENTE")}},
    {"000000003", "ESCOLA MUNICIPAL PROFESSORA ANTÔNIA DIAS", 1,
     {QStringLiteral("ESCOLA ANTÔNIA DIAS - MERENDA"), QStringLiteral("ESCOLA ANTÔNIA DIAS - MANUTENÇÃO")}},
    {"000000004", "ESCOLA MUNICIPAL DO CÓRREGO FUNDO", 1, {QStringLiteral("ESCOLA CÓRREGO FUNDO - MERENDA")}},
    {"000000005", "CENTRO MUNICIPAL DE EDUCAÇÃO INFANTIL", 1, {QStringLiteral("CRECHE MUNICIPAL - MANUTENÇÃO")}},
    {"000000006", "UNIDADE BÁSICA DE SAÚDE CENTRAL", 1,
     {QStringLiteral("UBS CENTRAL - ATENDIMENTO"), QStringLiteral("UBS CENTRAL - LIMPEZA")}},
    {"000000007", "UNIDADE BÁSICA DE SAÚDE DO DISTRITO", 1, {QStringLiteral("UBS DO DISTRITO - ATENDIMENTO")}},
    {"000000008", "GARAGEM MUNICIPAL", 1,
     {QStringLiteral("GARAGEM - FROTA LEVE"), QStringLiteral("GARAGEM - MÁQUINAS PESADAS")}},
    {"000000009", "SERVIÇOS URBANOS E ILUMINAÇÃO PÚBLICA", 1, {QStringLiteral("SERVIÇOS URBANOS - MANUTENÇÃO")}},
    {"000000010", "CÂMARA MUNICIPAL", 2, {QStringLiteral("CÂMARA - EXPEDIENTE")}},
};

// Rounds to four decimal places before wrapping: 12.345678 becomes 123456.78, rounds to 123457 and
// returns 12.3457.
QVariant quantity(double value)
{
    return QVariant(qRound64(value * 10000.0) / 10000.0);
}

} // namespace

void writeDemoStock(DemoContext& ctx)
{
    DemoRandom& r = ctx.random;
    const DemoCalendar& cal = ctx.calendar;
    const int materialCount = int(std::size(kMaterials));
    for (int i = 0; i < materialCount; ++i)
        ctx.tables.cadest.add(QStringLiteral("%1").arg(i + 1, 5, 10, QChar(u'0')), QString::fromUtf8(kMaterials[i].name),
                              QString::fromLatin1(kMaterials[i].unit));
    // Pre-incremented below, so the first centre gets number 1.
    int centre = 0;
    QList<int> consumers;
    for (const Destination& d : kDestinations) {
        ctx.tables.destino.add(QString::fromLatin1(d.code), QString::fromUtf8(d.name), demoPersonName(r), d.entity);
        for (const QString& name : d.centres) {
            ctx.tables.centrocusto.add(++centre, name, QString::fromLatin1(d.code));
            // Centre 1 is left out, so material handed out is charged to the sectors and never
            // back to the central store; consumers holds 2 to 13.
            if (centre > 1)
                consumers.append(centre);
        }
    }

    // Running balance per material index, raised by receipts and lowered by issues.
    QList<double> stock(materialCount, 0);
    int requisition = 0;
    // Must format codes exactly as the registration loop above, or item lines would point at
    // materials that were never registered.
    const auto material = [](int i) { return QStringLiteral("%1").arg(i + 1, 5, 10, QChar(u'0')); };
    // Records an incoming requisition delivered 0 to 2 working days after its date, with one line
    // per material: the drawn quantity goes in, nothing goes out, and it is charged to centre 1.
    // The value passes the unit price in cents and the quantity times a factor between 0.95 and
    // 1.08 to share; 30 units with a factor of 1.02 pass 30.6.
    const auto receive = [&](const QDate& date, const QList<int>& items, int lo, int hi) {
        ctx.tables.requi.add(++requisition, date, cal.addWorkingDays(date, r.between(0, 2)), QStringLiteral("S"),
                             QStringLiteral("N"));
        for (const int i : items) {
            const double amount = r.between(lo, hi);
            stock[i] += amount;
            ctx.tables.icadreq.add(requisition, material(i), 1, quantity(amount), quantity(0),
                                   money(share(Cents(kMaterials[i].price * 100), amount * r.between(0.95, 1.08))));
        }
    };
    // Indices 0 to 39, so the opening receipt brings forward stock of every material, 30 to 400
    // units each.
    QList<int> all(materialCount);
    std::iota(all.begin(), all.end(), 0);
    receive(DemoMilestones::opening(cal), all, 30, 400);

    for (int month = 1; month <= 12; ++month) {
        struct Event {
            QDate date;
            bool entry;
        };
        QList<Event> events;
        // Receipts are appended before issues, so after the stable sort a receipt stays ahead of
        // any issue on the same day and its quantity is already on the shelf.
        for (int i = 0; i < 3 * ctx.scale; ++i)
            events.append({cal.randomWorkingDay(r, month), true});
        for (int i = 0; i < 10 * ctx.scale; ++i)
            events.append({cal.randomWorkingDay(r, month), false});
        std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.date < b.date; });
        for (const Event& e : events) {
            QList<int> items;
            // Draws may repeat an index and repeats are dropped, so an event can end up with fewer
            // materials than count.
            const int count = e.entry ? r.between(3, 6) : r.between(1, 4);
            for (int k = 0; k < count; ++k) {
                const int i = r.between(0, materialCount - 1);
                if (!items.contains(i))
                    items.append(i);
            }
            if (e.entry) {
                receive(e.date, items, 20, 200);
                continue;
            }
            // Only materials with at least one unit left can be issued.
            QList<int> available;
            for (const int i : items) {
                if (stock[i] >= 1)
                    available.append(i);
            }
            // When nothing is available no requisition is written and no number is used, so
            // requisition numbers stay consecutive.
            if (available.isEmpty())
                continue;
            ctx.tables.requi.add(++requisition, e.date, cal.addWorkingDays(e.date, r.between(0, 3)), QStringLiteral("N"),
                                 QStringLiteral("S"));
            for (const int i : available) {
                // Takes 5% to 30% of the balance, rounded down but at least 1; since the balance
                // is at least 1, the amount never exceeds it. A balance of 47 at 20% gives 9,
                // leaving 38; a balance of 2 at 10% gives 0, raised to 1.
                const double amount = qMax(1.0, std::floor(stock[i] * r.between(0.05, 0.3)));
                stock[i] -= amount;
                // Issue lines carry the quantity out, nothing in, no value, and a randomly chosen
                // consuming centre.
                ctx.tables.icadreq.add(requisition, material(i), r.pick(consumers), quantity(0), quantity(amount),
                                       money(0));
            }
        }
    }
}

} // namespace kvbzu
