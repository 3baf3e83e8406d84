#pragma once

#include "annexes/AnnexData.h"
#include "reports/engine/ReportDefinition.h"
#include "reports/engine/ReportDocument.h"

#include <QList>
#include <QVariantMap>

namespace kvbzu {

// The page of an annex: Letter portrait unless the annex says otherwise;
// margins of 6.35 mm all round.
struct AnnexPageSetup {
    QPageSize::PageSizeId size = QPageSize::Letter;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    // The header label printed as the link line under the title, when the
    // data hold it (Annex III names it ppvinc).
    QString linkLabel = QStringLiteral("ppVinc");
};

// The report frame every annex is drawn in. The page header carries, top to
// bottom: the page counter at the left and the resolution caption at the
// right, a rule, the municipality, the annex label and the title centred,
// the link line when the annex has one, the entity at the left and the
// reference at the right on one line, and below them the annex's column
// headings. The summary ends with the signature block: two signature lines
// side by side, the manager's name and office under the left one, the
// accountant's name and CRC (or what the annex put there) under the right.
// Labels the annex data holds as null do not print.
//
//   AnnexFrame frame(data);
//   ReportBand& header = frame.pageHeader(8);           // 8 mm of column headings
//   header.text({0, frame.headingTop(), 60, 5}, "Títulos");
//   frame.definition().detail(4.5).field({0, 0, 100, 4.5}, "Nome_Conta");
//   ReportBand& summary = frame.summary(7);             // 7 mm of totals
//   return frame.layOut(frame.detailRows());
class AnnexFrame {
public:
    explicit AnnexFrame(const AnnexData& data, AnnexPageSetup setup = {});

    ReportDefinition& definition() { return definition_; }
    double width() const { return definition_.bodyWidth(); }

    // Creates the page header with room for `columnHeadingHeight` mm of
    // column headings, which the annex places from headingTop() down.
    ReportBand& pageHeader(double columnHeadingHeight);
    double headingTop() const { return headingTop_; }

    // Creates the summary with `contentHeight` mm for the annex's totals at
    // its top, followed by the signature block.
    ReportBand& summary(double contentHeight);

    // The detail rows of the data (all datasets, in order), each as a map of
    // its fields, amounts as exact decimal texts.
    QList<QVariantMap> detailRows() const;
    // A row's fields as the report engine reads them.
    static QVariantMap reportRow(const AnnexRow& row);
    // An amount of the data (Money or any number) in the money format
    // "#,0.00;-#,0.00".
    static QString formatTotal(const QVariant& amount);

    ReportDocument layOut(const QList<QVariantMap>& rows) const;

private:
    const AnnexData& data_;
    QString linkLabel_;
    ReportDefinition definition_;
    double headingTop_ = 0;
};

} // namespace kvbzu
