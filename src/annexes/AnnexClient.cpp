/*
 * Reads the first row of CADCLI into an AnnexClient, taking each value by column name and trimming
 * it; any further rows are ignored.
 */
#include "annexes/AnnexClient.h"

#include "db/Rows.h"
#include "db/Tdm.h"
#include "util/Error.h"

#include <QVariant>

namespace kvbzu {

AnnexClient AnnexClient::read(Tdm& dm)
{
    Rows q = dm.read(QStringLiteral("select * from cadcli"));
    if (!q.next())
        throw Error(QStringLiteral("A tabela CADCLI não tem o registro do cliente."));
    const auto text = [&q](const char* column) { return q.value(QString::fromLatin1(column)).toString().trimmed(); };
    return {text("MEXER"), text("CLNT1"), text("AUTORIZN"), text("AUTORIZC"),
            text("CONN"),  text("CON"),   text("TESN"),     text("TES")};
}

} // namespace kvbzu
