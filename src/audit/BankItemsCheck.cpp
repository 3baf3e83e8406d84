// The bank statement's check: every movement of a bank account is shown by
// the bank within the month after it was booked, and never before.

#include "audit/AuditScope.h"
#include "audit/AuditStatements.h"
#include "audit/CheckRuns.h"

#include <QDate>
#include <QVariant>

namespace kvbzu {

QList<AuditDifference> unreconciledBankItems(AuditScope& scope)
{
    QVariantList values{scope.firstDay(), scope.lastDay(), scope.lastDay()};
    const QString sql = kBankItemsStatement.arg(scope.entityCondition(QStringLiteral("C.EMPRESA"), values));
    Rows q = scope.select(sql, values);
    QList<AuditDifference> differences;
    while (scope.next(q)) {
        const QDate booked = q.value(1).toDate();
        const QDate cleared = q.value(4).toDate();
        QString place = QStringLiteral("Conta bancária %1, movimento de %2")
                            .arg(q.value(0).toString().trimmed(), booked.toString(QStringLiteral("dd/MM/yyyy")));
        const QString cheque = q.value(2).toString().trimmed();
        if (!cheque.isEmpty())
            place += QStringLiteral(", cheque %1").arg(cheque);
        place += cleared.isValid() && cleared < booked
            ? QStringLiteral(", conciliado em %1, antes do lançamento").arg(cleared.toString(QStringLiteral("dd/MM/yyyy")))
            : QStringLiteral(", não conciliado");
        // The movement as booked against what the bank showed of it by the
        // month's end: nothing.
        differences << AuditDifference{place, Money::fromVariant(q.value(3)), Money()};
    }
    return differences;
}

} // namespace kvbzu
