/*
 * Builds the catalogue of audit checks once and returns the same list on every call. Each entry
 * pairs the texts the user sees (id, name, what it compares, the two amount headings, advice) with
 * the statements it displays, the tables and columns it needs, and the function that runs it. The
 * data needs are declared once at the top and shared, so a table read by several checks is
 * described identically in each. The two Annex IV entries wrap financialStatementSides with a
 * basis; the other entries name their run function directly.
 */
#include "audit/AuditChecks.h"

#include "audit/AuditStatements.h"
#include "audit/CheckRuns.h"

namespace kvbzu {

namespace {

// A statement as the table shows it: the entity's condition in brackets.
QString shown(const QString& statement, const QString& entityColumn = {})
{
    // With a column, the statement's lowest-numbered placeholder receives a bracketed filter; for
    // example, A.EMPRESA gives " [AND A.EMPRESA = ?]". Without a column the text is returned as it
    // is. The brackets mark the condition as optional, as AuditReader::entityCondition adds it
    // only for a non-zero entity.
    return entityColumn.isEmpty() ? statement : statement.arg(QStringLiteral(" [AND %1 = ?]").arg(entityColumn));
}

// Splits the comma list without trimming, so the column lists are written with no spaces.
AuditDataNeed need(const QString& table, const QString& columns = {})
{
    // Splitting an empty string would give one empty column name, which AuditDataNeeds::missing
    // would report as an absent column. An empty list instead means only the table, view or
    // procedure must exist.
    return {table, columns.isEmpty() ? QStringList() : columns.split(u',')};
}

// Advice used only by the journal-balance check.
const QString kJournalAdvice = QStringLiteral(
    "Confira as partidas do lançamento no módulo DIARIO/RAZAO, menu Lançamentos, e acerte os valores a débito e a "
    "crédito para que se igualem.");
// Advice shared by the two commitment checks, paid above liquidated and liquidated above
// committed.
const QString kCommitmentAdvice = QStringLiteral(
    "Confira o empenho, suas parcelas, liquidações e pagamentos no módulo CONTAS, menu DESPESA > 1-EMPENHOS, e o "
    "rateio dos cheques no menu \"Conta Corrente\" > \"6-Ordem de pagamento\".");

// Called once, from auditChecks. Each brace entry fills the AuditCheck fields in declaration order
// (id, name, compares, firstLabel, secondLabel, statements, needs, advice, run). Since most of
// these are QString, a misplaced text compiles and silently swaps labels.
QList<AuditCheck> buildChecks()
{
    // Needed by five checks: lancamentos, anexo-iii, arquivo-30 and both Annex IV bases.
    const AuditDataNeed journal = need(QStringLiteral("CONDIA"), QStringLiteral("IE,IMP,DATAE,BALCO,DEBIT,CREDI,EMPRESA"));
    // The entity's chart of accounts, needed by anexo-iii and arquivo-30.
    const AuditDataNeed charts = need(QStringLiteral("CONPLA_VORA"), QStringLiteral("EMPRESA,BALCO"));
    // Needed by six checks: both Annex IV bases, arquivo-17, arquivos-14-15, pago-liquidado and
    // liquidado-empenhado.
    const AuditDataNeed commitments =
        need(QStringLiteral("DESPES"), QStringLiteral("PKEMP,PKEMPA,NEMPG,FICHA,DATAE,VADEM,SUBEM,DTLIQ,DTPAG,VAPAG"));
    // Needed by the same six checks as the commitments.
    const AuditDataNeed allocations = need(QStringLiteral("DESDIS"), QStringLiteral("FICHA,EMPRESA,EXTRA,BALCO,CODLO"));
    // Only arquivo-17 reads the cheque splits.
    const AuditDataNeed splits =
        need(QStringLiteral("RATEIO_PAGAMENTO"), QStringLiteral("PKEMP,NEMPG,NUMSUB,CONTA,CHEQN,DTLAN,VALOR"));
    // Read by both Annex IV bases and by conciliacao. Without DTCONCILIA, those checks are
    // reported as not runnable instead of failing mid-run.
    const AuditDataNeed movements = need(QStringLiteral("ORDCAI"), QStringLiteral("CONTA,DTLAN,CHEQN,CREDI,DEBIT,DTCONCILIA"));
    // Display text shared by the three journal-based checks, with the optional entity filter on
    // A.EMPRESA.
    const QString journalLines = shown(kJournalLinesStatement, QStringLiteral("A.EMPRESA"));
    // Display text shared by pago-liquidado and liquidado-empenhado.
    const QString commitmentRows = shown(kCommitmentsStatement, QStringLiteral("X.EMPRESA"));
    // Needed by both Annex IV bases, anexo-i, arquivo-17 and conciliacao.
    const AuditDataNeed accounts = need(QStringLiteral("DESCON"), QStringLiteral("CONTA,EMPRESA,BALCO"));

    // The two headings follow the order in which each run function fills AuditDifference, so the
    // printed difference is first minus second. For anexo-i, a reconciled 850 against a final 900
    // prints -50.
    return {
        {QStringLiteral("lancamentos"), QStringLiteral("Lançamentos do diário"),
         QStringLiteral("Em cada lançamento do mês (evento e número), a soma dos débitos é igual à soma dos créditos."),
         QStringLiteral("Débitos"), QStringLiteral("Créditos"),
         {journalLines},
         {journal}, kJournalAdvice, unbalancedJournalEntries},
        {QStringLiteral("anexo-iii"), QStringLiteral("Anexo III por sistema"),
         QStringLiteral("No Anexo III, em cada sistema contábil, os débitos do mês das contas analíticas (código de "
                        "seis dígitos) somam o mesmo que os créditos (descontado o que os lançamentos desequilibrados "
                        "já listados explicam)."),
         QStringLiteral("Débitos"), QStringLiteral("Créditos"),
         {QStringLiteral("Anexo III (cálculo do programa): DEVMOV e CREMOV das contas de seis dígitos, por sistema"),
          journalLines},
         {journal, charts, need(QStringLiteral("CONPLA"), QStringLiteral("BALCO,TITCO,D_C"))},
         QStringLiteral("Procure no módulo DIARIO/RAZAO lançamentos que debitam um sistema e creditam outro, e "
                        "contas do sistema que faltam no plano de contas da entidade (menu PLANO DE CONTAS)."),
         analyticalStatementSystems},
        {QStringLiteral("arquivo-30"), QStringLiteral("Arquivo 30 por lançamento"),
         QStringLiteral("No arquivo 30 (LancamentoContabilItem), em cada lançamento, os itens a débito somam o mesmo "
                        "que os itens a crédito (os lançamentos que o próprio diário deixa desequilibrados aparecem "
                        "na primeira conferência)."),
         QStringLiteral("Débitos"), QStringLiteral("Créditos"),
         {QStringLiteral("Arquivo 30 gerado como na exportação do mês"), journalLines},
         {journal, charts},
         QStringLiteral("Confira as contas do lançamento no plano de contas da entidade (módulo DIARIO/RAZAO, menu "
                        "PLANO DE CONTAS): uma conta que falta nele deixa o item fora do arquivo."),
         journalFileEntries},
        {QStringLiteral("anexo-iv-paga"), QStringLiteral("Anexo IV, despesa paga"),
         QStringLiteral("No Anexo IV com a despesa PAGA, o total da receita é igual ao total da despesa, no mês e "
                        "até o mês."),
         QStringLiteral("Receita"), QStringLiteral("Despesa"),
         {QStringLiteral("Anexo IV (cálculo do programa), base PAGA: totais do mês e até o mês")},
         {journal, movements, accounts, commitments, allocations},
         QStringLiteral("Compare os saldos de caixa e bancos do módulo CONTAS, menu CONTAS CORRENTES, com os "
                        "lançamentos do diário (módulo DIARIO/RAZAO): cada recebimento e cada pagamento movimenta "
                        "uma conta e lança suas partidas."),
         [](AuditScope& scope) { return financialStatementSides(scope, AnnexOptions::Basis::Paga); }},
        {QStringLiteral("anexo-iv-empenhada"), QStringLiteral("Anexo IV, despesa empenhada"),
         QStringLiteral("No Anexo IV com a despesa EMPENHADA, o total da receita é igual ao total da despesa, no mês "
                        "e até o mês."),
         QStringLiteral("Receita"), QStringLiteral("Despesa"),
         {QStringLiteral("Anexo IV (cálculo do programa), base EMPENHADA: totais do mês e até o mês")},
         {journal, movements, accounts, commitments, allocations},
         QStringLiteral("Confira a inscrição da despesa empenhada e não paga no módulo CONTAS, menu DESPESA, e os "
                        "lançamentos correspondentes no módulo DIARIO/RAZAO."),
         [](AuditScope& scope) { return financialStatementSides(scope, AnnexOptions::Basis::Empenhada); }},
        {QStringLiteral("anexo-i"), QStringLiteral("Anexo I por conta bancária"),
         QStringLiteral("No Anexo I, para cada conta, o saldo contábil menos os depósitos não creditados mais os "
                        "cheques não debitados é igual ao saldo final."),
         QStringLiteral("Saldo conciliado"), QStringLiteral("Saldo final"),
         {QStringLiteral("Anexo I (cálculo do programa): CONCILIACAO no último dia do mês")},
         {need(QStringLiteral("CONCILIACAO")), accounts, need(QStringLiteral("BANCOS"), QStringLiteral("BANCO,NOME"))},
         QStringLiteral("Confira os movimentos e a conciliação da conta no módulo CONTAS, menu CONTAS CORRENTES, "
                        "MANUTENCAO."),
         bankReconciliationAccounts},
        {QStringLiteral("arquivo-17-anexo-ix"), QStringLiteral("Arquivo 17 e Anexo IX"),
         QStringLiteral("Os pagamentos do mês no arquivo 17 (Pagamentos) somam o total do Anexo IX (pagamentos "
                        "orçamentários)."),
         QStringLiteral("Arquivo 17"), QStringLiteral("Anexo IX"),
         {QStringLiteral("Arquivo 17 gerado como na exportação do mês (cada parcela uma vez por tipo de conta)"),
          QStringLiteral("Anexo IX (cálculo do programa), pagamentos orçamentários: total VAPAG")},
         {commitments, allocations, splits, accounts},
         QStringLiteral("Confira o rateio dos cheques das ordens de pagamento do mês no módulo CONTAS, menu \"Conta "
                        "Corrente\" > \"6-Ordem de pagamento\", e os pagamentos de restos a pagar, que vão a outro "
                        "arquivo."),
         paymentsFileAgainstAnnex},
        {QStringLiteral("arquivos-14-15-anexo-viii"), QStringLiteral("Arquivos 14 e 15 e Anexo VIII"),
         QStringLiteral("Os empenhos do mês no arquivo 14 (Empenhos), menos os estornos do arquivo 15 "
                        "(EmpenhoEstorno), somam o total do Anexo VIII."),
         QStringLiteral("Arquivos 14 - 15"), QStringLiteral("Anexo VIII"),
         {QStringLiteral("Arquivos 14 e 15 gerados como na exportação do mês"),
          QStringLiteral("Anexo VIII (cálculo do programa), com as anulações: total VADEM")},
         {commitments, allocations},
         QStringLiteral("Confira os empenhos e anulações do mês no módulo CONTAS, menu \"DESPESA\", 1-EMPENHOS: "
                        "fornecedor, vínculo e dotação de cada um."),
         commitmentsFilesAgainstAnnex},
        {QStringLiteral("pago-liquidado"), QStringLiteral("Pagamento acima da liquidação"),
         QStringLiteral("Em cada empenho e parcela, o pago até o fim do mês não passa do liquidado."),
         QStringLiteral("Pago"), QStringLiteral("Liquidado"),
         {commitmentRows, shown(kAnnulmentsStatement), shown(kLiquidationsStatement), shown(kPaymentsStatement)},
         {commitments, allocations, need(QStringLiteral("VIEWLIQ"), QStringLiteral("PKEMP,NUMSUB,NUMSUBA,DATAE,VADEM")),
          need(QStringLiteral("VIEWVAPAG"), QStringLiteral("PKEMP,NUMSUB,DTPAG,VAPAG"))},
         kCommitmentAdvice, paymentsAboveLiquidation},
        {QStringLiteral("liquidado-empenhado"), QStringLiteral("Liquidação acima do empenho"),
         QStringLiteral("Em cada empenho, o liquidado até o fim do mês não passa do empenhado menos as anulações."),
         QStringLiteral("Liquidado"), QStringLiteral("Empenhado"),
         {commitmentRows, shown(kAnnulmentsStatement), shown(kLiquidationsStatement)},
         {commitments, allocations, need(QStringLiteral("VIEWLIQ"), QStringLiteral("PKEMP,NUMSUB,NUMSUBA,DATAE,VADEM"))},
         kCommitmentAdvice, liquidationsAboveCommitment},
        {QStringLiteral("conciliacao"), QStringLiteral("Movimentos bancários não conciliados"),
         QStringLiteral("Cada movimento de conta bancária lançado antes do mês aparece no extrato do banco até o fim "
                        "do mês, e nenhum aparece no extrato antes de ser lançado."),
         QStringLiteral("Lançado"), QStringLiteral("Conciliado"),
         {shown(kBankItemsStatement, QStringLiteral("C.EMPRESA"))},
         {movements, accounts},
         QStringLiteral("Confira o extrato do banco e a conciliação da conta no módulo CONTAS, menu CONTAS CORRENTES, "
                        "MANUTENCAO; um cheque que não será descontado é cancelado no menu \"Conta Corrente\"."),
         unreconciledBankItems},
    };
}

} // namespace

// A function-local static is initialised on the first call, and C++ makes that initialisation
// thread-safe. Every later call returns the same list, so pointers into it, such as
// AuditCheckResult::check, stay valid for the rest of the program.
const QList<AuditCheck>& auditChecks()
{
    static const QList<AuditCheck> checks = buildChecks();
    return checks;
}

} // namespace kvbzu
