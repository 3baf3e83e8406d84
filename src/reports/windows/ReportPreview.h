#pragma once

#include "reports/engine/ReportDocument.h"

#include <QDialog>
#include <QPrinter>

#include <memory>

class QPrintPreviewWidget;

namespace kvbzu {

class MessageService;

namespace Ui {
class ReportPreview;
}

// The preview of a laid-out report: its pages at page width, opened at the
// top of the first page; page by page navigation, zoom, printing and "Salvar
// PDF". Opens maximised; the caller creates it, shows it modally and
// destroys it.
class ReportPreview : public QDialog {
    Q_OBJECT
public:
    ReportPreview(ReportDocument document, MessageService& messages, QWidget* parent = nullptr);
    ~ReportPreview() override;

    int pageCount() const { return int(document_.pages.size()); }
    // The page shown, from 1.
    int currentPage() const;
    void showPage(int page);
    // Writes the report to a PDF file (what "Salvar PDF" does once the file is
    // chosen); an error is shown to the user.
    void saveAsPdf(const QString& path);
    // Opens at 100 % zoom instead of the page's width.
    void openAtActualSize() { actualSize_ = true; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void paintPages(QPrinter* printer);
    void btnImprimirClick();
    void btnSalvarPdfClick();
    void updatePageControls();

    std::unique_ptr<Ui::ReportPreview> ui;
    ReportDocument document_;
    MessageService& messages_;
    QPrinter printer_;
    QPrintPreviewWidget* preview_;
    bool actualSize_ = false;
    bool holdTopOfPage_ = true;
};

} // namespace kvbzu
