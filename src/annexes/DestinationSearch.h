#pragma once

#include "db/ListQuery.h"
#include "registers/SearchStatements.h"

#include <QString>

#include <optional>

namespace kvbzu {

class Tdm;

// The unit/sector search of the stock flow ("Pesquisa Unidade / Setor"):
// CODIGO, DESCRICAO, RESP, EMPRESA and the entity's NOME of the destinations,
// ordered by code. The code option takes the codes beginning with the typed
// code padded to nine digits (a blank code takes all); "begins with" and
// "contains" match the name's words (FiltroLike).
ListQuery destinationSearch(SearchOption option, const QString& text);

// The text the search field shows for an option: under the code option a
// typed code padded with zeros to nine digits, otherwise the text as typed.
QString destinationSearchText(SearchOption option, const QString& text);

// The name (DESTI) of the unit/sector with exactly this code; nothing when
// there is none.
std::optional<QString> destinationName(Tdm& dm, const QString& code);

} // namespace kvbzu
