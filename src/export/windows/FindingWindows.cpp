#include "export/windows/FindingWindows.h"

#include "db/Tdm.h"
#include "export/FileFields.h"
#include "export/windows/TFrmVerCampos.h"
#include "mappings/windows/TFM9.h"
#include "registers/windows/TFrmAgPolitico.h"
#include "registers/windows/TFrmAgPoliticoGestorUnidade.h"
#include "registers/windows/TFrmAgPoliticoOrdenador.h"
#include "shell/windows/MostraComFundo.h"
#include "util/Error.h"

#include <QFileInfo>

namespace kvbzu {

// The field viewer of a written file; a file that cannot be read is said
// in a message.
void showFileFields(Tdm& dm, QWidget* parent, const QString& path)
{
    try {
        TFrmVerCampos viewer(FileFields::read(path), QFileInfo(path).fileName(), parent);
        MostraComFundo(viewer);
    } catch (const Error& e) {
        dm.messages().error(e.message());
    }
}

// The register or relationship window a finding is corrected in, opened at
// the record the finding names, as its menu entry opens it.
void openFindingFix(Tdm& dm, QWidget* parent, const FindingFix& fix)
{
    switch (fix.window) {
    case FixWindow::AgentesPoliticos: {
        TFrmAgPolitico window(dm, parent);
        window.openAtAgent(fix.key);
        MostraComFundo(window);
        return;
    }
    case FixWindow::Ordenadores: {
        TFrmAgPoliticoOrdenador window(dm, parent);
        window.openAtUnit(fix.key);
        MostraComFundo(window);
        return;
    }
    case FixWindow::Gestores: {
        TFrmAgPoliticoGestorUnidade window(dm, parent);
        window.openAtUnit(fix.key);
        MostraComFundo(window);
        return;
    }
    case FixWindow::ReceitaOrcamentaria:
    case FixWindow::ReceitaExtra:
    case FixWindow::DespesaExtra: {
        const RelationshipMode mode = fix.window == FixWindow::ReceitaOrcamentaria ? RelationshipMode::BudgetRevenue
            : fix.window == FixWindow::ReceitaExtra                                ? RelationshipMode::ExtraRevenue
                                                                                   : RelationshipMode::ExtraExpense;
        TFM9 window(dm, mode, parent);
        window.openAtAccount(fix.key);
        // The budget revenue relationship is shown without backdrop, as from
        // its menu entry.
        if (mode == RelationshipMode::BudgetRevenue)
            window.exec();
        else
            MostraComFundo(window);
        return;
    }
    }
}

} // namespace kvbzu
