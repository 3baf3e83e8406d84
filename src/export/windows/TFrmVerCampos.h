#pragma once

#include "export/FileFields.h"
#include "export/FileRecordsModel.h"
#include "export/RecordFieldsModel.h"

#include <QDialog>

#include <memory>
#include <optional>

namespace kvbzu {

namespace Ui {
class TFrmVerCampos;
}

// "Ver Campos": a written export file record by record, each record split
// into the fields of its layout table, marked where a field or the record
// breaks the layout; search by content, go to a line and position, jump to
// the next marked record. The file is only read.
class TFrmVerCampos : public QDialog {
    Q_OBJECT
public:
    TFrmVerCampos(FileFields file, const QString& fileName, QWidget* parent = nullptr);
    ~TFrmVerCampos() override;

    // The record and field selected now (field -1: none).
    std::optional<FieldPlace> currentPlace() const;

    // Selects the record of line `line` (from 1) at its first field, as
    // "Ir" does.
    void goToLine(int line);

    void btnLocalizarClick();
    void btnIrClick();
    void btnProximaMarcaClick();

private:
    void showPlace(const FieldPlace& place);
    void recordChanged();
    void tell(const QString& text);

    std::unique_ptr<Ui::TFrmVerCampos> ui;
    FileFields file_;
    FileRecordsModel records_;
    RecordFieldsModel fields_;
};

} // namespace kvbzu
