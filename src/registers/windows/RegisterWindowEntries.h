#pragma once

namespace kvbzu {

class TFrmPrincipalZU2010;
class Tdm;

// Connects the registers to their entries of the main menu: political
// agents, expense authorizers, managers (the main window runs the
// managers-structure check before opening it) and municipal statistics.
void connectRegisterWindows(TFrmPrincipalZU2010& mainWindow, Tdm& dm);

} // namespace kvbzu
