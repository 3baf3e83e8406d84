/*
 * Runs MonthAudit over the faulted books from fillAuditFaults and checks what it reports. In March
 * each of the three faults is found once, whether the entity is 0 or 1. In February the cheque
 * counts as still in transit. A check whose table is missing is reported as not run, with kNotRun
 * as the exit status. Cancelling throws AuditCancelled instead of returning a report. The audit
 * helper builds a fresh Tdm for each run and sets MEXER and ResolucaoZU before auditing. findings
 * flattens a report into one line per difference or not-run check.
 */
#include "audit/AuditFixture.h"

#include "annexes/AnnexClient.h"
#include "annexes/ResolutionHeading.h"
#include "audit/AuditJson.h"
#include "audit/AuditScope.h"
#include "audit/MonthAudit.h"
#include "db/Tdm.h"
#include "support/RecordingMessageService.h"

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

AuditReport audit(test::TestDatabase& db, int month, int entity = 0)
{
    test::RecordingMessageService messages;
    Tdm dm(db.installation(), messages, [] {});
    // MEXER is read first because the resolution heading is chosen from it.
    dm.MEXER = AnnexClient::read(dm).mexer;
    dm.ResolucaoZU = resolutionHeadingFor(dm.MEXER).annexes;
    return MonthAudit(dm, month, entity).run();
}

// Each difference as "check: place first second", each check not run as
// "check: not run".
QStringList findings(const AuditReport& report)
{
    QStringList lines;
    for (const AuditCheckResult& result : report.results) {
        if (result.status == AuditCheckResult::Status::NotRun)
            lines << result.check->id + QStringLiteral(": not run: ") + result.reason;
        for (const AuditDifference& difference : result.differences)
            lines << QStringLiteral("%1: %2 %3 %4")
                         .arg(result.check->id, difference.place, difference.first.toText(), difference.second.toText());
    }
    return lines;
}

TEST(MonthAuditTest, FindsEachFaultOnceWhereItLies)
{
    test::TestDatabase db;
    test::fillAuditFaults(db);
    for (const int entity : {0, 1}) {
        const AuditReport report = audit(db, 3, entity);
        EXPECT_EQ(findings(report),
                  (QStringList{"lancamentos: Lançamento 01/0002 de 06/03/2012 80 50",
                               "pago-liquidado: Empenho 10, parcela 1 120 100",
                               "conciliacao: Conta bancária BC1, movimento de 20/02/2012, cheque 500, não conciliado -120 0"}))
            << "entity " << entity << "\n" << report.textLines().join(u'\n').toStdString();
        EXPECT_EQ(report.exitStatus(), AuditReport::kDifferences);
    }
}

TEST(MonthAuditTest, BankItemsOfTheMonthStillInTransitAreNoFault)
{
    test::TestDatabase db;
    test::fillAuditFaults(db);
    // In February the cheque was booked that same month: still in transit.
    const AuditReport report = audit(db, 2);
    for (const AuditCheckResult& result : report.results)
        if (result.check->id == u"conciliacao")
            EXPECT_EQ(result.status, AuditCheckResult::Status::Consistent);
}

TEST(MonthAuditTest, CheckWhoseTableIsMissingIsNotRunNeverPassed)
{
    test::TestDatabase db;
    // Two objects are dropped, yet only one not-run finding is expected, and its reason names
    // RATEIO_PAGAMENTO.
    db.sql(QStringLiteral("DROP VIEW VIEWVAPAG_ORDPG"));
    db.sql(QStringLiteral("DROP TABLE RATEIO_PAGAMENTO"));
    const AuditReport report = audit(db, 3);
    EXPECT_EQ(findings(report),
              QStringList{"arquivo-17-anexo-ix: not run: O banco de dados não tem os dados desta conferência: a tabela "
                          "RATEIO_PAGAMENTO não existe."});
    EXPECT_EQ(report.exitStatus(), AuditReport::kNotRun);
    // The JSON form must carry the same exit status as the report.
    EXPECT_EQ(auditJson(report).value(QStringLiteral("exitStatus")).toInt(), AuditReport::kNotRun);
}

// "Cancelar" asked while the second check runs ends the whole audit: no
// report comes back, so no check can pass for one that did not run.
TEST(MonthAuditTest, CancellingEndsTheAuditWithoutAReport)
{
    test::TestDatabase db;
    test::fillAuditFaults(db);
    test::RecordingMessageService messages;
    Tdm dm(db.installation(), messages, [] {});
    dm.MEXER = AnnexClient::read(dm).mexer;
    MonthAudit audit(dm, 3, 0);
    int started = 0;
    // Progress can also arrive with an empty check name, so only non-empty names count as a
    // started check.
    audit.setProgress([&started](int, int, const QString& check) {
        if (!check.isEmpty())
            ++started;
    });
    // Cancelling once the second check starts, together with started == 2 below, shows that no
    // third check began.
    audit.setCancelRequest([&started] { return started >= 2; });
    EXPECT_THROW(audit.run(), AuditCancelled);
    EXPECT_EQ(started, 2);
}

} // namespace
