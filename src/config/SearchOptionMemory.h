#pragma once

#include "config/IniFile.h"

namespace kvbzu {

class Installation;

// "Duzevoz.ini" next to the program: the search option last chosen in the
// destination search window of the annex reports (section "FrmPesqDestino",
// key "OPC").
class SearchOptionMemory {
public:
    explicit SearchOptionMemory(const Installation& installation);

    // The remembered option; 0 (the first option) when nothing valid was saved.
    int destinationOption() const;
    void setDestinationOption(int option);

private:
    IniFile ini_;
};

} // namespace kvbzu
