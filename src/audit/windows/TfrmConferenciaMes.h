#pragma once

#include "audit/AuditReport.h"

#include <QDialog>

#include <functional>
#include <memory>

class QTreeWidgetItem;

namespace kvbzu {

namespace Ui {
class TfrmConferenciaMes;
}

// The result of "Conferência do Mês": one line per check with its result
// and the total of its differences, under it each difference (where to
// look, the two amounts, the difference); the selected check's comparison
// and where to correct it below the list. "Imprimir" prints it.
class TfrmConferenciaMes : public QDialog {
    Q_OBJECT
public:
    using Print = std::function<void(QWidget* parent, const AuditReport& report)>;

    TfrmConferenciaMes(AuditReport report, Print print, QWidget* parent = nullptr);
    ~TfrmConferenciaMes() override;

    const AuditReport& report() const { return report_; }
    void btnImprimirClick();

private:
    void fill();
    void showCheck(QTreeWidgetItem* item);

    std::unique_ptr<Ui::TfrmConferenciaMes> ui;
    AuditReport report_;
    Print print_;
};

} // namespace kvbzu
