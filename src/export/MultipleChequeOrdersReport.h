#pragma once

#include "export/ExportObserver.h"
#include "reports/engine/ReportDefinition.h"
#include "reports/engine/ReportDocument.h"

#include <QList>
#include <QString>

namespace kvbzu {

// The list of the month's payment orders paid with more than one cheque or
// account, shown before the export run asks whether to stop. A4 portrait:
// the title and the column headings at the top of every page, one line per
// order, and at the foot of every page "Inconsistencias para Exportação de
// Arquivos para o MORVEX" with "Página N de M".
class MultipleChequeOrdersReport {
public:
    static inline const QString kTitle =
        QStringLiteral("Relação de Ordens de Pagamentos com mais de um CHEQUE cadastrado");

    MultipleChequeOrdersReport();

    const ReportDefinition& definition() const { return definition_; }
    ReportDocument layOut(const QList<MultipleChequeOrder>& orders) const;

private:
    ReportDefinition definition_;
};

} // namespace kvbzu
