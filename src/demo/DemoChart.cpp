/*
 * Holds the demo's chart of accounts and writes three tables from it. CONPLA gets every account.
 * CONPLA_VORA gets each entity's analytic accounts with the date each entered that entity's chart.
 * CONPLA_FUNCAO gets the manual texts of the accounts listed in kFunctions. Title lookups go
 * through an index built once on first use, holding pointers into kChart keyed by code. A code's
 * first digit is its system, as described above the chart.
 */
#include "demo/DemoChart.h"

#include "demo/DemoCalendar.h"
#include "demo/DemoMilestones.h"
#include "demo/DemoTables.h"
#include "util/Error.h"

#include <QDate>

#include <map>

namespace kvbzu {

namespace {

// One account of the standard chart (CONPLA): a six-digit code (ending in
// "00" for a synthetic account), its title and the side of its balance.
struct DemoAccount {
    QString balco;
    QString title;
    // Written into the tables as a one-character string.
    QChar nature; // 'D' or 'C'

    // Codes of every synthetic level end in at least "00", so this one test covers all four
    // levels: "311100" and "310000" are synthetic, "311101" is analytic.
    bool synthetic() const { return balco.endsWith(QStringLiteral("00")); }
};

// System 1: budget revenue realised against the revenue collected; 2: budget
// expense liquidated against the expense realised, and the execution of the
// credits; 3: financial assets and liabilities, the budget forecast controls
// and the financial balance; 4: permanent assets and the year's result.
// Every journal entry balances within each system, and every analytic
// account sits under a synthetic account of each of the levels 1, 2, 3 and
// 4 (codes ending in 00000, 0000, 000 and 00), so that each level of the
// trial balance adds up to the same totals.
const QList<DemoAccount> kChart = {
    {QStringLiteral("100000"), QStringLiteral("SISTEMA ORÇAMENTÁRIO DA RECEITA"), u'C'},
    {QStringLiteral("110000"), QStringLiteral("RECEITA REALIZADA"), u'C'},
    {QStringLiteral("111000"), QStringLiteral("RECEITA ORÇAMENTÁRIA"), u'C'},
    {QStringLiteral("111100"), QStringLiteral("RECEITAS CORRENTES"), u'C'},
    {QStringLiteral("111101"), QStringLiteral("RECEITA TRIBUTÁRIA"), u'C'},
    {QStringLiteral("111102"), QStringLiteral("RECEITA DE CONTRIBUIÇÕES"), u'C'},
    {QStringLiteral("111103"), QStringLiteral("RECEITA PATRIMONIAL"), u'C'},
    {QStringLiteral("111107"), QStringLiteral("TRANSFERÊNCIAS CORRENTES"), u'C'},
    {QStringLiteral("111109"), QStringLiteral("OUTRAS RECEITAS CORRENTES"), u'C'},
    {QStringLiteral("111200"), QStringLiteral("RECEITAS DE CAPITAL"), u'C'},
    {QStringLiteral("111204"), QStringLiteral("TRANSFERÊNCIAS DE CAPITAL"), u'C'},
    {QStringLiteral("111700"), QStringLiteral("RECEITAS INTRA-ORÇAMENTÁRIAS"), u'C'},
    {QStringLiteral("111702"), QStringLiteral("CONTRIBUIÇÕES INTRA-ORÇAMENTÁRIAS"), u'C'},
    {QStringLiteral("111900"), QStringLiteral("DEDUÇÕES DA RECEITA"), u'D'},
    {QStringLiteral("111907"), QStringLiteral("DEDUÇÕES PARA FORMAÇÃO DO FUNDEB"), u'D'},
    {QStringLiteral("120000"), QStringLiteral("EXECUÇÃO DA RECEITA"), u'D'},
    {QStringLiteral("121000"), QStringLiteral("RECEITA ARRECADADA"), u'D'},
    {QStringLiteral("121100"), QStringLiteral("ARRECADAÇÃO DA RECEITA ORÇAMENTÁRIA"), u'D'},
    {QStringLiteral("121101"), QStringLiteral("RECEITA ORÇAMENTÁRIA ARRECADADA NO EXERCÍCIO"), u'D'},
    {QStringLiteral("200000"), QStringLiteral("SISTEMA ORÇAMENTÁRIO DA DESPESA"), u'D'},
    {QStringLiteral("220000"), QStringLiteral("DESPESA ORÇAMENTÁRIA"), u'D'},
    {QStringLiteral("221000"), QStringLiteral("DESPESA REALIZADA"), u'D'},
    {QStringLiteral("221100"), QStringLiteral("DESPESAS CORRENTES"), u'D'},
    {QStringLiteral("221101"), QStringLiteral("PESSOAL E ENCARGOS SOCIAIS"), u'D'},
    {QStringLiteral("221102"), QStringLiteral("JUROS E ENCARGOS DA DÍVIDA"), u'D'},
    {QStringLiteral("221103"), QStringLiteral("OUTRAS DESPESAS CORRENTES"), u'D'},
    {QStringLiteral("221200"), QStringLiteral("DESPESAS DE CAPITAL"), u'D'},
    {QStringLiteral("221204"), QStringLiteral("INVESTIMENTOS"), u'D'},
    {QStringLiteral("221206"), QStringLiteral("AMORTIZAÇÃO DA DÍVIDA"), u'D'},
    {QStringLiteral("222000"), QStringLiteral("EXECUÇÃO DOS CRÉDITOS ORÇAMENTÁRIOS"), u'C'},
    {QStringLiteral("222100"), QStringLiteral("CRÉDITOS AUTORIZADOS"), u'D'},
    {QStringLiteral("222101"), QStringLiteral("DOTAÇÃO INICIAL"), u'D'},
    {QStringLiteral("222102"), QStringLiteral("CRÉDITOS ADICIONAIS"), u'D'},
    {QStringLiteral("222200"), QStringLiteral("CRÉDITOS EM EXECUÇÃO"), u'C'},
    {QStringLiteral("222201"), QStringLiteral("CRÉDITO DISPONÍVEL"), u'C'},
    {QStringLiteral("222202"), QStringLiteral("CRÉDITO EMPENHADO A LIQUIDAR"), u'C'},
    {QStringLiteral("222203"), QStringLiteral("CRÉDITO EMPENHADO LIQUIDADO"), u'C'},
    {QStringLiteral("230000"), QStringLiteral("EXECUÇÃO DA DESPESA"), u'C'},
    {QStringLiteral("231000"), QStringLiteral("DESPESA LIQUIDADA"), u'C'},
    {QStringLiteral("231100"), QStringLiteral("LIQUIDAÇÃO DA DESPESA ORÇAMENTÁRIA"), u'C'},
    {QStringLiteral("231101"), QStringLiteral("DESPESA ORÇAMENTÁRIA LIQUIDADA NO EXERCÍCIO"), u'C'},
    {QStringLiteral("300000"), QStringLiteral("SISTEMA FINANCEIRO"), u'D'},
    {QStringLiteral("310000"), QStringLiteral("ATIVO FINANCEIRO"), u'D'},
    {QStringLiteral("311000"), QStringLiteral("DISPONÍVEL"), u'D'},
    {QStringLiteral("311100"), QStringLiteral("CAIXA"), u'D'},
    {QStringLiteral("311101"), QStringLiteral("CAIXA GERAL"), u'D'},
    {QStringLiteral("311200"), QStringLiteral("BANCOS CONTA MOVIMENTO"), u'D'},
    {QStringLiteral("311201"), QStringLiteral("BANCOS CONTA MOVIMENTO - RECURSOS LIVRES"), u'D'},
    {QStringLiteral("311400"), QStringLiteral("APLICAÇÕES FINANCEIRAS"), u'D'},
    {QStringLiteral("311401"), QStringLiteral("APLICAÇÕES FINANCEIRAS DE LIQUIDEZ IMEDIATA"), u'D'},
    {QStringLiteral("312000"), QStringLiteral("VINCULADO EM CONTAS CORRENTES BANCÁRIAS"), u'D'},
    {QStringLiteral("312100"), QStringLiteral("RECURSOS VINCULADOS"), u'D'},
    {QStringLiteral("312101"), QStringLiteral("FUNDEB"), u'D'},
    {QStringLiteral("312102"), QStringLiteral("EDUCAÇÃO - MANUTENÇÃO E DESENVOLVIMENTO"), u'D'},
    {QStringLiteral("312103"), QStringLiteral("SAÚDE - RECURSOS PRÓPRIOS"), u'D'},
    {QStringLiteral("312104"), QStringLiteral("SAÚDE - SISTEMA ÚNICO DE SAÚDE"), u'D'},
    {QStringLiteral("312105"), QStringLiteral("EDUCAÇÃO - SALÁRIO-EDUCAÇÃO E PNAE"), u'D'},
    {QStringLiteral("312106"), QStringLiteral("ASSISTÊNCIA SOCIAL - FNAS"), u'D'},
    {QStringLiteral("312107"), QStringLiteral("CONVÊNIOS"), u'D'},
    {QStringLiteral("312108"), QStringLiteral("PREVIDÊNCIA PRÓPRIA"), u'D'},
    {QStringLiteral("320000"), QStringLiteral("PASSIVO FINANCEIRO"), u'C'},
    {QStringLiteral("321000"), QStringLiteral("RESTOS A PAGAR"), u'C'},
    {QStringLiteral("321100"), QStringLiteral("RESTOS A PAGAR DE EXERCÍCIOS ANTERIORES"), u'C'},
    {QStringLiteral("321101"), QStringLiteral("RESTOS A PAGAR PROCESSADOS"), u'C'},
    {QStringLiteral("321102"), QStringLiteral("RESTOS A PAGAR NÃO PROCESSADOS"), u'C'},
    {QStringLiteral("322000"), QStringLiteral("CREDORES"), u'C'},
    {QStringLiteral("322100"), QStringLiteral("CREDORES DO EXERCÍCIO"), u'C'},
    {QStringLiteral("322101"), QStringLiteral("FORNECEDORES E CREDORES A PAGAR"), u'C'},
    {QStringLiteral("323000"), QStringLiteral("DEPÓSITOS"), u'C'},
    {QStringLiteral("323100"), QStringLiteral("CONSIGNAÇÕES"), u'C'},
    {QStringLiteral("323101"), QStringLiteral("CONSIGNAÇÕES - INSS"), u'C'},
    {QStringLiteral("323104"), QStringLiteral("CONSIGNAÇÕES - EMPRÉSTIMOS"), u'C'},
    {QStringLiteral("323105"), QStringLiteral("CONSIGNAÇÕES - PREVIDÊNCIA PRÓPRIA"), u'C'},
    {QStringLiteral("323200"), QStringLiteral("DEPÓSITOS DE DIVERSAS ORIGENS"), u'C'},
    {QStringLiteral("323201"), QStringLiteral("CAUÇÕES EM DINHEIRO"), u'C'},
    {QStringLiteral("323700"), QStringLiteral("TRANSFERÊNCIAS FINANCEIRAS"), u'C'},
    {QStringLiteral("323701"), QStringLiteral("DUODÉCIMOS À CÂMARA MUNICIPAL"), u'C'},
    {QStringLiteral("323702"), QStringLiteral("DUODÉCIMOS RECEBIDOS DO EXECUTIVO"), u'C'},
    {QStringLiteral("350000"), QStringLiteral("PREVISÃO DA RECEITA"), u'D'},
    {QStringLiteral("351000"), QStringLiteral("PREVISÃO INICIAL DA RECEITA"), u'D'},
    {QStringLiteral("351100"), QStringLiteral("RECEITA PREVISTA"), u'D'},
    {QStringLiteral("351101"), QStringLiteral("RECEITA ORÇAMENTÁRIA PREVISTA"), u'D'},
    {QStringLiteral("360000"), QStringLiteral("FIXAÇÃO DA DESPESA"), u'C'},
    {QStringLiteral("361000"), QStringLiteral("FIXAÇÃO INICIAL DA DESPESA"), u'C'},
    {QStringLiteral("361100"), QStringLiteral("DESPESA FIXADA"), u'C'},
    {QStringLiteral("361101"), QStringLiteral("DESPESA ORÇAMENTÁRIA FIXADA"), u'C'},
    {QStringLiteral("390000"), QStringLiteral("SALDO FINANCEIRO"), u'C'},
    {QStringLiteral("391000"), QStringLiteral("SALDO FINANCEIRO APURADO NO BALANÇO"), u'C'},
    {QStringLiteral("391100"), QStringLiteral("SALDO FINANCEIRO DO EXERCÍCIO"), u'C'},
    {QStringLiteral("391101"), QStringLiteral("SALDO FINANCEIRO APURADO"), u'C'},
    {QStringLiteral("400000"), QStringLiteral("SISTEMA PATRIMONIAL"), u'D'},
    {QStringLiteral("410000"), QStringLiteral("ATIVO PERMANENTE"), u'D'},
    {QStringLiteral("411000"), QStringLiteral("BENS PATRIMONIAIS"), u'D'},
    {QStringLiteral("411100"), QStringLiteral("BENS MÓVEIS"), u'D'},
    {QStringLiteral("411101"), QStringLiteral("MÓVEIS, EQUIPAMENTOS E VEÍCULOS"), u'D'},
    {QStringLiteral("411200"), QStringLiteral("BENS IMÓVEIS"), u'D'},
    {QStringLiteral("411201"), QStringLiteral("EDIFICAÇÕES E OBRAS"), u'D'},
    {QStringLiteral("450000"), QStringLiteral("VARIAÇÕES PATRIMONIAIS ATIVAS"), u'C'},
    {QStringLiteral("451000"), QStringLiteral("MUTAÇÕES ATIVAS"), u'C'},
    {QStringLiteral("451100"), QStringLiteral("MUTAÇÕES PATRIMONIAIS ATIVAS"), u'C'},
    {QStringLiteral("451101"), QStringLiteral("INCORPORAÇÃO DE BENS E BAIXA DE OBRIGAÇÕES"), u'C'},
    {QStringLiteral("460000"), QStringLiteral("VARIAÇÕES PATRIMONIAIS PASSIVAS"), u'D'},
    {QStringLiteral("461000"), QStringLiteral("MUTAÇÕES PASSIVAS"), u'D'},
    {QStringLiteral("461100"), QStringLiteral("MUTAÇÕES PATRIMONIAIS PASSIVAS"), u'D'},
    {QStringLiteral("461101"), QStringLiteral("BAIXA DE BENS E INCORPORAÇÃO DE OBRIGAÇÕES"), u'D'},
    {QStringLiteral("490000"), QStringLiteral("RESULTADO DO EXERCÍCIO"), u'C'},
    {QStringLiteral("491000"), QStringLiteral("RESULTADO APURADO"), u'C'},
    {QStringLiteral("491100"), QStringLiteral("RESULTADO PATRIMONIAL"), u'C'},
    {QStringLiteral("491101"), QStringLiteral("RESULTADO PATRIMONIAL DO EXERCÍCIO"), u'C'},
};

// One manual entry: what the account records and how it is debited and credited. Plain C strings
// are converted only when written: the code as Latin-1, since it holds digits only, and the texts
// as UTF-8, since they carry accented letters.
struct FunctionText {
    const char* balco;
    const char* function;
    const char* operation;
};

// What some accounts are for and how they move, as the chart's manual says.
const FunctionText kFunctions[] = {
    {"311101", "Registra o numerário em espécie sob a guarda da tesouraria.",
     "Debitada pelos recebimentos em espécie; creditada pelos pagamentos e depósitos bancários."},
    {"311201", "Registra os recursos livres depositados em contas correntes bancárias.",
     "Debitada pelos depósitos e transferências recebidas; creditada pelos cheques e transferências emitidas."},
    {"312101", "Registra os recursos do FUNDEB mantidos em conta bancária específica.",
     "Debitada pelos créditos do fundo; creditada pelos pagamentos das despesas do ensino."},
    {"321101", "Registra as despesas liquidadas e não pagas até o encerramento do exercício anterior.",
     "Creditada pela inscrição; debitada pelo pagamento ou cancelamento."},
    {"321102", "Registra as despesas empenhadas e não liquidadas até o encerramento do exercício anterior.",
     "Creditada pela inscrição; debitada pela liquidação ou cancelamento."},
    {"323101", "Registra as contribuições previdenciárias retidas dos credores e servidores.",
     "Creditada pela retenção; debitada pelo recolhimento ao regime geral."},
    {"323105", "Registra as contribuições dos servidores retidas para o regime próprio de previdência.",
     "Creditada pela retenção; debitada pelo repasse ao instituto de previdência."},
    {"323701", "Registra os repasses financeiros do Executivo ao Legislativo.",
     "Debitada pelos repasses mensais dos duodécimos."},
    {"391101", "Registra o saldo financeiro apurado no exercício.",
     "Creditada pelo saldo de abertura, pela receita orçamentária arrecadada e pelos restos a pagar cancelados; "
     "debitada pelos restos a pagar inscritos e pela despesa orçamentária liquidada."},
};

// The index is a function-local static filled by an immediately called lambda, so C++ builds it
// only once, on the first call, even across threads. Its pointers refer to the elements of kChart.
const std::map<QString, const DemoAccount*>& chartIndex()
{
    static const std::map<QString, const DemoAccount*> index = [] {
        std::map<QString, const DemoAccount*> map;
        // emplace leaves an existing key untouched, so a repeated code would keep its first
        // account.
        for (const DemoAccount& account : kChart)
            map.emplace(account.balco, &account);
        return map;
    }();
    return index;
}

} // namespace

// Looks the code up in the shared index. An unknown code raises Error with a message naming the
// code, instead of returning an empty title.
QString demoAccountTitle(const QString& balco)
{
    // Both calls return the same static map, so comparing with its end() is valid.
    const auto found = chartIndex().find(balco);
    if (found == chartIndex().end())
        throw Error(QStringLiteral("A conta %1 não está no plano de contas da demonstração.").arg(balco));
    return found->second->title;
}

QString demoRevenueAccount(const QString& codre)
{
    // Takes the first two characters of the code, so it needs at least two. "11…" gives "111101"
    // and "72…" gives "111702". A pair with no account in the chart gives a code that
    // demoAccountTitle rejects.
    return QStringLiteral("111") + codre.at(0) + u'0' + codre.at(1);
}

void writeDemoChart(DemoTables& tables, const DemoCalendar& calendar, const QList<int>& entities)
{
    const QDate opening = DemoMilestones::opening(calendar);
    // Accounts added to the entities' charts during the year, on the day they
    // were first needed.
    const std::map<QString, QDate> laterAccounts = {
        {QStringLiteral("312107"), DemoMilestones::agreementAccount(calendar)},
        {QStringLiteral("323201"), DemoMilestones::guarantees(calendar)},
    };
    // CONPLA gets every account, synthetic and analytic, once.
    for (const DemoAccount& account : kChart)
        tables.conpla.add(account.balco, account.title, QString(account.nature));
    // Each entity's chart gets one row per analytic account; synthetic accounts are skipped.
    for (const int entity : entities) {
        for (const DemoAccount& account : kChart) {
            if (account.synthetic())
                continue;
            const auto later = laterAccounts.find(account.balco);
            // 312107 takes the agreement-account date, while 311101, for example, takes the
            // opening date.
            const QDate inserted = later == laterAccounts.end() ? opening : later->second;
            tables.conplaVora.add(entity, account.balco, account.title, QString(account.nature), inserted);
        }
    }
    // Only the nine accounts of kFunctions get texts, in the order listed.
    for (const FunctionText& text : kFunctions)
        tables.conplaFuncao.add(QString::fromLatin1(text.balco), QString::fromUtf8(text.function),
                                QString::fromUtf8(text.operation));
}

} // namespace kvbzu
