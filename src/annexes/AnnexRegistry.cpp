/*
 * Holds the fixed list of annex entries. buildEntries() lists every annex with its caption,
 * description, icon and command-line options, and marks the entries that only show a notice. It
 * then plugs the compute and layout functions into the built annexes by roman numeral.
 * annexEntries() builds the list once, findAnnex() looks an entry up, and computeAnnex() runs an
 * entry, rewrapping database failures as an Error.
 */
#include "annexes/AnnexRegistry.h"

#include "annexes/AnalyticalStatement.h"
#include "annexes/AnnexStopped.h"
#include "annexes/BankReconciliation.h"
#include "annexes/ExpenditureExecution.h"
#include "annexes/FinancialStatement.h"
#include "annexes/AdditionalCredits.h"
#include "annexes/CashBook.h"
#include "annexes/CommitmentsIssued.h"
#include "annexes/PaymentsMade.h"
#include "annexes/RemainsToPay.h"
#include "annexes/RevenueExecution.h"
#include "annexes/StockFlow.h"
#include "db/DatabaseError.h"

namespace kvbzu {

namespace {

AnnexEntry entry(const QString& roman, const QString& description, int icon, QList<AnnexOption> options = {})
{
    AnnexEntry e;
    e.roman = roman;
    // The caption is always derived from the numeral, so the list column and the failure text
    // always agree with it.
    e.caption = QStringLiteral("ANEXO ") + roman;
    e.description = description;
    e.icon = icon;
    e.options = std::move(options);
    return e;
}

AnnexEntry notice(const QString& roman, const QString& description, int icon, const QString& text)
{
    AnnexEntry e = entry(roman, description, icon);
    // A notice entry gets no computation; computeAnnex stops on the notice before reaching any
    // compute call.
    e.notice = UserMessage{QStringLiteral("Relatórios"), MessageIcon::Information, text, MessageButtons::Ok};
    return e;
}

// Gives a built annex its computation and page layout.
void plug(QList<AnnexEntry>& entries, const QString& roman, AnnexCompute compute, AnnexLayOut layOut)
{
    // Every entry is checked against the numeral. A numeral that is not in the list changes
    // nothing, and plugging the same numeral twice keeps the later functions.
    for (AnnexEntry& e : entries) {
        if (e.roman == roman) {
            e.compute = std::move(compute);
            e.layOut = std::move(layOut);
        }
    }
}

QList<AnnexEntry> buildEntries()
{
    using O = AnnexOption;
    QList<AnnexEntry> entries{
        entry(QStringLiteral("I"), QStringLiteral("Conciliação Bancária"), 0, {O::Account}),
        entry(QStringLiteral("II"), QStringLiteral("Demonstrativo do Fluxo de Almoxarifado"), 0, {O::Destination}),
        entry(QStringLiteral("III"), QStringLiteral("Demonstrativo Analítico"), 0, {O::Option}),
        entry(QStringLiteral("IV"), QStringLiteral("Demostrativo Financeiro"), 0, {O::Basis}),
        entry(QStringLiteral("V"), QStringLiteral("Demonstrativo da Execução da Receita Orçamentária"), 0),
        entry(QStringLiteral("VI"), QStringLiteral("Demonstrativo da Execução da Despesa Orçamentária"), 0),
        entry(QStringLiteral("VII"), QStringLiteral("Demonstrativo da Conta Caixa"), 0, {O::Option}),
        entry(QStringLiteral("VIII"), QStringLiteral("Relação de Empenhos Emitidos"), 0, {O::HideCancellations}),
        entry(QStringLiteral("IX"), QStringLiteral("Relação de Pagamentos Realizados"), 0, {O::Types}),
        entry(QStringLiteral("X"), QStringLiteral("Demonstrativos dos Créditos Adicionais"), 0),
        notice(QStringLiteral("XI"), QStringLiteral("Demonstrativo dos Adiantamentos Concedidos"), 3,
               QStringLiteral("Emitir Relatório pelo Módulo ::CONTAS::\nMenu Relatórios> Opção> 18. Relação de "
                              "Adiantamentos")),
        entry(QStringLiteral("XII"), QStringLiteral("Relação de Restos a Pagar"), 0, {O::AllYears}),
        notice(QStringLiteral("XIII"), QStringLiteral("Demonstrativo das Transferências Recebidas dos Entes Consorciados"),
               2,
               QStringLiteral("EM DESENVOLVIMENTO (DEMONSTRATIVO DE RECOLHIMENTO DAS CONTRIBUIÇÕES PREVIDENCIARIAS AO "
                              "RPPS)")),
    };
    // Each built annex plugs in here, one line per annex.
    plug(entries, QStringLiteral("III"), computeAnnexIII, layOutAnnexIII);
    plug(entries, QStringLiteral("IV"), computeAnnexIV, layOutAnnexIV);
    plug(entries, QStringLiteral("VII"), computeAnnexVII, layOutAnnexVII);
    plug(entries, QStringLiteral("VIII"), computeAnnexVIII, layOutAnnexVIII);
    plug(entries, QStringLiteral("IX"), computeAnnexIX, layOutAnnexIX);
    plug(entries, QStringLiteral("X"), computeAnnexX, layOutAnnexX);
    plug(entries, QStringLiteral("XII"), computeAnnexXII, layOutAnnexXII);
    plug(entries, QStringLiteral("V"), computeAnnexV, layOutAnnexV);
    plug(entries, QStringLiteral("VI"), computeAnnexVI, layOutAnnexVI);
    plug(entries, QStringLiteral("I"), computeAnnexI, layOutAnnexI);
    plug(entries, QStringLiteral("II"), computeAnnexII, layOutAnnexII);
    return entries;
}

} // namespace

const QList<AnnexEntry>& annexEntries()
{
    // A function-local static is initialised once, on the first call, and C++ makes that
    // initialisation thread-safe; the list then lives for the rest of the program.
    static const QList<AnnexEntry> entries = buildEntries();
    return entries;
}

const AnnexEntry* findAnnex(const QString& roman)
{
    // The input is trimmed and upper-cased before comparing, so " iv " finds ANEXO IV. The
    // returned pointer points into the static list and stays valid.
    const QString wanted = roman.trimmed().toUpper();
    for (const AnnexEntry& e : annexEntries())
        if (e.roman == wanted)
            return &e;
    return nullptr;
}

QString annexFailureText(const AnnexEntry& entry, const DatabaseError& error)
{
    return QStringLiteral("O %1 (%2) não foi emitido.\n\n").arg(entry.caption, entry.description) + error.explained();
}

AnnexData computeAnnex(const AnnexEntry& entry, const AnnexContext& context)
{
    // A notice entry raises AnnexStopped carrying its message, so the caller receives that message
    // instead of data.
    if (entry.notice)
        throw AnnexStopped(*entry.notice);
    try {
        // Only DatabaseError is rewrapped with the annex's caption and description. An
        // AnnexStopped thrown by a compute function, and any other exception, passes through
        // unchanged.
        return entry.compute(context);
    } catch (const DatabaseError& e) {
        // Nothing of a report whose statement or read failed is kept.
        throw Error(annexFailureText(entry, e));
    }
}

} // namespace kvbzu
