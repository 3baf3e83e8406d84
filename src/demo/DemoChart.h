#pragma once

#include <QList>
#include <QString>

namespace kvbzu {

class DemoTables;
class DemoCalendar;

// The accounts the demo's movements are posted to.
namespace DemoAccounts {
inline const QString kRevenueTributary = QStringLiteral("111101");
inline const QString kRevenueDeductions = QStringLiteral("111907");
inline const QString kRevenueCollected = QStringLiteral("121101");
inline const QString kPersonnel = QStringLiteral("221101");
inline const QString kDebtInterest = QStringLiteral("221102");
inline const QString kOtherCurrent = QStringLiteral("221103");
inline const QString kInvestments = QStringLiteral("221204");
inline const QString kDebtAmortization = QStringLiteral("221206");
inline const QString kInitialAppropriation = QStringLiteral("222101");
inline const QString kAdditionalCredits = QStringLiteral("222102");
inline const QString kAvailableCredit = QStringLiteral("222201");
inline const QString kCommittedToLiquidate = QStringLiteral("222202");
inline const QString kCommittedLiquidated = QStringLiteral("222203");
inline const QString kExpenseLiquidated = QStringLiteral("231101");
inline const QString kCash = QStringLiteral("311101");
inline const QString kBanksFree = QStringLiteral("311201");
inline const QString kInvestmentAccounts = QStringLiteral("311401");
inline const QString kCarryOversProcessed = QStringLiteral("321101");
inline const QString kCarryOversUnprocessed = QStringLiteral("321102");
inline const QString kSuppliersPayable = QStringLiteral("322101");
inline const QString kConsignmentInss = QStringLiteral("323101");
inline const QString kConsignmentLoans = QStringLiteral("323104");
inline const QString kConsignmentRpps = QStringLiteral("323105");
inline const QString kGuarantees = QStringLiteral("323201");
inline const QString kTransferToChamber = QStringLiteral("323701");
inline const QString kTransferFromExecutive = QStringLiteral("323702");
inline const QString kRevenueForecast = QStringLiteral("351101");
inline const QString kFixedExpense = QStringLiteral("361101");
inline const QString kFinancialBalance = QStringLiteral("391101");
inline const QString kMovableAssets = QStringLiteral("411101");
inline const QString kRealEstate = QStringLiteral("411201");
inline const QString kActiveMutations = QStringLiteral("451101");
} // namespace DemoAccounts

// The title of an account of the chart; raises kvbzu::Error for an unknown code.
QString demoAccountTitle(const QString& balco);
// The revenue's accounting account (system 1) of a classification code:
// "111", the category, "0", the origin.
QString demoRevenueAccount(const QString& codre);

// CONPLA, each entity's chart in CONPLA_VORA, and the function texts of
// CONPLA_FUNCAO.
void writeDemoChart(DemoTables& tables, const DemoCalendar& calendar, const QList<int>& entities);

} // namespace kvbzu
