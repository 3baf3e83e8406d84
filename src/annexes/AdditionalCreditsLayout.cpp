/*
 * Lays out annex X on an A4 landscape frame: a page header drawn piece by piece from the labels
 * computeAnnexX set, a three-row boxed heading, one detail line per decree row, and a summary with
 * the seven totals, the supplemented total and three signature blocks. Every box, heading and
 * total is placed by looking up its field through columnLeft and columnWidth on the list from
 * columns(). Moving or resizing a column therefore moves everything drawn for it. The amount
 * fields are found by the names computeAnnexX uses for its rows and totals, so the two lists must
 * keep the same names.
 */
#include "annexes/AdditionalCredits.h"
#include "annexes/AnnexColumns.h"
#include "annexes/AnnexFrame.h"
#include "annexes/AnnexFrameTexts.h"

namespace kvbzu {

namespace {

// Same seven names, in the same order, as the sums of computeAnnexX. Detail cells and totals are
// read by these names, and the heading code takes positions 0–2 and 3–5 as the two credit groups.
const QStringList kAmounts{QStringLiteral("ANULACAO"),       QStringLiteral("EXCESSO"),       QStringLiteral("CREDITO"),
                           QStringLiteral("EXTRA_ANULACAO"), QStringLiteral("EXTRA_EXCESSO"), QStringLiteral("EXTRA_CREDITO"),
                           QStringLiteral("REMANEJAMENTO")};

QList<AnnexColumn> columns()
{
    using Kind = AnnexColumn::Kind;
    // The four act columns (law number and date, decree number and date) are 18 + 20 + 20 + 20 =
    // 78 wide in all.
    QList<AnnexColumn> list{
        {{QStringLiteral("Nº")}, QStringLiteral("LEI"), 18},
        {{QStringLiteral("DATA")}, QStringLiteral("DTLEI"), 20, Kind::Date},
        {{QStringLiteral("Nº")}, QStringLiteral("DECRETO"), 20},
        {{QStringLiteral("DATA")}, QStringLiteral("DTLAN"), 20, Kind::Date},
    };
    const QList<QStringList> headings{{QStringLiteral("ANULAÇÃO")}, {QStringLiteral("EXCESSO")},
                                      {QStringLiteral("SUPERAVIT"), QStringLiteral("OP. DE CREDITO")}};
    // Amounts 0 to 5 reuse the three headings twice through i % 3, so i = 4 shows EXCESSO under
    // the special group as i = 1 does under the supplementary one. Amount 6 is REMANEJAMENTO. Each
    // amount column is 29 wide, 203 for the seven.
    for (int i = 0; i < 7; ++i)
        list << AnnexColumn{i < 6 ? headings.at(i % 3) : QStringList{QStringLiteral("REMANEJAMENTO")}, kAmounts.at(i),
                            29, Kind::Money};
    return list;
}

} // namespace

ReportDocument layOutAnnexX(const AnnexData& data)
{
    AnnexFrame frame(data, {QPageSize::A4, QPageLayout::Landscape});
    const QList<AnnexColumn> list = columns();
    // Its own header: the logo, the entity's name, address, CNPJ and fiscal
    // year beside it, the resolution and the page counter at the right, a
    // rule; the annex and its title centred; the entity and the period; the
    // budget law, the forecast revenue and the supplementation allowed.
    const double w = frame.width();
    // The header band is 74 high, which must hold everything down to the bottom of the heading
    // rows.
    ReportBand& header = frame.definition().pageHeader(74);
    const QImage logo = QImage::fromData(data.logo);
    if (!logo.isNull())
        header.image({0, 0, 18, 18}, logo);
    // Every header text starts at size 8 and is returned by reference, so callers can chain size,
    // weight and alignment onto it.
    const auto text = [&](const QRectF& rect, const QString& content) -> ReportText& {
        return header.text(rect, content).size(8);
    };
    // The entity's texts begin at 20, just right of the 18-wide logo, and stop 90 short of the
    // right edge.
    text({20, 0, w - 90, 5.5}, data.headerText(QStringLiteral("NOME_ENTIDADE"))).size(11).bold();
    text({20, 6, w - 90, 4}, data.headerText(QStringLiteral("ENDERECO_ENTIDADE")));
    text({20, 10, w - 90, 4}, data.headerText(QStringLiteral("CNPJ_ENTIDADE")));
    text({20, 14, w - 90, 4}, QStringLiteral("EXERCÍCIO: ") + data.headerText(QStringLiteral("Exercicio")));
    text({w - 110, 0, 110, 4}, data.headerText(QStringLiteral("titResolucao"))).size(7).italic().align(Qt::AlignRight);
    header.pageNumber({w - 50, 5, 50, 4}, QStringLiteral("Página %1 de %2")).size(7).align(Qt::AlignRight);
    header.line({0, 19}, {w, 19}).width(0.3);
    text({0, 20, w, 5}, data.headerText(FrameLabel::Anexo)).size(10).bold().align(Qt::AlignHCenter);
    text({0, 25, w, 5}, data.headerText(FrameLabel::Periodo)).size(10).bold().align(Qt::AlignHCenter);
    text({0, 31, w * 0.6, 5}, data.headerText(FrameLabel::Entidade)).bold();
    text({w * 0.6, 31, w * 0.4, 5}, data.headerText(QStringLiteral("ppPERIODO"))).bold().align(Qt::AlignRight);
    // top moves down 4.5 for each law line. The four lines end at 37 + 18 = 55, and the extra unit
    // below puts the heading rows at 56 to 71, inside the 74-high band.
    double top = 37;
    const auto line = [&](const QString& content) {
        text({0, top, w, 4.5}, content);
        top += 4.5;
    };
    line(QStringLiteral("LEI ORÇAMENTÁRIA Nº ") + data.headerText(QStringLiteral("pLEI")) + QStringLiteral(" DE ")
         + data.headerText(QStringLiteral("pDATALEI")));
    line(QStringLiteral("RECEITA PREVISTA:  R$ ") + data.headerText(QStringLiteral("pRECEITA")));
    line(QStringLiteral("PERCENTUAL AUTORIZADO NA LEI ORÇAMENTÁRIA PARA"));
    line(QStringLiteral("SUPLEMENTAÇÃO: ") + data.headerText(QStringLiteral("pSUPLEM")));
    top += 1;
    // Three rows of boxed headings: the groups (AUTORIZAÇÃO, SUPLEMENTAÇÃO,
    // ESPECIAL / EXTRAORDINARIO), then LEI and DECRETO, then the number and
    // date of each; the amounts' own headings take the two lower rows, and
    // REMANEJAMENTO all three.
    constexpr double kGroupRow = 5;
    constexpr double kActRow = 4;
    constexpr double kColumnRow = 6;
    const double headingHeight = kGroupRow + kActRow + kColumnRow;
    // A box stretches from the left edge of fromField to the right edge of toField. Group and act
    // boxes therefore follow the columns they cover, and they need no fields of their own.
    const auto box = [&](const QString& text, const QString& fromField, const QString& toField, double rowTop,
                         double height) {
        const double left = columnLeft(list, fromField);
        const double width = columnLeft(list, toField) + columnWidth(list, toField) - left;
        drawColumnHeading(header, AnnexColumn{{text}, {}, width}, left, rowTop, height);
    };
    box(QStringLiteral("AUTORIZAÇÃO"), QStringLiteral("LEI"), QStringLiteral("DTLAN"), top, kGroupRow);
    box(QStringLiteral("SUPLEMENTAÇÃO"), kAmounts.at(0), kAmounts.at(2), top, kGroupRow);
    box(QStringLiteral("ESPECIAL / EXTRAORDINARIO"), kAmounts.at(3), kAmounts.at(5), top, kGroupRow);
    box(QStringLiteral("LEI"), QStringLiteral("LEI"), QStringLiteral("DTLEI"), top + kGroupRow, kActRow);
    box(QStringLiteral("DECRETO"), QStringLiteral("DECRETO"), QStringLiteral("DTLAN"), top + kGroupRow, kActRow);
    // The act columns take only the bottom row, under their LEI or DECRETO box. The amounts under
    // a group box take the two lower rows. REMANEJAMENTO has no group box above it, so it spans
    // the whole 15-unit height.
    for (const AnnexColumn& column : list) {
        const double left = columnLeft(list, column.field);
        if (column.kind != AnnexColumn::Kind::Money)
            drawColumnHeading(header, column, left, top + kGroupRow + kActRow, kColumnRow);
        else if (column.field == kAmounts.last())
            drawColumnHeading(header, column, left, top, headingHeight);
        else
            drawColumnHeading(header, column, left, top + kGroupRow, kActRow + kColumnRow);
    }

    drawColumnFields(frame.definition().detail(4), list, 4);

    ReportBand& summary = frame.definition().summary(40);
    // The TOTAIS box spans the full width of the columns. Its label is centred in the first 76
    // units, over the act columns.
    summary.box({0, 1, columnsWidth(list), 5.5});
    summary.text({1, 1, 76, 5.5}, QStringLiteral("TOTAIS")).bold().size(8).align(Qt::AlignCenter);
    // Each total is right-aligned inside its own amount column, ending 0.5 short of the column's
    // right edge.
    for (const QString& field : kAmounts)
        summary.text({columnLeft(list, field), 1, columnWidth(list, field) - 0.5, 5.5},
                     AnnexFrame::formatTotal(data.totals.value(field)))
            .bold()
            .size(7)
            .align(Qt::AlignRight | Qt::AlignVCenter);
    summary.text({0, 8, frame.width(), 4.5}, data.headerText(QStringLiteral("ppSuplementado"))).bold().size(8);
    // The page is split into thirds. Each signature line is indented 10 into its third and is 20
    // shorter than it. The name goes under the line and the position under the name, from the
    // nomeN and cargoN labels filled from the client record.
    const double third = frame.width() / 3;
    for (int i = 0; i < 3; ++i) {
        const double left = i * third + 10;
        summary.line({left, 26}, {left + third - 20, 26}).width(0.2);
        summary.text({left, 27, third - 20, 4}, data.headerText(QStringLiteral("nome%1").arg(i + 1)))
            .size(8)
            .align(Qt::AlignHCenter);
        summary.text({left, 31, third - 20, 4}, data.headerText(QStringLiteral("cargo%1").arg(i + 1)))
            .size(8)
            .align(Qt::AlignHCenter);
    }
    return frame.layOut(frame.detailRows());
}

} // namespace kvbzu
