#pragma once

// How a commitment's own fields become the court's codes in the commitments
// file: the bidding process number, the bidding modality, the commitment
// type, the object type, the history and the payroll elements.

#include <QString>

namespace kvbzu {

// The bidding process number from NUMLIC ("12/09" gives "000122009"): the
// number followed by the year written with its century when the part after
// the slash begins with 0, 1 (2000s) or 9 (1900s); the number alone when it
// begins with anything else; "000000000" for an empty NUMLIC.
QString NumeroProcessoLicitacao(const QString& numlic);

// The court's bidding modality from the text of LICIT: the first of PREG,
// CONCORR, TOMADA, CONVITE, CONCURSO, LEIL, DISPENSA, INEXI that the text
// holds, in that order; "9" (no bidding) when none.
QString ModalidadeLicitacao(const QString& licit);

// The court's commitment type from TPEM: "1" ordinary (OR, AD), "2"
// estimated (ES, RD), "3" global (GL); empty for any other.
QString TipoEmpenho(const QString& tpem);

// The court's object type from the expense group and element.
QString TipoObjeto(const QString& grupo, const QString& elemento);

// True for the payroll elements, whose creditor document is not sent.
bool ElementoFolhaPagamento(const QString& categoria, const QString& grupo, const QString& modalidade,
                            const QString& elemento);

// The history of a commitment: line breaks removed, cleaned, at most 510
// characters; "NADA INFORMADO" when nothing is left.
QString HistoricoEmpenho(const QString& produ);

// The court's retention type from the revenue code of the retention: "1"
// for 1113.05, "2" for 1112.04, "5" for any other.
QString TipoRetencao(const QString& codre);

} // namespace kvbzu
