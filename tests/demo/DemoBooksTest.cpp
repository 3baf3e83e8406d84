#include "annexes/AnnexClient.h"
#include "annexes/ResolutionHeading.h"
#include "audit/MonthAudit.h"
#include "config/Installation.h"
#include "db/Tdm.h"
#include "demo/DemoInstallation.h"
#include "support/RecordingMessageService.h"
#include "util/Money.h"

#include <QDate>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace kvbzu;

namespace {

// What the month's budget payments given back (cheques returned) amount to.
// Annex IX lists such a payment as a negative line while file 17 sends only
// the payments made (the one given back goes to file 34): in its month Annex
// IX's total lies below file 17's by that amount, on consistent books too.
Money givenBack(Tdm& dm, int month, int entity)
{
    const QDate first(2012, month, 1);
    Rows q = dm.read(QStringLiteral("SELECT -SUM(A.VALOR) FROM RATEIO_PAGAMENTO A INNER JOIN DESPES B ON B.PKEMP = "
                                    "A.PKEMP INNER JOIN DESDIS C ON C.FICHA = B.FICHA WHERE A.VALOR < 0 AND C.EXTRA = "
                                    "'N' AND A.DTLAN BETWEEN ? AND ? AND (? = 0 OR C.EMPRESA = ?)"),
                     {first, first.addMonths(1).addDays(-1), entity, entity});
    return q.next() ? Money::fromVariant(q.value(0)) : Money();
}

// The demo installation at scale 1, checked month by month and entity by
// entity (0 for all together) by the month's audit, as a user runs
// "Conferência do Mês": the demo's books are kept consistently, so every
// check runs and none finds a difference, but for the payments given back.
class DemoBooksTest : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite()
    {
        folder_ = std::make_unique<QTemporaryDir>();
        DemoInstallation(DemoOptions{folder_->path(), 2012, 1}).install();
    }
    static void TearDownTestSuite() { folder_.reset(); }

    // Each difference and each check that did not run, one text each.
    static QStringList findings(int month, int entity)
    {
        test::RecordingMessageService messages;
        Tdm dm(Installation(folder_->path()), messages, [] {});
        dm.MEXER = AnnexClient::read(dm).mexer;
        dm.ResolucaoZU = resolutionHeadingFor(dm.MEXER).annexes;
        const AuditReport report = MonthAudit(dm, month, entity).run();
        const Money returned = givenBack(dm, month, entity);
        QStringList found;
        for (const AuditCheckResult& result : report.results) {
            if (result.status == AuditCheckResult::Status::NotRun)
                found << result.check->id + QStringLiteral(": não executada: ") + result.reason;
            for (const AuditDifference& difference : result.differences) {
                if (result.check->id == u"arquivo-17-anexo-ix" && difference.difference() == returned)
                    continue;
                found << QStringLiteral("%1: %2: %3 / %4")
                             .arg(result.check->id, difference.place, difference.first.toText(),
                                  difference.second.toText());
            }
        }
        return found;
    }

    static std::unique_ptr<QTemporaryDir> folder_;
};

std::unique_ptr<QTemporaryDir> DemoBooksTest::folder_;

TEST_P(DemoBooksTest, EveryEntityOfTheMonthIsConsistent)
{
    const int month = GetParam();
    for (int entity = 0; entity <= 3; ++entity)
        EXPECT_EQ(findings(month, entity), QStringList()) << "month " << month << ", entity " << entity;
}

INSTANTIATE_TEST_SUITE_P(EveryMonth, DemoBooksTest, ::testing::Range(1, 13));

} // namespace
