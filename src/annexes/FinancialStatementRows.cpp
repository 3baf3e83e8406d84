/*
 * Holds the fixed row tables of Annex IV, one per side, in printed order. Each table is built on
 * the first call as a function-local static and handed out by reference from then on.
 * FinancialStatementValues chooses how a row is computed from its code, then reads the row's
 * prefixes and balco condition from here. Rows with neither a handled code nor prefixes come out
 * as zero.
 */
#include "annexes/FinancialStatementRows.h"

namespace kvbzu {

namespace {

// Converts the UTF-8 literals explicitly, so accented texts such as ORÇAMENTÁRIO keep their
// characters.
QString s(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

// Receipts side (qrReceita).
const QList<StatementRowDefinition>& receiptRows()
{
    // Row 10 titles the budget block, and its prefixes 1, 2, 97 and 95 repeat those of its detail
    // rows, so it sums their revenue in one match. The two 2430 rows share a code and therefore a
    // rule, and they differ only in balcoCondition. That field is a raw SQL fragment starting with
    // "and" that is appended to the extra-receipts query. Row 2100 takes its value from its own
    // rule, not from prefix 7. The 25 rows match balances by balco prefixes such as 3111.
    static const QList<StatementRowDefinition> rows{
        {s("10"), s("ORÇAMENTÁRIO"), true, false, {s("1"), s("2"), s("97"), s("95")}, {}},
        {s("1000"), s(" Receitas Correntes"), false, false, {s("1")}, {}},
        {s("110000"), s("  Receita Tributária"), false, false, {s("11")}, {}},
        {s("120000"), s("  Receita de Contribuições"), false, false, {s("12")}, {}},
        {s("130000"), s("  Receita Patrimonial"), false, false, {s("13")}, {}},
        {s("140000"), s("  Receita Agropecuária"), false, false, {s("14")}, {}},
        {s("150000"), s("  Receita Industrial"), false, false, {s("15")}, {}},
        {s("160000"), s("  Receita de Serviços"), false, false, {s("16")}, {}},
        {s("170000"), s("  Transferências Correntes"), false, false, {s("17")}, {}},
        {s("190000"), s("  Outras Receitas Correntes"), false, false, {s("19")}, {}},
        {s("2000"), s(" Receita de Capital"), false, false, {s("2")}, {}},
        {s("2100"), s("RECEITAS INTRA-ORÇAMENTÁRIAS"), true, false, {s("7")}, {}},
        {s("9700"), s(" Deduções da Receita Bruta"), false, false, {s("97"), s("95")}, {}},
        {s("24"), s("EXTRA-ORÇAMENTÁRIA"), true, true, {}, {}},
        {{}, s(" Restos a Pagar"), false, true, {}, {}, RowBasis::Empenhada},
        {{}, s("  (Contrapartida de despesa a pagar)"), false, true, {}, {}, RowBasis::Empenhada},
        {s("2420"), s(" Despesas orcam. do exercício a pagar"), false, true, {}, {}, RowBasis::Empenhada},
        {s("2421"), s(" Anulação emp. de meses anteriores"), false, true, {}, {}, RowBasis::Empenhada},
        {s("2430"), s(" Depósitos"), false, true, {}, s(" and (balco like '323%') and (balco not like '3237%')")},
        {s("2430"), s(" Transferencias Financeiras"), false, true, {}, s(" and (balco like '3237%') ")},
        {s("2440"), s(" Outras Operações"), false, true, {}, s(" and (not balco like '323%') ")},
        {{}, {}, false, true, {}, {}},
        {s("25"), s("SALDO MES ANTERIOR"), true, false, {s("311"), s("312")}, {}},
        {s("2510"), s(" Disponível"), false, false, {s("311"), s("312")}, {}},
        {s("251101"), s("  Caixa"), false, false, {s("3111")}, {}},
        {s("251102"), s("  Bancos e Correspondentes"), false, false, {s("3112"), s("3113"), s("3114"), s("3115")}, {}},
        {s("251105"), s("  Vinculado do C/C Bancárias"), false, false, {s("312")}, {}},
        {{}, s("  Exatores"), false, false, {}, {}},
    };
    return rows;
}

// Expenditure side (qrDespesa). The 25 rows mirror the receipts side, but on this side the balance
// rule fills both columns with the balance at the end of the period.
const QList<StatementRowDefinition>& expenditureRows()
{
    // Title 21 takes prefixes 0, 1 and 2 over the function codes. The longest prefix here has two
    // characters, so keys are the first two characters of CFPRO, and the title sums every key
    // starting with 0, 1 or 2, which takes in each function row 01 to 28. Both 2310 rows reach the
    // remains-paid rule and differ only by basis. Row 2340 excludes balco 3211, whose extra-budget
    // payments the remains-paid rule reads. The (Pagamento no Exercício) row is flagged as a title
    // but has no code, so it prints zero.
    static const QList<StatementRowDefinition> rows{
        {s("21"), s("ORÇAMENTÁRIO"), true, false, {s("0"), s("1"), s("2")}, {}},
        // One row per government function, 01 to 28.
            {s("211101"), s(" Legislativa"), false, false, {s("01")}, {}},
            {s("211102"), s(" Judiciária"), false, false, {s("02")}, {}},
            {s("211103"), s(" Essencial à Justiça"), false, false, {s("03")}, {}},
            {s("211104"), s(" Administração"), false, false, {s("04")}, {}},
            {s("211105"), s(" Defesa Nacional"), false, false, {s("05")}, {}},
            {s("211106"), s(" Segurança Pública"), false, false, {s("06")}, {}},
            {s("211107"), s(" Relações Exteriores"), false, false, {s("07")}, {}},
            {s("211108"), s(" Assistência Social"), false, false, {s("08")}, {}},
            {s("211109"), s(" Previdência Social"), false, false, {s("09")}, {}},
            {s("211110"), s(" Saúde"), false, false, {s("10")}, {}},
            {s("211111"), s(" Trabalho"), false, false, {s("11")}, {}},
            {s("211112"), s(" Educação"), false, false, {s("12")}, {}},
            {s("211113"), s(" Cultura"), false, false, {s("13")}, {}},
            {s("211114"), s(" Direitos da Cidadania"), false, false, {s("14")}, {}},
            {s("211115"), s(" Urbanismo"), false, false, {s("15")}, {}},
            {s("211116"), s(" Habitação"), false, false, {s("16")}, {}},
            {s("211117"), s(" Saneamento"), false, false, {s("17")}, {}},
            {s("211118"), s(" Gestão Ambiental"), false, false, {s("18")}, {}},
            {s("211119"), s(" Ciência e Tecnologia"), false, false, {s("19")}, {}},
            {s("211120"), s(" Agricultura"), false, false, {s("20")}, {}},
            {s("211121"), s(" Organização Agrária"), false, false, {s("21")}, {}},
            {s("211122"), s(" Indústria"), false, false, {s("22")}, {}},
            {s("211123"), s(" Comércio e Serviços"), false, false, {s("23")}, {}},
            {s("211124"), s(" Comunicações"), false, false, {s("24")}, {}},
            {s("211125"), s(" Energia"), false, false, {s("25")}, {}},
            {s("211126"), s(" Transporte"), false, false, {s("26")}, {}},
            {s("211127"), s(" Desporto e Lazer"), false, false, {s("27")}, {}},
            {s("211128"), s(" Encargos Especiais"), false, false, {s("28")}, {}},
        {s("23"), s("EXTRA-ORÇAMENTÁRIA"), true, true, {}, {}},
        {s("2310"), s(" Restos a Pagar"), false, true, {}, {}, RowBasis::Empenhada},
        {s("2310"), s(" Restos a Pagar (Pagos)"), false, true, {}, {}, RowBasis::Paga},
        {{}, s("  (Pagamento no Exercício)"), true, false, {}, {}, RowBasis::Empenhada},
        {s("2331"), s(" Empenhos anter. pagos no mês"), false, true, {}, {}, RowBasis::Empenhada},
        {s("2332"), s(" Anulação pgto de meses anteriores"), false, true, {}, {}, RowBasis::Empenhada},
        {s("2330"), s(" Depósitos"), false, true, {}, s(" and (balco like '323%') and (balco not like '3237%') ")},
        {s("2330"), s(" Transferencia Financeiras"), false, true, {}, s(" and (balco like '3237%') ")},
        {s("2340"), s(" Outras Operações"), false, true, {}, s(" and (balco not like '323%') and (balco not like '3211%')")},
        {{}, {}, false, true, {}, {}},
        {s("25"), s("SALDO PARA O MES SEGUINTE"), true, false, {s("311"), s("312")}, {}},
        {s("2510"), s(" Disponível"), false, false, {s("311"), s("312")}, {}},
        {s("251101"), s("  Caixa"), false, false, {s("3111")}, {}},
        {s("251102"), s("  Bancos e Correspondentes"), false, false, {s("3112"), s("3113"), s("3114"), s("3115")}, {}},
        {s("251105"), s("  Vinculado em C/C Bancárias"), false, false, {s("312")}, {}},
        {{}, s("  Exatores"), false, false, {}, {}},
    };
    return rows;
}

} // namespace kvbzu
