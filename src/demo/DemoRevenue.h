#pragma once

#include "demo/DemoModel.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kvbzu {

class DemoContext;

// One receipt: the amount collected on a revenue line on a day, deposited in
// the line's account. Transfers that form the FUNDEB arrive with the part
// withheld for it, recorded as a negative receipt of a deduction line.
struct DemoReceipt {
    QDate date;
    int line = -1;
    Cents amount = 0;
    int deductionLine = -1;
    Cents deduction = 0;
    QString history;
};

// A code and name of the revenue classification.
struct DemoRevenueCode {
    QString codre;
    QString name;
};

// The revenue classification of the demo (RECTAB), budget codes at every level.
const QList<DemoRevenueCode>& demoRevenueCodes();

// RECTAB and the revenue lines of the model. The forecasts of the pension
// institute's contributions are set from the payroll appropriations.
void buildDemoRevenueLines(DemoContext& ctx);
// Sets the institute's contribution forecasts; `servers` is the contribution
// withheld from the servers in a year, `employer` the employer's part.
void setDemoContributionForecasts(DemoContext& ctx, Cents servers, Cents employer);
// RECDIS, once every forecast is known.
void writeDemoRevenueLines(DemoContext& ctx);

// The year's receipts of every line collected by itself (taxes, transfers,
// income), in the rhythm of each.
QList<DemoReceipt> planDemoReceipts(DemoContext& ctx);
// Writes receipts in date order: RECEIT, the deposit in the line's account and
// the journal (budget revenue in the day's entry, extra-budget one by one).
void postDemoReceipts(DemoContext& ctx, QList<DemoReceipt> receipts);

} // namespace kvbzu
