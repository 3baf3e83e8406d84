#include "export/ValidationLogReport.h"

#include "reports/ClientPageHeader.h"
#include "reports/engine/ReportLayout.h"
#include "reports/engine/RowListDataSource.h"

#include <QColor>

namespace kvbzu {

namespace {

const QColor kHeadingShade(235, 235, 235);

// The log's rows in the log's order; a TIPO break starts a new group, so a
// TIPO that comes back after another prints as a group of its own again.
QList<QVariantMap> logRows(const ValidationLog& log)
{
    QList<QVariantMap> rows;
    for (const Finding& finding : log.findings()) {
        rows << QVariantMap{{QStringLiteral("SEQ"), finding.seq},   {QStringLiteral("STATUS"), finding.status},
                            {QStringLiteral("TIPO"), finding.tipo}, {QStringLiteral("ID"), finding.id},
                            {QStringLiteral("ERRO"), finding.erro}, {QStringLiteral("SOLUCAO"), finding.solucao}};
    }
    return rows;
}

} // namespace

ValidationLogReport::ValidationLogReport(const ClientHeader& client)
    : definition_(QPageSize::A4, QPageLayout::Portrait, QMarginsF(10, 10, 10, 10))
{
    definition_.setTitle(kTitle);
    const double width = definition_.bodyWidth();

    addClientPageHeader(definition_, client, kTitle);

    definition_.group(QStringLiteral("TIPO")).keepTogether();
    ReportGroup& id = definition_.group(QStringLiteral("ID"));
    id.keepTogether();
    // The framed "Tipo:"/"ID:" heading; a long TIPO or ID makes it taller.
    ReportBand& idHeader = id.header(8.5);
    idHeader.box({0, 1.5, width, 6}).fill(kHeadingShade).stretchWithBand();
    idHeader.text({2, 2, 12, 5}, QStringLiteral("Tipo:")).bold().align(Qt::AlignVCenter);
    idHeader.field({14, 2, 104, 5}, QStringLiteral("TIPO")).stretch().align(Qt::AlignVCenter);
    idHeader.text({122, 2, 8, 5}, QStringLiteral("ID:")).bold().align(Qt::AlignVCenter);
    idHeader.field({130, 2, 58, 5}, QStringLiteral("ID")).stretch().align(Qt::AlignVCenter);

    ReportBand& detail = definition_.detail(11);
    detail.text({4, 1, 18, 4.5}, QStringLiteral("Erro:")).bold();
    detail.field({22, 1, 168, 4.5}, QStringLiteral("ERRO")).stretch();
    detail.text({4, 5.5, 18, 4.5}, QStringLiteral("Solução:")).bold();
    detail.field({22, 5.5, 168, 4.5}, QStringLiteral("SOLUCAO")).stretch();

    definition_.pageFooter(6).line({0, 1}, {width, 1}).width(0.4);
}

ReportDocument ValidationLogReport::layOut(const ValidationLog& log) const
{
    RowListDataSource rows(logRows(log));
    return layOutReport(definition_, rows);
}

} // namespace kvbzu
