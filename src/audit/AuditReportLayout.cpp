/*
 * Lays out the printed month audit. reportRows flattens the report into one map per printed row.
 * layOutAuditReport builds a definition grouped on each check's ordinal, with a header band, a
 * detail band and a footer band, and hands the definition and the rows to the report engine.
 * Visibility is decided per row through hasPlace. A check with differences prints its column
 * headings, its rows and its total. A check without differences prints only its name, its result
 * and what it compares. The field names in the bands must match the keys that reportRows fills.
 */
#include "audit/AuditReportLayout.h"

#include "reports/ClientPageHeader.h"
#include "reports/engine/ReportDefinition.h"
#include "reports/engine/ReportLayout.h"
#include "reports/engine/RowListDataSource.h"

#include <QColor>

namespace kvbzu {

namespace {

const QColor kHeadingShade(235, 235, 235);
const QString kTitle = QStringLiteral("CONFERÊNCIA DO MÊS");

// One row per difference; a check without differences has one row with no
// place, so that its heading prints.
QList<QVariantMap> reportRows(const AuditReport& report)
{
    QList<QVariantMap> rows;
    // Numbers the checks from 1 in result order. The group breaks on this number, so two checks
    // with the same name still print apart.
    int order = 0;
    for (const AuditCheckResult& result : report.results) {
        const AuditCheck& check = *result.check;
        // These fields are shared by every row of the check, with the four per-difference fields
        // left empty. A NotRun result shows its reason after the summary, as "Não executada: "
        // followed by the reason. The advice is empty when there are no differences.
        const QVariantMap common{{QStringLiteral("ORDEM"), ++order},
                                 {QStringLiteral("CONFERENCIA"), check.name},
                                 {QStringLiteral("RESULTADO"), result.status == AuditCheckResult::Status::NotRun
                                                                     ? result.summary() + QStringLiteral(": ") + result.reason
                                                                     : result.summary()},
                                 {QStringLiteral("COMPARA"), check.compares},
                                 {QStringLiteral("ROTULO1"), check.firstLabel},
                                 {QStringLiteral("ROTULO2"), check.secondLabel},
                                 {QStringLiteral("TOTAL"), auditMoney(result.total())},
                                 {QStringLiteral("CORRIGIR"), result.differences.isEmpty() ? QString() : check.advice},
                                 {QStringLiteral("ONDE"), QString()},
                                 {QStringLiteral("VALOR1"), QString()},
                                 {QStringLiteral("VALOR2"), QString()},
                                 {QStringLiteral("DIFERENCA"), QString()}};
        // A check without differences still needs one row, or its group would not print. That
        // row's empty ONDE hides the detail and footer bands.
        if (result.differences.isEmpty())
            rows << common;
        // Each difference copies the common fields and fills the four per-difference columns with
        // formatted amounts.
        for (const AuditDifference& difference : result.differences) {
            QVariantMap row = common;
            row[QStringLiteral("ONDE")] = difference.place;
            row[QStringLiteral("VALOR1")] = auditMoney(difference.first);
            row[QStringLiteral("VALOR2")] = auditMoney(difference.second);
            row[QStringLiteral("DIFERENCA")] = auditMoney(difference.difference());
            rows << row;
        }
    }
    return rows;
}

// A non-empty ONDE marks a row built from a difference.
bool hasPlace(const ReportRow& row)
{
    return !row.text(QStringLiteral("ONDE")).isEmpty();
}

} // namespace

ReportDocument layOutAuditReport(const AuditReport& report, const ClientHeader& client)
{
    ReportDefinition definition(QPageSize::A4, QPageLayout::Portrait, QMarginsF(10, 10, 10, 10));
    definition.setTitle(kTitle);
    // Every band's columns are laid out inside this body width. The last column runs from 160 to
    // the width.
    const double width = definition.bodyWidth();

    // The page header carries the title joined with the month heading, such as "CONFERÊNCIA DO MÊS
    // - 03/2011 - Consolidado".
    addClientPageHeader(definition, client, kTitle + QStringLiteral(" - ") + report.heading());

    // Groups rows on the check ordinal, so each check gets one header and one footer.
    ReportGroup& check = definition.group(QStringLiteral("ORDEM"));
    ReportBand& checkHeader = check.header(20);
    checkHeader.box({0, 1.5, width, 6}).fill(kHeadingShade);
    checkHeader.field({2, 2, 110, 5}, QStringLiteral("CONFERENCIA")).bold().align(Qt::AlignVCenter);
    // The result sits right-aligned in the space to the right of the name.
    checkHeader.field({112, 2, width - 114, 5}, QStringLiteral("RESULTADO")).stretch().align(Qt::AlignRight | Qt::AlignVCenter);
    checkHeader.field({2, 8.5, width - 4, 4.5}, QStringLiteral("COMPARA")).stretch().italic();
    // These column headings use the same x positions as the detail fields: place 4 to 100, first
    // amount 100 to 130, second amount 130 to 160, difference 160 to the width. They show only
    // above a check's differences.
    checkHeader.text({4, 14.5, 96, 4.5}, QStringLiteral("Onde procurar")).bold().visibleWhen(hasPlace);
    checkHeader.field({100, 14.5, 30, 4.5}, QStringLiteral("ROTULO1")).bold().align(Qt::AlignRight).visibleWhen(hasPlace);
    checkHeader.field({130, 14.5, 30, 4.5}, QStringLiteral("ROTULO2")).bold().align(Qt::AlignRight).visibleWhen(hasPlace);
    checkHeader.text({160, 14.5, width - 160, 4.5}, QStringLiteral("Diferença")).bold().align(Qt::AlignRight).visibleWhen(hasPlace);

    ReportBand& detail = definition.detail(5);
    // Hidden for the placeholder row of a check without differences.
    detail.visibleWhen(hasPlace);
    detail.field({4, 0.5, 96, 4.5}, QStringLiteral("ONDE")).stretch();
    detail.field({100, 0.5, 30, 4.5}, QStringLiteral("VALOR1")).align(Qt::AlignRight);
    detail.field({130, 0.5, 30, 4.5}, QStringLiteral("VALOR2")).align(Qt::AlignRight);
    detail.field({160, 0.5, width - 160, 4.5}, QStringLiteral("DIFERENCA")).align(Qt::AlignRight);

    ReportBand& checkFooter = check.footer(12);
    // Hidden when the check had no differences, since its only row then has no place.
    checkFooter.visibleWhen(hasPlace);
    checkFooter.text({100, 0.5, 60, 4.5}, QStringLiteral("Total das diferenças")).bold().align(Qt::AlignRight);
    checkFooter.field({160, 0.5, width - 160, 4.5}, QStringLiteral("TOTAL")).bold().align(Qt::AlignRight);
    checkFooter.text({4, 6, 30, 4.5}, QStringLiteral("Onde corrigir:")).bold();
    checkFooter.field({34, 6, width - 34, 4.5}, QStringLiteral("CORRIGIR")).stretch();

    // A thin rule at the foot of every page.
    definition.pageFooter(6).line({0, 1}, {width, 1}).width(0.4);

    // The rows are built once and passed to the engine together with the definition.
    RowListDataSource rows(reportRows(report));
    return layOutReport(definition, rows);
}

} // namespace kvbzu
