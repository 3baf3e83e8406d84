/*
 * Turns the results of one month's audit into what the command line reports: per-check totals and
 * summaries, the count of differences across all checks, the exit status and the printed lines.
 * textLines walks the results in their stored order, so its output follows the table's order.
 * textLines and exitStatus both use differenceCount and anyNotRun with the same precedence, so the
 * closing line and the exit status agree. Every result must point at its check, because textLines
 * dereferences it without testing it.
 */
#include "audit/AuditReport.h"

#include "reports/engine/MoneyFormat.h"

namespace kvbzu {

Money AuditCheckResult::total() const
{
    // With no differences the total is a default-constructed Money.
    Money sum;
    for (const AuditDifference& difference : differences)
        sum += difference.difference();
    return sum;
}

QString AuditCheckResult::summary() const
{
    // NotRun only breaks out of the switch; the return after the switch supplies its text.
    switch (status) {
    case Status::Consistent:
        return QStringLiteral("Consistente");
    case Status::Differences:
        return QStringLiteral("%1 diferença(s)").arg(differences.size());
    case Status::NotRun:
        break;
    }
    return QStringLiteral("Não executada");
}

int AuditReport::differenceCount() const
{
    int count = 0;
    for (const AuditCheckResult& result : results)
        count += int(result.differences.size());
    return count;
}

bool AuditReport::anyNotRun() const
{
    for (const AuditCheckResult& result : results)
        if (result.status == AuditCheckResult::Status::NotRun)
            return true;
    return false;
}

// Differences outrank checks that did not run. One difference in any check gives kDifferences (1)
// even when other checks are NotRun. A NotRun gives 2 only when no check found differences.
int AuditReport::exitStatus() const
{
    if (differenceCount() > 0)
        return kDifferences;
    return anyNotRun() ? kNotRun : kConsistent;
}

QString AuditReport::heading() const
{
    // The month is zero-padded to two digits, so month 3 with fiscal year 2011 gives "03/2011".
    const QString period = QStringLiteral("%1/%2").arg(month, 2, 10, QLatin1Char('0')).arg(fiscalYear);
    // Entity 0 stands for all entities together.
    if (entity == 0)
        return period + QStringLiteral(" - Consolidado");
    return period + QStringLiteral(" - Entidade %1").arg(entity, 2, 10, QLatin1Char('0'));
}

QStringList AuditReport::textLines() const
{
    QStringList lines{QStringLiteral("Conferência do Mês ") + heading()};
    for (const AuditCheckResult& result : results) {
        // Dereferenced without a test, so each result must carry its check.
        const AuditCheck& check = *result.check;
        switch (result.status) {
        case AuditCheckResult::Status::Consistent:
            lines << QStringLiteral("[OK] %1").arg(check.name);
            break;
        case AuditCheckResult::Status::NotRun:
            lines << QStringLiteral("[NÃO EXECUTADA] %1: %2").arg(check.name, result.reason);
            break;
        case AuditCheckResult::Status::Differences:
            lines << QStringLiteral("[DIFERENÇAS] %1: %2 diferença(s), total %3")
                         .arg(check.name)
                         .arg(result.differences.size())
                         .arg(auditMoney(result.total()));
            // One indented line per difference, labelling the two amounts with the check's own
            // labels.
            for (const AuditDifference& difference : result.differences)
                lines << QStringLiteral("    %1: %2 %3; %4 %5; diferença %6")
                             .arg(difference.place, check.firstLabel, auditMoney(difference.first), check.secondLabel,
                                  auditMoney(difference.second), auditMoney(difference.difference()));
            // The advice is printed only in the Differences case.
            lines << QStringLiteral("    Onde corrigir: %1").arg(check.advice);
            break;
        }
    }
    // The verdict uses the same precedence as exitStatus: differences first, then checks that did
    // not run.
    const int count = differenceCount();
    if (count > 0)
        lines << QStringLiteral("Resultado: %1 diferença(s) encontrada(s).").arg(count);
    else if (anyNotRun())
        lines << QStringLiteral("Resultado: nenhuma diferença, mas há conferências não executadas.");
    else
        lines << QStringLiteral("Resultado: o mês está consistente.");
    return lines;
}

QString auditMoney(const Money& amount)
{
    // Hands the amount to the shared report formatter as its text.
    return formatMoney(QVariant(amount.toText()));
}

} // namespace kvbzu
