#pragma once

#include "app/windows/TFrmPrincipalZU2010.h"

#include <QStringList>

#include <memory>

namespace kvbzu {

class Tdm;

// The main window with every window of the program connected to its menu
// entries and buttons.
std::unique_ptr<TFrmPrincipalZU2010> createMainWindow(Tdm& dm, const QString& userName);

// The program from the command line "kvbzu2010 TOKEN USER" (`arguments`
// without the program's name) to the end of the message loop; returns the
// process exit code. Needs the QApplication.
int runProgram(const QStringList& arguments);

} // namespace kvbzu
