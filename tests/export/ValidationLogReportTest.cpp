/*
 * Tests how ValidationLogReport lays a ValidationLog out as printable pages under a client header.
 * Each test fills a log with ESCREVE_ERRO and lays it out into a ReportDocument. It then compares
 * each page's text, read back with pageLines, against the five header lines plus the expected
 * findings. The cases are an empty log, the order and grouping of findings, and page breaks under
 * long solutions. One test also renders to PDF and counts the pages back.
 */
#include "export/ValidationLogReport.h"
#include "reports/PdfInfo.h"
#include "reports/ReportPages.h"
#include "reports/engine/ReportPdf.h"
#include "support/Printers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kvbzu;
using test::pageLines;

namespace {

// These four values come back as the second to fourth header lines, with the year prefixed by
// "Exercício:".
const ClientHeader kClient{QStringLiteral("PREFEITURA MUNICIPAL DE VILA NOVA"), QStringLiteral("RUA DAS FLORES, 100"),
                           QStringLiteral("12.345.678/0001-90"), QStringLiteral("2011")};

QStringList headerLines(int page, int pages)
{
    // The first header line carries both the page number and the page total, so it differs on
    // every page.
    return {QStringLiteral("PREFEITURA MUNICIPAL DE VILA NOVA | Página %1 de %2").arg(page).arg(pages),
            QStringLiteral("RUA DAS FLORES, 100"), QStringLiteral("12.345.678/0001-90"),
            QStringLiteral("Exercício: 2011"), QStringLiteral("RELATORIO DE ERROS EXPORTAÇÃO MORVEX")};
}

TEST(ValidationLogReportTest, AnEmptyLogPrintsOneBlankPage)
{
    // An empty log still yields one page, left blank.
    const ReportDocument document = ValidationLogReport(kClient).layOut(ValidationLog());
    ASSERT_EQ(document.pages.size(), 1);
    EXPECT_TRUE(document.pages[0].isBlank());

    QTemporaryDir dir;
    renderToPdf(document, dir.filePath(QStringLiteral("erros.pdf")));
    // pdfInfo reads the written file back, so this checks the renderer's output and not only the
    // layout.
    EXPECT_EQ(test::pdfInfo(dir.filePath(QStringLiteral("erros.pdf"))).pages, 1);
}

// A TIPO that comes back after another prints again as a group of its own:
// the report keeps the log's order, the grid's order.
TEST(ValidationLogReportTest, FindingsPrintInTheLogsOrderGroupedByTipoThenIdUnderTheClientHeader)
{
    ValidationLog log;
    log.ESCREVE_ERRO(1, QStringLiteral("PPA/LDO"), QStringLiteral("10"), QStringLiteral("CODIGO DO PROGRAMA INVALIDO"),
                     QStringLiteral("INFORME NO MODULO CONTAS"));
    log.ESCREVE_ERRO(2, QStringLiteral("UNIDADE ORCAMENTARIA"), QStringLiteral("02010"),
                     QStringLiteral("CODIGO DA UNIDADE ORCAMENTARIA INVALIDO"), QStringLiteral("TABELA DA DESPESA"));
    log.ESCREVE_ERRO(3, QStringLiteral("PPA/LDO"), QStringLiteral("11"), QStringLiteral("PROGRAMA SEM OBJETIVO"),
                     QStringLiteral("INFORME O OBJETIVO"));

    const ReportDocument document = ValidationLogReport(kClient).layOut(log);
    ASSERT_EQ(document.pages.size(), 1);
    EXPECT_EQ(document.title, QStringLiteral("RELATORIO DE ERROS EXPORTAÇÃO MORVEX"));
    // Each finding prints as three rows (Tipo with ID, Erro, Solução), in the order ESCREVE_ERRO
    // was called.
    EXPECT_EQ(pageLines(document.pages[0]),
              headerLines(1, 1) + QStringList({"Tipo: | PPA/LDO | ID: | 10",
                                              "Erro: | CODIGO DO PROGRAMA INVALIDO",
                                              "Solução: | INFORME NO MODULO CONTAS",
                                              "Tipo: | UNIDADE ORCAMENTARIA | ID: | 02010",
                                              "Erro: | CODIGO DA UNIDADE ORCAMENTARIA INVALIDO",
                                              "Solução: | TABELA DA DESPESA",
                                              "Tipo: | PPA/LDO | ID: | 11",
                                              "Erro: | PROGRAMA SEM OBJETIVO",
                                              "Solução: | INFORME O OBJETIVO"}));
    // The ID heading is a framed box; a rule closes the page.
    EXPECT_EQ(document.pages[0].boxes.size(), 3);
    // The page is A4 portrait regardless of how much the log holds.
    EXPECT_EQ(document.pageLayout.pageSize().id(), QPageSize::A4);
    EXPECT_EQ(document.pageLayout.orientation(), QPageLayout::Portrait);
}

TEST(ValidationLogReportTest, TheWholeSolutionPrintsAndEachIdStaysWithItsFindingOnItsPage)
{
    // Three repetitions make the solution long enough to wrap over several lines; trimmed drops
    // the trailing space the last copy adds.
    const QString solution = QStringLiteral("ACESSE O MODULO CONTAS, MENU CADASTROS AUXILIARES, TABELA DA DESPESA, "
                                            "E INFORME O CODIGO DA FUNCAO, DA SUBFUNCAO E DO PROGRAMA DE CADA "
                                            "FICHA; DEPOIS GERE OS ARQUIVOS NOVAMENTE PARA O MES DE REFERENCIA. ")
                                 .repeated(3)
                                 .trimmed();
    ValidationLog log;
    // Forty identical findings with long solutions force at least three pages, so page breaks get
    // exercised.
    for (int i = 1; i <= 40; ++i)
        log.ESCREVE_ERRO(6, QStringLiteral("FICHA"), QString::number(i), QStringLiteral("FICHA SEM PROGRAMA"),
                         solution);

    const ReportDocument document = ValidationLogReport(kClient).layOut(log);
    ASSERT_GE(document.pages.size(), 3);
    int findings = 0;
    for (int p = 0; p < document.pages.size(); ++p) {
        const QStringList lines = pageLines(document.pages[p]);
        // Every page repeats the header, with its own number out of the final total.
        EXPECT_EQ(lines.mid(0, 5), headerLines(p + 1, int(document.pages.size())));
        // A page never ends on a Tipo heading, so a finding's heading and ID are never left apart
        // from its text.
        EXPECT_FALSE(lines.last().startsWith(u"Tipo:")) << "page " << p + 1;
        for (const PlacedText& text : document.pages[p].texts) {
            if (text.text().startsWith(u"ACESSE")) {
                // Rejoining the wrapped lines with spaces must give back the whole solution. That
                // proves no words were lost and no solution was split across pages.
                EXPECT_EQ(text.lines.join(u' '), solution);
                ++findings;
            }
        }
    }
    // Every one of the 40 solutions is found whole, once.
    EXPECT_EQ(findings, 40);
}

} // namespace
