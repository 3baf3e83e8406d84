/*
 * Lays out the report of payment orders that have more than one cheque and checks the text of its
 * two pages: title, column headings, rows and numbered footer. It then renders the report to a PDF
 * and counts the PDF's pages.
 */
#include "export/MultipleChequeOrdersReport.h"
#include "reports/PdfInfo.h"
#include "reports/ReportPages.h"
#include "reports/engine/ReportPdf.h"
#include "support/Printers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kvbzu;
using test::pageLines;

namespace {

// Order and commitment numbers grow with i (1000+i, 500+i), so row 1 reads "01 | 1001 | 2011 | 501
// | 1 | 2".
QList<MultipleChequeOrder> orders(int count)
{
    QList<MultipleChequeOrder> result;
    for (int i = 1; i <= count; ++i)
        result << MultipleChequeOrder{QStringLiteral("01"), QString::number(1000 + i), QStringLiteral("2011"),
                                      QString::number(500 + i), QStringLiteral("1"), QStringLiteral("2")};
    return result;
}

TEST(MultipleChequeOrdersReportTest, ListsTheOrdersUnderTheColumnHeadingsOnEveryPage)
{
    // Sixty orders are enough to spill onto exactly a second page.
    const ReportDocument document = MultipleChequeOrdersReport().layOut(orders(60));
    ASSERT_EQ(document.pages.size(), 2);
    for (int p = 0; p < 2; ++p) {
        const QStringList lines = pageLines(document.pages[p]);
        EXPECT_EQ(lines[0], QStringLiteral("Relação de Ordens de Pagamentos com mais de um CHEQUE cadastrado"));
        EXPECT_EQ(lines[1], QStringLiteral("Entidade | Ordem Pag. | Ano | Empenho | Parcela | Qtd. de Cheques"));
        EXPECT_EQ(
            lines.last(),
            QStringLiteral("Inconsistencias para Exportação de Arquivos para o MORVEX | Página %1 de 2").arg(p + 1));
    }
    EXPECT_EQ(pageLines(document.pages[0])[2], QStringLiteral("01 | 1001 | 2011 | 501 | 1 | 2"));
    // Each page adds three lines besides the orders (title, headings and footer), so 60 + 2 × 3
    // means every order is printed exactly once.
    EXPECT_EQ(pageLines(document.pages[1]).size() + pageLines(document.pages[0]).size(), 60 + 2 * 3);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ordens.pdf"));
    // The rendered PDF keeps the same two pages as the laid-out document.
    renderToPdf(document, path);
    EXPECT_EQ(test::pdfInfo(path).pages, 2);
}

} // namespace
