#pragma once

namespace kvbzu {

class MainWindowEntries;
class Tdm;

// Connects the registers to their entries of the main menu: political
// agents, expense authorizers, managers (the main window runs the
// managers-structure check before opening it) and municipal statistics.
void connectRegisterWindows(MainWindowEntries& mainWindow, Tdm& dm);

} // namespace kvbzu
