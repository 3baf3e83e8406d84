#pragma once

#include <QString>

namespace kvbzu {

// The choices an annex asks for beyond the selection (its question or its
// own window), with the defaults its window starts with.
struct AnnexOptions {
    // Annex IV: budget expenditure as paid or as committed.
    enum class Basis { Paga, Empenhada };
    Basis basis = Basis::Empenhada;
    // Annex III: 0 shows negative amounts; Annex VII: 0 cash and banks.
    int option = 0;
    // Annex VIII: leave out cancelled commitments.
    bool hideCancellations = false;
    // Annex IX: which payments (budget, extra-budget) are listed.
    bool budgetPayments = true;
    bool extraPayments = false;
    // Annex XII: remains of all years.
    bool allYears = false;
    // Annex I: one bank account; empty for all.
    QString account;
    // Annex II: one destination (unit or sector), or all by entity.
    QString destination;
    bool byEntity = false;
    // Annex II: the month of its own window (1 to 12); 0 takes the
    // selection's. The header still names the selection's month.
    int stockMonth = 0;
};

// The options an annex takes on the command line.
enum class AnnexOption { Basis, Option, HideCancellations, Types, AllYears, Account, Destination };

} // namespace kvbzu
