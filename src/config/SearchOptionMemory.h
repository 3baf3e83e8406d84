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

    // The remembered option index (0 code, 1 begins with, 2 contains); the
    // designed option 1 when the key is missing or holds no such index.
    int destinationOption() const;
    void setDestinationOption(int option);

private:
    IniFile ini_;
};

} // namespace kvbzu
