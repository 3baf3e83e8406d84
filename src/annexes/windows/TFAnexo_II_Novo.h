#pragma once

#include "annexes/AnnexSelection.h"

#include <QDialog>

#include <functional>
#include <memory>

namespace kvbzu {

class Tdm;

namespace Ui {
class TFAnexo_II_Novo;
}

// Annex II's own window ("Almoxarifado"): its own month, preset to the
// selection's, and the filter: one unit/sector, by its nine-digit code or
// through the unit/sector search, or the units of the selection's entity.
// "&Imprimir" hands the choices to the caller, which builds and previews the
// stock flow; the window stays open until "Voltar".
class TFAnexo_II_Novo : public QDialog {
    Q_OBJECT
public:
    // The month (1 to 12), the unit/sector code (empty for none) and whether
    // the entity's units are taken instead.
    using Print = std::function<void(int month, const QString& destination, bool byEntity)>;

    TFAnexo_II_Novo(Tdm& dm, const AnnexSelection& selection, Print print, QWidget* parent = nullptr);
    ~TFAnexo_II_Novo() override;

    // Leaving the code field: a code is padded to nine digits and looked up;
    // an unknown one opens the search. A blank code clears the name.
    void EditCodDestinoExit();
    // The unit/sector search; on "&OK" the code and name of the chosen row.
    void BtnCoDestinoClick();
    void BitImprimirClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<Ui::TFAnexo_II_Novo> ui;
    Tdm& dm_;
    Print print_;
};

} // namespace kvbzu
