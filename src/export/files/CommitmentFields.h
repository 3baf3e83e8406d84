#pragma once

// Fields of a commitment that several files send the same way: the
// commitment files of the month and the carry-over files of earlier years.

#include <QDate>
#include <QString>

namespace kvbzu {

// The year of a date as four digits; the empty date reads as day 0 of the
// date scale and gives "1899".
QString AnoData(const QDate& date);

// The bidding process number from NUMLIC (a text such as "12/09"): empty
// gives nine zeros; "N/Y" with Y beginning with "0" or "1" gives N, "20" and
// Y zero-filled to nine, with Y beginning with "9" N, "19" and Y; any other
// year part gives N alone; a number without "/" is zero-filled to nine.
QString NumeroProcesso(const QString& numlic);

// True for the payroll elements, whose creditor is sent as fourteen zeros.
bool ElementoFolhaPagamento(const QString& categoria, const QString& grupo, const QString& modalidade,
                            const QString& elemento);

// The court's object type of a commitment: group "1" gives "6"; otherwise by
// element "35", "36", "39" give "1", "30", "52" give "3", "51" gives "4", any
// other "7".
QString TipoObjeto(const QString& grupo, const QString& elemento);

// The creditor's document: fourteen zeros for a payroll element; otherwise
// the cleaned CPF/CNPJ (INSMF), or the supplier code when it has none, as
// fourteen digits.
QString DocumentoCredor(bool payroll, const QString& insmf, const QString& codif);

// The court's type of a retention by the first seven characters of its
// revenue code: "1113.05" gives "1", "1112.04" gives "2", any other "5".
QString TipoRetencao(const QString& codre);

} // namespace kvbzu
