#pragma once

#include "reports/ClientHeader.h"

#include <QString>

namespace kvbzu {

class ReportDefinition;

// The page header of the program's own A4 lists (the validation log, the
// month's audit): the client's name, address and tax number, the fiscal
// year and "Página N de M", then `title` centred between two rules.
void addClientPageHeader(ReportDefinition& definition, const ClientHeader& client, const QString& title);

} // namespace kvbzu
