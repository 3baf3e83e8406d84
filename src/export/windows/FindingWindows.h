#pragma once

#include "export/FindingFix.h"

#include <QString>

class QWidget;

namespace kvbzu {

class Tdm;

// The windows the export window opens on what a run left: a written file in
// the field viewer ("Ver Campos"; a file that cannot be read is said in a
// message), and the register or relationship window in which a finding is
// corrected, at the record the finding names ("Corrigir"), shown as its
// menu entry shows it. Both return when the window is closed.
void showFileFields(Tdm& dm, QWidget* parent, const QString& path);
void openFindingFix(Tdm& dm, QWidget* parent, const FindingFix& fix);

} // namespace kvbzu
