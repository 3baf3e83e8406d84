#pragma once

#include <QString>

namespace kvbzu {

// The values of the client record (CADCLI) that report headers print, read
// by the caller so that the reports themselves need no database.
struct ClientHeader {
    QString name;       // CLNT1
    QString address;    // ENDERE
    QString taxNumber;  // CGC
    QString fiscalYear; // MEXER
};

} // namespace kvbzu
