/*
 * Shows a laid-out report in a print preview dialog and sends the same pages to a printer or a PDF
 * file. The constructor sets up printer_ on the report's sheet, and the preview widget calls
 * paintPages with it whenever it needs the pages. Each previewChanged keeps the page spinner and
 * arrow buttons in step through updatePageControls. The holdTopOfPage_ flag starts set and is
 * cleared once the reader scrolls, zooms or picks a page; while it is set, every preview change
 * scrolls back to the top. Printing uses a second printer, so choices made in the print dialog
 * stay off the preview's printer.
 */
#include "reports/windows/ReportPreview.h"

#include "util/MessageService.h"
#include "reports/engine/ReportPainter.h"
#include "reports/engine/ReportPdf.h"
#include "ui_ReportPreview.h"
#include "util/Error.h"

#include <QDir>
#include <QFileDialog>
#include <QGraphicsView>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QScrollBar>

#include <algorithm>

namespace kvbzu {

namespace {

// Each step of "Ampliar" and "Reduzir".
constexpr double kZoomStep = 1.25;

// Sets the printer to the report's sheet, drawn on in full-page mode.
void preparePrinter(QPrinter& printer, const ReportDocument& document)
{
    // Empty margins and full-page mode put the painter's origin at the sheet's corner instead of
    // inside the printer's margins.
    printer.setPageLayout(QPageLayout(document.pageLayout.pageSize(), document.pageLayout.orientation(), QMarginsF(),
                                      QPageLayout::Millimeter));
    printer.setFullPage(true);
    printer.setDocName(document.title);
}

} // namespace

ReportPreview::ReportPreview(ReportDocument document, MessageService& messages, QWidget* parent)
    : QDialog(parent), ui(new Ui::ReportPreview), document_(std::move(document)), messages_(messages),
      printer_(QPrinter::HighResolution)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    if (!document_.title.isEmpty())
        setWindowTitle(document_.title);
    preparePrinter(printer_, document_);

    preview_ = new QPrintPreviewWidget(&printer_, ui->areaPaginas);
    ui->layoutPaginas->addWidget(preview_);
    connect(preview_, &QPrintPreviewWidget::paintRequested, this, &ReportPreview::paintPages);
    connect(preview_, &QPrintPreviewWidget::previewChanged, this, &ReportPreview::updatePageControls);
    // Fitting the page to a new width keeps the view's centre: until the
    // reader scrolls, the preview holds the top of the first page in sight.
    if (auto* view = preview_->findChild<QGraphicsView*>()) {
        // Connected after the updatePageControls handler, so Qt runs it second. Where no
        // QGraphicsView is found inside the preview, the top is not held.
        connect(preview_, &QPrintPreviewWidget::previewChanged, this, [this, view] {
            if (holdTopOfPage_)
                view->verticalScrollBar()->setValue(view->verticalScrollBar()->minimum());
        });
        // actionTriggered fires for the reader's own scroll actions but not for setValue, so the
        // handler above never clears the flag by scrolling itself.
        connect(view->verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { holdTopOfPage_ = false; });
    }

    // The maximum stays at 1 or more, even for a report with no pages.
    ui->edPagina->setMaximum(std::max(1, pageCount()));
    ui->lblPaginas->setText(QStringLiteral("de %1").arg(pageCount()));
    // A typed page number goes through showPage, so it is clamped and releases the held top like
    // the buttons do.
    connect(ui->edPagina, &QSpinBox::valueChanged, this, &ReportPreview::showPage);
    connect(ui->btnPrimeira, &QToolButton::clicked, this, [this] { showPage(1); });
    // currentPage() - 1 can fall outside the pages; showPage clamps it, so asking for page 0 shows
    // page 1.
    connect(ui->btnAnterior, &QToolButton::clicked, this, [this] { showPage(currentPage() - 1); });
    connect(ui->btnProxima, &QToolButton::clicked, this, [this] { showPage(currentPage() + 1); });
    connect(ui->btnUltima, &QToolButton::clicked, this, [this] { showPage(pageCount()); });
    // Zooming gives up the held top, so the next previewChanged keeps the reader's position. Each
    // step multiplies or divides the zoom by 1.25, e.g. 100 % to 125 % to 156 %.
    connect(ui->btnAmpliar, &QToolButton::clicked, this, [this] {
        holdTopOfPage_ = false;
        preview_->zoomIn(kZoomStep);
    });
    connect(ui->btnReduzir, &QToolButton::clicked, this, [this] {
        holdTopOfPage_ = false;
        preview_->zoomOut(kZoomStep);
    });
    connect(ui->btnLargura, &QToolButton::clicked, preview_, &QPrintPreviewWidget::fitToWidth);
    connect(ui->btnPaginaInteira, &QToolButton::clicked, preview_, &QPrintPreviewWidget::fitInView);
    connect(ui->btnImprimir, &QPushButton::clicked, this, &ReportPreview::btnImprimirClick);
    connect(ui->btnSalvarPdf, &QPushButton::clicked, this, &ReportPreview::btnSalvarPdfClick);
    connect(ui->btnFechar, &QPushButton::clicked, this, &QDialog::accept);

