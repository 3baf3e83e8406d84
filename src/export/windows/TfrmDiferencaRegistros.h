#pragma once

#include "export/RunComparison.h"

#include <QDialog>

#include <functional>
#include <memory>

namespace kvbzu {

namespace Ui {
class TfrmDiferencaRegistros;
}

// The records of one file that differ between two runs: each added or
// removed record whole, each changed record field by field with the field's
// number, name and positions from the file's layout table. "Ver Campos"
// (or a double click) opens the record in the field viewer, in the version
// of the file that holds it (the older run's for a removed record).
class TfrmDiferencaRegistros : public QDialog {
    Q_OBJECT
public:
    using FieldsViewer = std::function<void(QWidget* parent, const RecordChange& change)>;

    TfrmDiferencaRegistros(const RunComparison& runs, const FileComparison& file, FieldsViewer viewFields = {},
                           QWidget* parent = nullptr);
    ~TfrmDiferencaRegistros() override;

    void btnVerCamposClick();

private:
    // The change of the selected row (a field row stands for its record).
    const RecordChange* selectedChange() const;

    std::unique_ptr<Ui::TfrmDiferencaRegistros> ui;
    QList<RecordChange> changes_;
    FieldsViewer viewFields_;
};

} // namespace kvbzu
