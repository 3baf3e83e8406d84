#pragma once

#include "util/Error.h"

#include <QSqlQuery>
#include <QString>

namespace kvbzu {

// An error the database engine reported for a statement or a read; the
// message is the engine's own text.
class DatabaseError : public Error {
public:
    using Error::Error;

    // True when the text says the connection to the database is gone (the
    // server stopped, the network failed, the attachment was ended).
    bool connectionLost() const;
    // What happened in Portuguese, with the engine's text as a detail.
    QString explained() const;
};

// Moves a query to its next row: true on a row, false at the end of the
// rows. A read that fails (a lost connection, an error raised while the row
// was computed) raises DatabaseError, so that it is never taken for the end
// of the data.
bool fetchRow(QSqlQuery& query);

} // namespace kvbzu
