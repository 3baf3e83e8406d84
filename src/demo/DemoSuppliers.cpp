/*
 * Registers the municipality's creditors in a fixed order at construction, writing each as a
 * DESFOR row and keeping it in ctx.suppliers, whose positions are the indices that pick and
 * institution return. Institutions come first, each with a role string so institution() can find
 * it, then three faulty registrations, the generated firms and people, and last two more faulty
 * documents. The faulty ones go into both faulty_ and pending_: pick hands each out once from
 * pending_ for goods committed in January of the context's year, and faulty_ keeps them out of
 * every random draw.
 */
#include "demo/DemoSuppliers.h"

#include "demo/DemoContext.h"
#include "demo/DemoDocuments.h"
#include "util/Error.h"

namespace kvbzu {

namespace {

using Kind = DemoSupplier::Kind;

// Middle words of generated firm names; a name is trade, one of these and a suffix, e.g. "DROGARIA
// AURORA LTDA - ME".
const QStringList kNames = {
    QStringLiteral("SANTA CLARA"), QStringLiteral("BOA VISTA"), QStringLiteral("SÃO JORGE"),
    QStringLiteral("RIO VERDE"), QStringLiteral("PEDRA BRANCA"), QStringLiteral("TRÊS IRMÃOS"),
    QStringLiteral("NOVA ERA"), QStringLiteral("PROGRESSO"), QStringLiteral("ALIANÇA"),
    QStringLiteral("PLANALTO"), QStringLiteral("SERRA AZUL"), QStringLiteral("VALE DO SOL"),
    QStringLiteral("PRIMAVERA"), QStringLiteral("ESTRELA"), QStringLiteral("IPÊ AMARELO"),
    QStringLiteral("JATOBÁ"), QStringLiteral("GIRASSOL"), QStringLiteral("AURORA"),
    QStringLiteral("MONTE ALEGRE"), QStringLiteral("BOM JESUS"), QStringLiteral("SANTA LUZIA"),
    QStringLiteral("ITAPUÃ"), QStringLiteral("CAMPO BELO"), QStringLiteral("BELA VISTA"),
};

const QStringList kSuffixes = {QStringLiteral("LTDA"), QStringLiteral("LTDA - ME"), QStringLiteral("EIRELI"),
                               QStringLiteral("LTDA - EPP")};

// Per kind, how many firms to generate and the trades their names start with; the rows below give
// 46 firms in all (18 + 16 + 6 + 6).
struct KindRow {
    Kind kind;
    int count;
    QStringList trades;
};

const QList<KindRow> kKinds = {
    {Kind::Goods, 18,
     {QStringLiteral("COMERCIAL"), QStringLiteral("DISTRIBUIDORA"), QStringLiteral("SUPERMERCADO"),
      QStringLiteral("MATERIAIS DE CONSTRUÇÃO"), QStringLiteral("AUTO PEÇAS"), QStringLiteral("POSTO DE COMBUSTÍVEIS"),
      QStringLiteral("DROGARIA"), QStringLiteral("HORTIFRUTI")}},
    {Kind::Services, 16,
     {QStringLiteral("LOCADORA DE VEÍCULOS"), QStringLiteral("TRANSPORTES"), QStringLiteral("ASSESSORIA E CONSULTORIA"),
      QStringLiteral("LIMPEZA E CONSERVAÇÃO"), QStringLiteral("CLÍNICA MÉDICA"), QStringLiteral("LABORATÓRIO"),
      QStringLiteral("INFORMÁTICA E SISTEMAS"), QStringLiteral("GRÁFICA E EDITORA")}},
    {Kind::Works, 6, {QStringLiteral("CONSTRUTORA"), QStringLiteral("ENGENHARIA E CONSTRUÇÕES")}},
    {Kind::Equipment, 6, {QStringLiteral("MÓVEIS E EQUIPAMENTOS"), QStringLiteral("MÁQUINAS AGRÍCOLAS")}},
};

// Drawn by the city lambda for the creditors not placed in the municipality's own town.
const QStringList kNearbyTowns = {QStringLiteral("SÃO BENTO DA SERRA"), QStringLiteral("LAGOA DOURADA DO NORTE"),
                                  QStringLiteral("ITAQUARI DE MINAS"), QStringLiteral("SANTA RITA DO VALE")};

} // namespace

DemoSuppliers::DemoSuppliers(DemoContext& ctx) : ctx_(ctx)
{
    DemoRandom& r = ctx.random;
    // Each call draws anew: the municipality's town with chance 0.6, otherwise one of
    // kNearbyTowns.
    const auto city = [&] { return r.chance(0.6) ? ctx.town : r.pick(kNearbyTowns); };

    // The institutions paid every month.
    for (const DemoEntity& e : ctx.entities)
        add({0, QStringLiteral("SERVIDORES MUNICIPAIS - FOLHA DE PAGAMENTO"), e.cnpj, ctx.town, ctx.state,
             Kind::Institution, kPayroll + QString::number(e.code)});
    // Entity 3 is taken as the pension institute and entity 2 as the chamber; the benefits roll
    // and the institute itself share entity 3's CNPJ, as each payroll creditor shares its
    // entity's.
    const DemoEntity& institute = ctx.entity(3);
    add({0, QStringLiteral("APOSENTADOS E PENSIONISTAS - FOLHA DE BENEFÍCIOS"), institute.cnpj, ctx.town, ctx.state,
         Kind::Institution, kBenefits});
    add({0, institute.name, institute.cnpj, ctx.town, ctx.state, Kind::Institution, kPensionInstitute});
    add({0, ctx.entity(2).name, ctx.entity(2).cnpj, ctx.town, ctx.state, Kind::Institution, kChamber});
    add({0, QStringLiteral("REGIME GERAL DE PREVIDÊNCIA SOCIAL"), demoCnpj(r), QStringLiteral("BRASÍLIA"),
         QStringLiteral("DF"), Kind::Institution, kSocialSecurity});
    add({0, QStringLiteral("BANCO OFICIAL FEDERAL S.A."), demoCnpj(r), QStringLiteral("BRASÍLIA"), QStringLiteral("DF"),
         Kind::Institution, kBank});
    add({0, QStringLiteral("FAZENDA NACIONAL - PASEP"), demoCnpj(r), QStringLiteral("BRASÍLIA"), QStringLiteral("DF"),
         Kind::Institution, kFederalRevenue});
    add({0, QStringLiteral("COMPANHIA ENERGÉTICA REGIONAL S.A."), demoCnpj(r), QStringLiteral("BELO HORIZONTE"),
         ctx.state, Kind::Institution, kEnergy});
    add({0, QStringLiteral("SANEAMENTO DO VALE S.A."), demoCnpj(r), city(), ctx.state, Kind::Institution, kWater});
    add({0, QStringLiteral("TELEFÔNICA DO PLANALTO S.A."), demoCnpj(r), QStringLiteral("BELO HORIZONTE"), ctx.state,
         Kind::Institution, kTelephone});

    // The faulty registrations: a workshop without CNPJ and a stationer twice.
    add({0, QStringLiteral("OFICINA MECÂNICA BOA VIAGEM LTDA"), QString(), ctx.town, ctx.state, Kind::Goods, {}});
    // The supplier just added sits at size() - 1; that index goes to pending_, to be handed out,
    // and to faulty_, to be kept out of random draws.
    pending_.append(int(ctx.suppliers.size()) - 1);
    faulty_.append(pending_.last());
    // One CNPJ is drawn once and given to both stationer rows, so DESFOR holds two creditors with
    // the same document under consecutive codes.
    const QString stationer = demoCnpj(r);
    for (int i = 0; i < 2; ++i) {
        add({0, QStringLiteral("PAPELARIA CENTRAL LTDA"), stationer, ctx.town, ctx.state, Kind::Goods, {}});
        pending_.append(int(ctx.suppliers.size()) - 1);
        faulty_.append(pending_.last());
    }

    for (const KindRow& row : kKinds) {
        for (int i = 0; i < row.count; ++i) {
            // Whole names may repeat, since trade, name and suffix are drawn independently; only
            // the CNPJ is drawn per firm.
            const QString name = r.pick(row.trades) + u' ' + r.pick(kNames) + u' ' + r.pick(kSuffixes);
            add({0, name, demoCnpj(r), city(), ctx.state, row.kind, {}});
        }
    }
    // Fourteen self-employed people, identified by CPF instead of CNPJ.
    for (int i = 0; i < 14; ++i)
        add({0, demoPersonName(r), demoCpf(r), city(), ctx.state, Kind::Person, {}});

    // Two documents typed with a wrong check digit: a craftsman's CPF and a
    // timber merchant's CNPJ.
    QString wrongCnpj = stationer;
    // Replaces the stationer CNPJ's last digit with the next one modulo 10, so the document
    // differs from the stationer's only in its check digit: a final 4 becomes 5 and a final 9
    // becomes 0.
    wrongCnpj.back() = QChar(u'0' + (wrongCnpj.back().digitValue() + 1) % 10);
    for (const auto& [name, document] : {std::pair{QStringLiteral("JOAQUIM PEREIRA DA COSTA"), QStringLiteral("123.456.789-00")},
                                         std::pair{QStringLiteral("MADEIREIRA SÃO JOSÉ LTDA"), wrongCnpj}}) {
        add({0, name, document, ctx.town, ctx.state, Kind::Goods, {}});
        pending_.append(int(ctx.suppliers.size()) - 1);
        faulty_.append(pending_.last());
    }
}

// codif is the 1-based position, one past the index that pick and institution return; an empty
// document is bound as NULL so INSMF stays empty rather than holding an empty text.
void DemoSuppliers::add(DemoSupplier supplier)
{
    supplier.codif = int(ctx_.suppliers.size()) + 1;
    ctx_.tables.desfor.add(supplier.codif, supplier.name,
                           supplier.document.isEmpty() ? QVariant() : QVariant(supplier.document), supplier.city,
                           supplier.uf);
    ctx_.suppliers.append(supplier);
}

int DemoSuppliers::pick(Kind kind, const QDate& date)
{
    // Faulty registrations go out in the order they were added, one per call, only for goods dated
    // in January of the context's year; once pending_ is empty every call falls through to the
    // random draw.
    if (kind == Kind::Goods && !pending_.isEmpty() && date.year() == ctx_.year && date.month() == 1)
        return pending_.takeFirst();
    // Candidates are creditors of the kind with no role and not in faulty_, so institutions and
    // the faulty registrations are never drawn here.
    QList<int> matching;
    for (qsizetype i = 0; i < ctx_.suppliers.size(); ++i) {
        if (ctx_.suppliers.at(i).kind == kind && ctx_.suppliers.at(i).role.isEmpty() && !faulty_.contains(int(i)))
            matching.append(int(i));
    }
    return ctx_.random.pick(matching);
}

int DemoSuppliers::institution(const QString& role) const
{
    // Returns the first creditor whose role matches exactly; payroll roles carry the entity code,
    // e.g. FOLHA1 for entity 1, so the caller must build the same string. An unknown role raises
    // kvbzu::Error.
    for (qsizetype i = 0; i < ctx_.suppliers.size(); ++i) {
        if (ctx_.suppliers.at(i).role == role)
            return int(i);
    }
    throw Error(QStringLiteral("Credor %1 ausente na demonstração.").arg(role));
}

} // namespace kvbzu
