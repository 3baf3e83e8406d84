#pragma once

#include "export/RunComparison.h"
#include "export/RunHistory.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class QTreeWidgetItem;

namespace kvbzu {

class MessageService;

namespace Ui {
class TfrmHistoricoGeracoes;
}

// The history of export runs: the runs of the fiscal year, newest first;
// two runs of the same month selected are compared file by file, and a
// file's record differences open on a double click or "Ver Registros".
class TfrmHistoricoGeracoes : public QDialog {
    Q_OBJECT
public:
    // Opens the record differences of one file of a comparison.
    using RecordsViewer = std::function<void(QWidget* parent, const RunComparison& runs, const FileComparison& file)>;

    TfrmHistoricoGeracoes(RunHistory history, MessageService& messages, RecordsViewer viewRecords,
                          QWidget* parent = nullptr);
    ~TfrmHistoricoGeracoes() override;

    // Reads the history anew and lists its runs.
    void load();
    void lstGeracoesSelectionChange();
    void btnRegistrosClick();

    const std::optional<RunComparison>& comparison() const { return comparison_; }

private:
    void showComparison();

    std::unique_ptr<Ui::TfrmHistoricoGeracoes> ui;
    RunHistory history_;
    MessageService& messages_;
    RecordsViewer viewRecords_;
    QList<RunRecord> runs_;
    std::optional<RunComparison> comparison_;
    // The comparison's files in the order of the list.
    QList<const FileComparison*> filesShown_;
};

} // namespace kvbzu
