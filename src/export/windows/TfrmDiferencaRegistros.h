#pragma once

#include "export/RunComparison.h"

#include <QDialog>

#include <memory>

namespace kvbzu {

namespace Ui {
class TfrmDiferencaRegistros;
}

// The records of one file that differ between two runs: each added or
// removed record whole, each changed record field by field with the field's
// number, name and positions from the file's layout table.
class TfrmDiferencaRegistros : public QDialog {
    Q_OBJECT
public:
    TfrmDiferencaRegistros(const RunComparison& runs, const FileComparison& file, QWidget* parent = nullptr);
    ~TfrmDiferencaRegistros() override;

private:
    std::unique_ptr<Ui::TfrmDiferencaRegistros> ui;
};

} // namespace kvbzu
