#pragma once

#include "export/ValidationLog.h"
#include "reports/ClientHeader.h"
#include "reports/engine/ReportDefinition.h"
#include "reports/engine/ReportDocument.h"

#include <QString>

namespace kvbzu {

// The printed validation log of an export run ("Imprimir Erros"), A4
// portrait: the client's name, address and tax number, the fiscal year and
// the title at the top of every page with "Página N de M"; the findings
// grouped by TIPO and, inside, by ID, each ID under a framed "Tipo:"/"ID:"
// heading and kept on one page with its findings; each finding's "Erro:" and
// full "Solução:", which stretch; a rule at the foot of every page. An empty
// log prints one blank page.
class ValidationLogReport {
public:
    static inline const QString kTitle = QStringLiteral("RELATORIO DE ERROS EXPORTAÇÃO MORVEX");

    explicit ValidationLogReport(const ClientHeader& client);

    const ReportDefinition& definition() const { return definition_; }
    // The findings print in the log's order, as the grid shows them.
    ReportDocument layOut(const ValidationLog& log) const;

private:
    ReportDefinition definition_;
};

} // namespace kvbzu
