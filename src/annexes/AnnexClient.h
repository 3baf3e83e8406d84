#pragma once

#include <QString>

namespace kvbzu {

class Tdm;

// The values of the client record (CADCLI) the annex frame prints: the
// municipality, the fiscal year and the signatories.
struct AnnexClient {
    QString mexer;    // fiscal year
    QString CLNT1;    // municipality
    QString AUTORIZN; // manager's name
    QString AUTORIZC; // manager's office
    QString CONN;     // accountant's name
    QString CON;      // accountant's registration (CRC)
    QString TESN;     // treasurer's name
    QString TES;      // treasurer's office

    // "select * from cadcli"; raises kvbzu::Error when the table has no row.
    static AnnexClient read(Tdm& dm);
};

} // namespace kvbzu
