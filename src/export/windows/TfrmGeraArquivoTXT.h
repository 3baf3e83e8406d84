#pragma once

#include "export/ExportObserver.h"
#include "export/ExportRun.h"
#include "export/RunRecord.h"
#include "export/FindingFix.h"
#include "export/ValidationLogModel.h"
#include "registers/windows/TFrmPesquisaEmpresa.h"
#include "shell/windows/MonthAuditOpener.h"

#include <QIcon>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QTreeWidgetItem;
class QCloseEvent;

namespace kvbzu {

class DatabaseJob;
class Tdm;
class Tfrmaguarde;

namespace Ui {
class TfrmGeraArquivoTXT;
}

// What the export window asks of other windows: the entity search, the
// previews of the validation log and of the payment orders paid with
// several cheques, the field viewer of a written file, and the register or
// relationship window in which a finding is corrected.
struct ExportWindowServices {
    std::function<std::optional<EntityChoice>(QWidget* parent)> pickEntity;
    std::function<void(QWidget* parent, const ValidationLog& log)> printValidationLog;
    std::function<void(QWidget* parent, const QList<MultipleChequeOrder>& orders)> previewMultipleChequeOrders;
    std::function<void(QWidget* parent, const QString& path)> showFields;
    std::function<void(QWidget* parent, const FindingFix& fix)> correctFinding;
    // The history of runs of the fiscal year.
    std::function<void(QWidget* parent)> showRunHistory;
    // "Conferência do Mês" for the chosen month and entity; the button is
    // hidden without it.
    MonthAuditOpener checkMonth;
    // Written in the month's package's manifest.
    QString programVersion;
    // Who runs the exports, as the run history names them; empty: the
    // workstation's login name.
    QString userName;
};

// The export window: the reference month, output folder, managing unit and
// entity, the options, and the run of the 41 files with its status list,
// progress, cancelling and validation log. The run goes on a database job
// of its own, off the window's thread, so the window keeps repainting and
// moving; what the run tells reaches the window on its own thread.
class TfrmGeraArquivoTXT : public QWidget, public ExportObserver {
    Q_OBJECT
public:
    TfrmGeraArquivoTXT(Tdm& dm, ExportWindowServices services, QWidget* parent = nullptr);
    ~TfrmGeraArquivoTXT() override;

    // Reads the fiscal year, the last output folder and unit code; hides the
    // log panel. Runs when the window is first shown.
    void FormShow();

    void cboMesMORVEXChange();
    void btnGeraArqClick();
    void BitPararClick();
    void btnVisualizarClick();
    void btnAbrirClick();
    void btnEntidadeClick();
    // Writes the month's package of the last run; enabled after a run that
    // wrote its 41 files.
    void btnPacoteClick();
    void btnHistoricoClick();
    // "Conferência do Mês" of the chosen month, for the entity chosen or,
    // with "Exportar Dados Consolidados", for all entities together.
    void btnConferenciaClick();
    // Opens the row's file in the text editor named in Vora.ini.
    void lstStatusDblClick(QTreeWidgetItem* item);
    // "Ver Campos": the selected row's file in the field viewer.
    void btnVerCamposClick();
    // "Corrigir": the window in which the selected finding is corrected,
    // at the record it names; afterwards the run can be started again.
    void btnCorrigirClick();

    // The last run as the history keeps it; none before a run or after one
    // that a check stopped.
    const std::optional<RunRecord>& lastRun() const { return lastRun_; }
    // Percentage of the height given to the status list.
    int splitPercent() const;

    // ExportObserver
    void inputRefused(ExportInput input) override;
    void statusCleared() override;
    void statusRowChanged(const StatusList& list, int row) override;
    void fileStarted(const ExportFileInfo& file) override;
    // A row without state image says the file is not written by this version.
    void recordProgress(qint64 written) override;
    void fileFinished(qint64 records) override;
    void runProgress(int filesDone, int fileCount) override;
    void findingAdded(const Finding& finding) override;
    void validationLogReset() override;
    void showMultipleChequeOrders(const QList<MultipleChequeOrder>& orders) override;
    void showCashAccountHelp() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    ExportSettings settingsFromControls() const;
    void setRunning(bool running);
    void setSplitPercent(int percent);
    void finishRun();
    void closeWaitWindow();
    // Both progress bars at 0 and no file caption.
    void resetProgress();
    // A new last row of the status list comes into view and takes the
    // focus.
    void showAddedRow(QTreeWidgetItem* item);
    // The state image of a status code, drawn once with the window.
    const QIcon& statusImage(const QString& code) const;
    // The written file of the selected status row; empty when it has none.
    QString selectedFile() const;
    // The fix of the selected finding, when it is corrected in this program.
    std::optional<FindingFix> selectedFix() const;
    // "Ver Campos" and "Corrigir" enabled for what is selected, never
    // during a run.
    void updateCommands();

    std::unique_ptr<Ui::TfrmGeraArquivoTXT> ui;
    Tdm& dm_;
    ExportWindowServices services_;
    // The running export's job; none between runs.
    DatabaseJob* job_ = nullptr;
    bool chartExported_ = false;
    std::optional<RunRecord> lastRun_;
    ValidationLog log_;
    ValidationLogModel logModel_;
    // The list items of the run's status rows, by row.
    std::vector<QTreeWidgetItem*> rowItems_;
    std::array<QIcon, 5> statusImages_;
    // The picture of a file not built by this version.
    QIcon blankImage_;
    std::unique_ptr<Tfrmaguarde> wait_;
    QString mexer_;
    bool logShown_ = false;
    bool shown_ = false;
};

} // namespace kvbzu
