/*
 * Builds the fixed structure the rest of the demo rests on: the town, the three entities, the
 * client record with its officials and a drawn coat of arms, the powers, organs and budget units,
 * programmes and actions, the link groups and codes, and the banks and bank accounts. Most of it
 * comes from static tables written row by row. Units are both written and kept on the context,
 * while accounts are only kept on the context. Insertion dates come from milestones, the opening
 * date unless a row calls for another. The call order in buildDemoStructure matters: names need
 * the town, the client record reads entity 1, and the chart receives the entity codes.
 */
#include "demo/DemoStructure.h"

#include "demo/DemoChart.h"
#include "demo/DemoContext.h"
#include "demo/DemoDocuments.h"
#include "demo/DemoMilestones.h"

#include <QBuffer>
#include <QImage>

namespace kvbzu {

namespace {

// codlo begins with the two-digit poder and orgao of a row in kOrgans, such as 0204020 under
// 02/04; entity is a code from writeEntities: 1 for the town hall, 2 for the chamber, 3 for the
// institute.
struct UnitRow {
    const char* codlo;
    const char* name;
    int entity;
};

// Every unit is inserted on the opening date except 0210020, whose date is replaced in
// writeOrganisation.
const UnitRow kUnits[] = {
    {"0101010", "CÂMARA MUNICIPAL", 2},
    {"0201010", "GABINETE DO PREFEITO", 1},
    {"0201020", "PROCURADORIA GERAL DO MUNICÍPIO", 1},
    {"0202010", "SECRETARIA MUNICIPAL DE ADMINISTRAÇÃO", 1},
    {"0202020", "DEPARTAMENTO DE RECURSOS HUMANOS", 1},
    {"0203010", "SECRETARIA MUNICIPAL DE FINANÇAS", 1},
    {"0204010", "SECRETARIA MUNICIPAL DE EDUCAÇÃO", 1},
    {"0204020", "FUNDEB - REMUNERAÇÃO DO MAGISTÉRIO", 1},
    {"0204030", "FUNDEB - OUTRAS DESPESAS DO ENSINO", 1},
    {"0204040", "ALIMENTAÇÃO ESCOLAR", 1},
    {"0205010", "SECRETARIA MUNICIPAL DE SAÚDE", 1},
    {"0205020", "ATENÇÃO BÁSICA À SAÚDE", 1},
    {"0205030", "ASSISTÊNCIA AMBULATORIAL E HOSPITALAR", 1},
    {"0206010", "SECRETARIA MUNICIPAL DE ASSISTÊNCIA SOCIAL", 1},
    {"0206020", "FUNDO MUNICIPAL DE ASSISTÊNCIA SOCIAL", 1},
    {"0207010", "SECRETARIA MUNICIPAL DE OBRAS E SERVIÇOS URBANOS", 1},
    {"0207020", "DEPARTAMENTO DE ESTRADAS MUNICIPAIS", 1},
    {"0208010", "SECRETARIA MUNICIPAL DE AGRICULTURA", 1},
    {"0209010", "SECRETARIA MUNICIPAL DE CULTURA, ESPORTE E LAZER", 1},
    {"0210010", "SECRETARIA MUNICIPAL DE MEIO AMBIENTE", 1},
    {"0210020", "COORDENADORIA MUNICIPAL DE DEFESA CIVIL", 1},
    {"0211010", "ENCARGOS GERAIS DO MUNICÍPIO", 1},
    {"0212010", "INSTITUTO DE PREVIDÊNCIA MUNICIPAL", 3},
    {"9999990", "CONTAS EXTRAORÇAMENTÁRIAS", 1},
};

// poder must be one of the three codes written to tabpoder: 01, 02 or 99.
struct OrganRow {
    const char* poder;
    const char* orgao;
    const char* name;
};

const OrganRow kOrgans[] = {
    {"01", "01", "CÂMARA MUNICIPAL"},
    {"02", "01", "GABINETE DO PREFEITO"},
    {"02", "02", "SECRETARIA MUNICIPAL DE ADMINISTRAÇÃO"},
    {"02", "03", "SECRETARIA MUNICIPAL DE FINANÇAS"},
    {"02", "04", "SECRETARIA MUNICIPAL DE EDUCAÇÃO"},
    {"02", "05", "SECRETARIA MUNICIPAL DE SAÚDE"},
    {"02", "06", "SECRETARIA MUNICIPAL DE ASSISTÊNCIA SOCIAL"},
    {"02", "07", "SECRETARIA MUNICIPAL DE OBRAS E SERVIÇOS URBANOS"},
    {"02", "08", "SECRETARIA MUNICIPAL DE AGRICULTURA"},
    {"02", "09", "SECRETARIA MUNICIPAL DE CULTURA, ESPORTE E LAZER"},
    {"02", "10", "SECRETARIA MUNICIPAL DE MEIO AMBIENTE"},
    {"02", "11", "ENCARGOS GERAIS DO MUNICÍPIO"},
    {"02", "12", "INSTITUTO DE PREVIDÊNCIA MUNICIPAL"},
    {"99", "99", "CONTAS EXTRAORÇAMENTÁRIAS"},
};

// Only programmes with objectives get a ppatabprogramas row; here 0013 and 9999 get none.
struct ProgrammeRow {
    const char* code;
    const char* name;
    const char* objectives; // null: none entered
    int month;              // month it was inserted
};

// 0015 is the only programme inserted after the opening, on the housing law milestone.
const ProgrammeRow kProgrammes[] = {
    {"0001", "PROCESSO LEGISLATIVO",
     "Garantir o funcionamento do Poder Legislativo, a elaboração das leis e a fiscalização dos atos do Executivo.", 1},
    {"0002", "GESTÃO ADMINISTRATIVA",
     "Manter os serviços administrativos do Executivo com eficiência, transparência e controle dos gastos.", 1},
    {"0003", "GESTÃO FINANCEIRA E TRIBUTÁRIA",
     "Ampliar a arrecadação própria e manter o equilíbrio das contas públicas municipais.", 1},
    {"0004", "ENSINO FUNDAMENTAL DE QUALIDADE",
     "Assegurar o acesso e a permanência dos alunos no ensino fundamental, com valorização do magistério.", 1},
    {"0005", "EDUCAÇÃO INFANTIL",
     "Atender as crianças de zero a cinco anos em creches e pré-escolas municipais.", 1},
    {"0006", "SAÚDE PARA TODOS",
     "Promover a atenção básica e o acesso aos serviços de média complexidade para toda a população.", 1},
    {"0007", "PROTEÇÃO SOCIAL",
     "Atender as famílias em situação de vulnerabilidade social com os serviços de proteção social básica.", 1},
    {"0008", "INFRAESTRUTURA URBANA",
     "Conservar e ampliar as vias, praças, a iluminação pública e os serviços urbanos da sede do município.", 1},
    {"0009", "ESTRADAS VICINAIS", "Manter transitáveis as estradas vicinais durante todo o ano.", 1},
    {"0010", "DESENVOLVIMENTO RURAL", "Apoiar o pequeno produtor rural com assistência técnica e maquinário.", 1},
    {"0011", "CULTURA, ESPORTE E LAZER",
     "Promover as manifestações culturais locais e a prática de esportes pela população.", 1},
    {"0012", "MEIO AMBIENTE E DEFESA CIVIL",
     "Preservar os recursos naturais e prevenir e atender as situações de emergência.", 1},
    {"0013", "ENCARGOS ESPECIAIS", nullptr, 1},
    {"0014", "PREVIDÊNCIA DO SERVIDOR MUNICIPAL",
     "Garantir o pagamento dos benefícios previdenciários dos servidores efetivos e seus dependentes.", 1},
    {"0015", "HABITAÇÃO POPULAR", "Reduzir o déficit habitacional com a construção de moradias populares.", 4},
    {"9999", "RESERVA DE CONTINGÊNCIA", nullptr, 1},
};

// A null name is written as a null variant, not as an empty string.
struct ActionRow {
    const char* code;
    const char* name; // null: registered without name
    int month;
};

// Three actions carry later dates: 1010 with the housing law, 1011 with the unnamed action
// milestone, and 2023, marked 6, with the civil defence decree.
const ActionRow kActions[] = {
    {"0001", "AMORTIZAÇÃO E ENCARGOS DA DÍVIDA FUNDADA", 1},
    {"0002", "CONTRIBUIÇÃO AO PASEP", 1},
    {"1001", "CONSTRUÇÃO E AMPLIAÇÃO DE ESCOLAS", 1},
    {"1002", "CONSTRUÇÃO DE UNIDADE BÁSICA DE SAÚDE", 1},
    {"1003", "PAVIMENTAÇÃO DE VIAS URBANAS", 1},
    {"1004", "CONSTRUÇÃO DE QUADRA POLIESPORTIVA", 1},
    {"1010", "CONSTRUÇÃO DE CASAS POPULARES", 4},
    {"1011", nullptr, 3},
    {"2001", "MANUTENÇÃO DAS ATIVIDADES DA CÂMARA MUNICIPAL", 1},
    {"2002", "MANUTENÇÃO DO GABINETE DO PREFEITO", 1},
    {"2003", "MANUTENÇÃO DA PROCURADORIA GERAL", 1},
    {"2004", "MANUTENÇÃO DA SECRETARIA DE ADMINISTRAÇÃO", 1},
    {"2005", "GESTÃO DE PESSOAS E FOLHA DE PAGAMENTO", 1},
    {"2006", "ADMINISTRAÇÃO FINANCEIRA E TRIBUTÁRIA", 1},
    {"2007", "MANUTENÇÃO DO ENSINO FUNDAMENTAL", 1},
    {"2008", "MANUTENÇÃO DA EDUCAÇÃO INFANTIL", 1},
    {"2009", "TRANSPORTE ESCOLAR", 1},
    {"2010", "REMUNERAÇÃO DO MAGISTÉRIO - FUNDEB 60%", 1},
    {"2011", "MANUTENÇÃO DO ENSINO - FUNDEB 40%", 1},
    {"2012", "ALIMENTAÇÃO ESCOLAR", 1},
    {"2013", "MANUTENÇÃO DA SECRETARIA DE SAÚDE", 1},
    {"2014", "ATENÇÃO BÁSICA - ESTRATÉGIA SAÚDE DA FAMÍLIA", 1},
    {"2015", "ATENDIMENTO AMBULATORIAL E HOSPITALAR", 1},
    {"2016", "MANUTENÇÃO DA ASSISTÊNCIA SOCIAL", 1},
    {"2017", "PROTEÇÃO SOCIAL BÁSICA", 1},
    {"2018", "MANUTENÇÃO DOS SERVIÇOS URBANOS", 1},
    {"2019", "ILUMINAÇÃO PÚBLICA", 1},
    {"2020", "CONSERVAÇÃO DE ESTRADAS VICINAIS", 1},
    {"2021", "APOIO AO PRODUTOR RURAL", 1},
    {"2022", "PROMOÇÃO DE EVENTOS CULTURAIS E ESPORTIVOS", 1},
    {"2023", "AÇÕES DE DEFESA CIVIL", 6},
    {"2024", "PRESERVAÇÃO E FISCALIZAÇÃO AMBIENTAL", 1},
    {"2025", "PAGAMENTO DE APOSENTADORIAS E PENSÕES", 1},
    {"2026", "ADMINISTRAÇÃO DO REGIME PRÓPRIO DE PREVIDÊNCIA", 1},
    {"9999", "RESERVA DE CONTINGÊNCIA", 1},
};

// group refers to a code of kLinkGroups; the group and code pair is what bank accounts point to.
struct LinkRow {
    const char* group;
    const char* code;
    const char* name;
    const char* courtCode;
};

// Each row is a code and its name, written to vingrupo before the codes that belong to them.
const char* const kLinkGroups[][2] = {
    {"001", "RECURSOS ORDINÁRIOS"}, {"002", "EDUCAÇÃO"}, {"003", "SAÚDE"},
    {"004", "ASSISTÊNCIA SOCIAL"},  {"005", "CONVÊNIOS"}, {"006", "PREVIDÊNCIA PRÓPRIA"},
};

// Codes restart within each group, so a link is identified only by group and code together, such
// as 002/002 for the FUNDEB teaching share.
const LinkRow kLinks[] = {
    {"001", "001", "RECURSOS PRÓPRIOS", "13"},
    {"002", "001", "MANUTENÇÃO E DESENVOLVIMENTO DO ENSINO", "17"},
    {"002", "002", "FUNDEB - MAGISTÉRIO 60%", "05"},
    {"002", "003", "FUNDEB - OUTRAS DESPESAS 40%", "06"},
    {"002", "004", "SALÁRIO-EDUCAÇÃO E PNAE - FNDE", "15"},
    {"003", "001", "SAÚDE - RECURSOS PRÓPRIOS 15%", "18"},
    {"003", "002", "SAÚDE - TRANSFERÊNCIAS DO SUS", "09"},
    {"004", "001", "ASSISTÊNCIA SOCIAL - FNAS", "16"},
    {"005", "001", "CONVÊNIO - QUADRA POLIESPORTIVA", "10"},
    {"006", "001", "REGIME PRÓPRIO DE PREVIDÊNCIA", "12"},
};

// Copied field by field into DemoBankAccount in buildAccounts; group and code become the account's
// link, and role also decides its kind.
struct AccountRow {
    const char* conta;
    int entity;
    DemoBankAccount::Role role;
    const char* banco;
    const char* agencia;
    const char* contac;
    const char* recur;
    const char* balco;
    const char* classzu;
    const char* group;
    const char* code;
    double opening; // reais at scale 1
};

using Role = DemoBankAccount::Role;

// The bank account of the sports court agreement was opened without the
// court's account kind: a fault the export points out.
const AccountRow kAccounts[] = {
    {"1001", 1, Role::Cash, "000", "0000", "CAIXA", "CAIXA GERAL", "311101", "1", "001", "001", 1250.00},
    {"1002", 1, Role::Movement, "001", "1234-5", "12.345-6", "MOVIMENTO GERAL", "311201", "1", "001", "001", 850000.00},
    {"1003", 1, Role::Collecting, "001", "1234-5", "12.346-4", "COTA FPM", "311201", "1", "001", "001", 120000.00},
    {"1004", 1, Role::Collecting, "001", "1234-5", "12.347-2", "COTA ICMS", "311201", "1", "001", "001", 95000.00},
    {"1005", 1, Role::Collecting, "104", "0876", "00.006-1", "ARRECADACAO", "311201", "1", "001", "001", 210000.00},
    {"1006", 1, Role::Linked, "001", "1234-5", "14.501-8", "FUNDEB", "312101", "5", "002", "002", 180000.00},
    {"1007", 1, Role::Linked, "104", "0876", "00.011-8", "EDUCACAO MDE", "312102", "5", "002", "001", 60000.00},
    {"1008", 1, Role::Linked, "104", "0876", "00.012-6", "SAUDE", "312103", "5", "003", "001", 75000.00},
    {"1009", 1, Role::Linked, "001", "1234-5", "15.220-0", "SAUDE SUS", "312104", "5", "003", "002", 140000.00},
    {"1010", 1, Role::Linked, "001", "1234-5", "15.221-9", "FNDE EDUCACAO", "312105", "5", "002", "004", 45000.00},
    {"1011", 1, Role::Linked, "001", "1234-5", "15.222-7", "FNAS ASSISTENCIA", "312106", "5", "004", "001", 30000.00},
    {"1012", 1, Role::Linked, "104", "0876", "00.019-3", "CONVENIO QUADRA", "312107", "", "005", "001", 0.00},
    {"1013", 1, Role::Investment, "104", "0876", "00.020-7", "APLICACAO", "311401", "2", "001", "001", 1400000.00},
    {"2001", 2, Role::Cash, "000", "0000", "CAIXA", "CAIXA CAMARA", "311101", "1", "001", "001", 300.00},
    {"2002", 2, Role::Movement, "001", "1234-5", "20.100-3", "MOVIMENTO CAMARA", "311201", "1", "001", "001", 65000.00},
    {"3001", 3, Role::Movement, "001", "1234-5", "30.200-1", "RPPS MOVIMENTO", "312108", "5", "006", "001", 150000.00},
    {"3002", 3, Role::Investment, "104", "0876", "00.030-4", "RPPS APLICACAO", "311401", "2", "006", "001", 4800000.00},
};

// Table literals hold accented text, so they are read as UTF-8.
QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Collecting and Movement accounts both fall through to MOVIMENTO.
QString accountKind(Role role)
{
    switch (role) {
    case Role::Cash: return QStringLiteral("CAIXA");
    case Role::Linked: return QStringLiteral("VINCULADA");
    case Role::Investment: return QStringLiteral("APLICACAO");
    default: return QStringLiteral("MOVIMENTO");
    }
}

// The municipality's coat of arms for the reports: a shield with a band,
// drawn pixel by pixel so it needs no fonts.
QByteArray coatOfArms()
{
    // Rows 4 to 107 are drawn; the half width stays 40 down to row 69, then shrinks linearly to a
    // point: row 89 has 40 - 19*40/38 = 20, row 107 has 2. Pixels outside the shield stay white.
    QImage image(96, 112, QImage::Format_RGB32);
    image.fill(qRgb(255, 255, 255));
    for (int y = 4; y < 108; ++y) {
        const int half = y < 70 ? 40 : 40 - (y - 70) * 40 / 38;
        for (int x = 48 - half; x < 48 + half; ++x) {
            // Precedence is border, band, tower, then field. The border is three pixels wide on
            // each side plus rows 4 to 6; towers are the 8-pixel columns 32-39, 48-55 and 64-71
            // between rows 16 and 39.
            const bool border = x < 48 - half + 3 || x >= 48 + half - 3 || y < 7;
            const bool band = y >= 40 && y < 56;
            const bool tower = y >= 16 && y < 40 && (x / 8) % 2 == 0 && x > 24 && x < 72;
            image.setPixel(x, y, border ? qRgb(120, 90, 20) : band ? qRgb(20, 110, 60)
                                 : tower ? qRgb(200, 170, 60) : qRgb(30, 70, 150));
        }
    }
    // The image is encoded as PNG into memory through a buffer, so the bytes can go straight into
    // the logo table.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// The entities are numbered 1 to 3 and named after ctx.town, so the town must be set first; their
// CNPJs are drawn from the shared generator in this order.
void writeEntities(DemoContext& ctx)
{
    ctx.entities = {
        {1, QStringLiteral("PREFEITURA MUNICIPAL DE ") + ctx.town, 110301, demoCnpj(ctx.random)},
        {2, QStringLiteral("CÂMARA MUNICIPAL DE ") + ctx.town, 110302, demoCnpj(ctx.random)},
        {3, QStringLiteral("INSTITUTO DE PREVIDÊNCIA DOS SERVIDORES DE ") + ctx.town, 110303, demoCnpj(ctx.random)},
    };
    // Only code, name and managing unit go to tabempresa; the CNPJ stays on the context, where the
    // client record reads it.
    for (const DemoEntity& e : ctx.entities)
        ctx.tables.tabempresa.add(e.code, e.name, e.managingUnit);
}

void writeOrganisation(DemoContext& ctx)
{
    // Power codes 01, 02 and 99 are the first two digits of every organ row and unit code.
    ctx.tables.tabpoder.add(QStringLiteral("01"), QStringLiteral("PODER LEGISLATIVO"));
    ctx.tables.tabpoder.add(QStringLiteral("02"), QStringLiteral("PODER EXECUTIVO"));
    ctx.tables.tabpoder.add(QStringLiteral("99"), QStringLiteral("CONTAS EXTRAORÇAMENTÁRIAS"));
    for (const OrganRow& o : kOrgans)
        ctx.tables.taborgao.add(text(o.poder), text(o.orgao), text(o.name));
    // Default insertion date for every unit.
    const QDate opening = DemoMilestones::opening(ctx.calendar);
    for (const UnitRow& u : kUnits) {
        DemoUnit unit{text(u.codlo), text(u.name), u.entity, opening};
        // The civil defence coordination is inserted on the date of its decree instead of the
        // opening.
        if (unit.codlo == u"0210020")
            unit.inserted = DemoMilestones::civilDefenceDecree(ctx.calendar);
        // Each unit is also kept on the context with its insertion date.
        ctx.units.append(unit);
        ctx.tables.tabunidade.add(unit.codlo, unit.name, unit.poder(), unit.inserted);
    }
}

void writePlanning(DemoContext& ctx)
{
    const DemoCalendar& c = ctx.calendar;
    // Maps a row's month marker to a milestone date: 1 to the opening, 3 to the unnamed action, 4
    // to the housing law, and anything else, such as 6, to the civil defence decree.
    const auto inserted = [&c](int month) {
        if (month == 1)
            return DemoMilestones::opening(c);
        if (month == 3)
            return DemoMilestones::unnamedAction(c);
        if (month == 4)
            return DemoMilestones::housingLaw(c);
        return DemoMilestones::civilDefenceDecree(c);
    };
    for (const ProgrammeRow& p : kProgrammes) {
        ctx.tables.tabprograma.add(text(p.code), text(p.name), inserted(p.month));
        if (p.objectives)
            ctx.tables.ppatabprogramas.add(text(p.code), text(p.objectives));
    }
    for (const ActionRow& a : kActions)
        ctx.tables.tabprojativ.add(text(a.code), a.name ? QVariant(text(a.name)) : QVariant(), inserted(a.month));

    // The PPA is dated three years back, the LDO and the budget parameter in the previous year,
    // each moved through onOrBefore.
    const int y = ctx.year;
    ctx.tables.ppaCadastro.add(QStringLiteral("PPA"), QStringLiteral("NV"), QStringLiteral("1390"),
                               c.onOrBefore(QDate(y - 3, 11, 27)));
    ctx.tables.ppaCadastro.add(QStringLiteral("LDO"), QStringLiteral("NV"), QStringLiteral("1441"),
                               c.onOrBefore(QDate(y - 1, 7, 14)));
    ctx.tables.paramorc.add(QStringLiteral("1452"), c.onOrBefore(QDate(y - 1, 12, 14)), QVariant(20.0));
}

void writeLinks(DemoContext& ctx)
{
    // Groups go first so every code written below refers to a group already present.
    for (const auto& g : kLinkGroups)
        ctx.tables.vingrupo.add(text(g[0]), text(g[1]));
    for (const LinkRow& l : kLinks)
        ctx.tables.vincodigo.add(text(l.group), text(l.code), text(l.name), text(l.courtCode));
}

void buildAccounts(DemoContext& ctx)
{
    // Bank codes 000, 001 and 104 are the banco values used by kAccounts; 000 holds the cash
    // accounts.
    ctx.tables.bancos.add(QStringLiteral("000"), QStringLiteral("TESOURARIA MUNICIPAL"));
    ctx.tables.bancos.add(QStringLiteral("001"), QStringLiteral("BANCO OFICIAL FEDERAL S.A."));
    ctx.tables.bancos.add(QStringLiteral("104"), QStringLiteral("CAIXA FEDERAL DE POUPANÇA"));
    // Accounts are built on the context only; no account table is written here.
    for (const AccountRow& r : kAccounts) {
        DemoBankAccount a;
        a.conta = text(r.conta);
        a.entity = r.entity;
        a.role = r.role;
        a.banco = text(r.banco);
        a.agencia = text(r.agencia);
        a.contac = text(r.contac);
        a.recur = text(r.recur);
        a.balco = text(r.balco);
        a.classzu = text(r.classzu);
        // The kind follows the role rather than a column of the table.
        a.tipo = accountKind(r.role);
        a.link = {text(r.group), text(r.code)};
        // Opening balances in the table are reais at scale 1 and pass through ctx.scaled for the
        // run.
        a.opening = ctx.scaled(r.opening);
        // Only account 1012 is inserted on the agreement account milestone; every other account
        // exists from the opening.
        a.inserted = a.conta == u"1012" ? DemoMilestones::agreementAccount(ctx.calendar)
                                        : DemoMilestones::opening(ctx.calendar);
        ctx.accounts.append(a);
    }
}

void writeClientRecord(DemoContext& ctx)
{
    // Five names are drawn in a row from the shared generator before the client record is written.
    ctx.officials = {demoPersonName(ctx.random), demoPersonName(ctx.random), demoPersonName(ctx.random),
                     demoPersonName(ctx.random), demoPersonName(ctx.random)};
    // Needs entity 1, so writeEntities must run first.
    const DemoEntity& prefeitura = ctx.entity(1);
    // The record is keyed by the year and pairs each signing title with its official; the
    // accountant's title includes the state, so ctx.state must be set.
    ctx.tables.cadcli.add(QString::number(ctx.year), prefeitura.name, QStringLiteral("PRAÇA DA MATRIZ, 100 - CENTRO"),
                          ctx.town, ctx.state, prefeitura.cnpj, QStringLiteral("PREFEITO MUNICIPAL"),
                          ctx.officials.mayor, QStringLiteral("CONTADOR - CRC ") + ctx.state + QStringLiteral("-045678/O-2"),
                          ctx.officials.accountant, QStringLiteral("TESOUREIRO"), ctx.officials.treasurer,
                          QStringLiteral("SECRETÁRIO MUNICIPAL DE FINANÇAS"), ctx.officials.financeSecretary,
                          QStringLiteral("N"));
    // The coat of arms uses no randomness, so every run stores the same image.
    ctx.tables.logo.add(coatOfArms(), QStringLiteral("S"));
}

} // namespace

void buildDemoStructure(DemoContext& ctx)
{
    // Town and state are set first because entity names, the client record and the accountant's
    // title read them.
    ctx.town = QStringLiteral("ARAÇUAPÉ DO SUL");
    ctx.state = QStringLiteral("MG");
    writeEntities(ctx);
    writeClientRecord(ctx);
    writeOrganisation(ctx);
    writePlanning(ctx);
    writeLinks(ctx);
    buildAccounts(ctx);
    // Entity codes 1 to 3, in entity order, handed to writeDemoChart.
    QList<int> entities;
    for (const DemoEntity& e : ctx.entities)
        entities.append(e.code);
    writeDemoChart(ctx.tables, ctx.calendar, entities);
}

} // namespace kvbzu
