#pragma once

#include <functional>

class QWidget;

namespace kvbzu {

// Opens "Conferência do Mês" over `parent` for a month (1 to 12) and an
// entity (0 for all entities together). The export window and the annex
// selection window show their "Conferência do Mês" button when given one.
using MonthAuditOpener = std::function<void(QWidget* parent, int month, int entity)>;

} // namespace kvbzu