    // Maximised before the first show, so showEvent fits the page to the final width.
    setWindowState(windowState() | Qt::WindowMaximized);
}

ReportPreview::~ReportPreview() = default;

int ReportPreview::currentPage() const
{
    return preview_->currentPage();
}

void ReportPreview::showPage(int page)
{
    holdTopOfPage_ = false;
    // Clamped to 1 through pageCount, with 1 as the upper bound when there are no pages:
    // showPage(9) on a 5-page report shows page 5.
    preview_->setCurrentPage(std::clamp(page, 1, std::max(1, pageCount())));
    updatePageControls();
}

void ReportPreview::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Runs after QDialog::showEvent has laid out the window, so fitToWidth works from its real
    // width.
    if (actualSize_)
        preview_->setZoomFactor(1.0);
    else
        preview_->fitToWidth();
    updatePageControls();
}

void ReportPreview::paintPages(QPrinter* printer)
{
    // Pages run from 1. A range chosen in the print dialog narrows them: "3 to 10" on a 5-page
    // report prints pages 3 to 5.
    int first = 1;
    int last = pageCount();
    if (printer->printRange() == QPrinter::PageRange) {
        first = std::max(first, printer->fromPage());
        last = std::min(last, printer->toPage());
    }
    // One painter serves the whole job; newPage comes between pages and not before the first, so
    // no blank sheet leads.
    QPainter painter(printer);
    for (int page = first; page <= last; ++page) {
        if (page > first)
            printer->newPage();
        // The document's pages are indexed from 0, page numbers from 1.
        paintReportPage(painter, document_.pages[page - 1]);
    }
}

void ReportPreview::updatePageControls()
{
    const int page = currentPage();
    // Blocks valueChanged, so setting the spinner here does not call showPage and release the held
    // top.
    const QSignalBlocker blocker(ui->edPagina);
    ui->edPagina->setValue(page);
    ui->btnPrimeira->setEnabled(page > 1);
    ui->btnAnterior->setEnabled(page > 1);
    ui->btnProxima->setEnabled(page < pageCount());
    ui->btnUltima->setEnabled(page < pageCount());
}

void ReportPreview::btnImprimirClick()
{
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, document_);
    QPrintDialog dialog(&printer, this);
    // The dialog only offers the report's pages; cancelling prints nothing.
    dialog.setMinMax(1, pageCount());
    if (dialog.exec() == QDialog::Accepted)
        paintPages(&printer);
}

void ReportPreview::btnSalvarPdfClick()
{
    // Suggests "<title>.pdf" in the home folder, or "Relatorio.pdf" for an untitled report, with
    // the title used as it stands.
    const QString suggested = QDir::home().filePath(
        (document_.title.isEmpty() ? QStringLiteral("Relatorio") : document_.title) + QStringLiteral(".pdf"));
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Salvar PDF"), suggested,
                                                      QStringLiteral("Arquivos PDF (*.pdf)"));
    // An empty path means the file dialog was cancelled.
    if (!path.isEmpty())
        saveAsPdf(path);
}

void ReportPreview::saveAsPdf(const QString& path)
{
    // Only kvbzu::Error is caught and shown; other exceptions reach the caller.
    try {
        renderToPdf(document_, path);
    } catch (const Error& error) {
        messages_.error(error.message());
    }
}

} // namespace kvbzu
