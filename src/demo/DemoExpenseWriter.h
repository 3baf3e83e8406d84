#pragma once

#include "demo/DemoExpensePlan.h"

namespace kvbzu {

class DemoContext;

// Writes the planned expense: commitments numbered in date order (the
// carry-overs first, with the numbers of their year of origin) with their
// parcels and invoices, then the payment orders in date order with their
// cheque split, the cheques or cash paid out, the amounts withheld as
// receipts, and every step's journal entry.
void writeDemoExpense(DemoContext& ctx, DemoExpensePlan& plan);

} // namespace kvbzu
