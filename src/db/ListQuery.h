#pragma once

#include "db/Rows.h"

#include <QString>
#include <QVariantList>

namespace kvbzu {

class ClientDataset;
class Tdm;

// The statement of a list window or lookup and the values bound to its "?"
// marks: what the user typed reaches the database only as one of these values.
struct ListQuery {
    QString statement;
    QVariantList values;
};

// Runs the query's statement with its values bound and gives its rows.
// Raises DatabaseError when the statement or a read fails.
Rows runQuery(Tdm& dm, const ListQuery& query);

// Closes the list and opens it with the query's rows. Raises DatabaseError
// when the statement or a read fails.
void openList(Tdm& dm, ClientDataset& list, const ListQuery& query);

} // namespace kvbzu
