#pragma once

#include <QString>

namespace kvbzu {

// What to do when payment orders of the month were paid with several
// cheques or accounts: ask the user, or decide beforehand (command line).
enum class MultipleChequesPolicy { Ask, Stop, Continue };

// The choices the user makes for an export run.
struct ExportSettings {
    int month = 0;               // reference month 1 to 12; 0 when none was chosen
    QString entity;              // edEmpresa: accounting entity code
    QString unit;                // edUnidade: managing unit code, prefix of the file names
    QString outputFolder;        // edCaminho: output folder, ending with the separator
    bool consolidated = true;    // chConsolidado
    bool skipInitialFiles = false; // chINICIAL: files 1, 11 and 27 left empty
    bool exportChart = false;    // chElenco: file 6 written with records
    MultipleChequesPolicy multipleCheques = MultipleChequesPolicy::Ask;

    // The defaults the month brings: January sends the initial files and the
    // chart of accounts, the other months do not.
    void applyMonthDefaults(int chosenMonth)
    {
        month = chosenMonth;
        skipInitialFiles = chosenMonth != 1;
        exportChart = chosenMonth == 1;
    }
};

} // namespace kvbzu
