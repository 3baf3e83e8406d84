#pragma once

// How a commitment's own fields become the court's codes in the commitments
// file: the bidding modality, the commitment type and the history. (The
// fields shared with the carry-over files are in CommitmentFields.h.)

#include <QString>

namespace kvbzu {

// The court's bidding modality from the text of LICIT: the first of PREG,
// CONCORR, TOMADA, CONVITE, CONCURSO, LEIL, DISPENSA, INEXI that the text
// holds, in that order; "9" (no bidding) when none. As the commitments file
// writes it: a waiver and a non-requirement are "9".
QString ModalidadeLicitacao(const QString& licit);
// The same as the carry-over file writes it: a waiver is "6", a
// non-requirement "8".
QString ModalidadeLicitacaoRestos(const QString& licit);

// The court's commitment type from TPEM: "1" ordinary (OR, AD), "2"
// estimated (ES, RD), "3" global (GL); empty for any other.
QString TipoEmpenho(const QString& tpem);

// The history of a commitment: line breaks removed, cleaned, at most 510
// characters; "NADA INFORMADO" when nothing is left.
QString HistoricoEmpenho(const QString& produ);

} // namespace kvbzu
