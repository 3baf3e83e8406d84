#include "reports/engine/MoneyFormat.h"
#include "support/Printers.h"
#include "util/Error.h"

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

struct MoneyCase {
    QVariant amount;
    const char* expected;
};

TEST(MoneyFormatTest, FormatsAsTheAnnexDisplayFormat)
{
    const MoneyCase cases[] = {
        {1234.5, "1.234,50"},
        {-0.5, "-0,50"},
        {0.0, "0,00"},
        {1234567.891, "1.234.567,89"},
        {999.995, "1.000,00"},
        {-1234567.5, "-1.234.567,50"},
        {100, "100,00"},
        {qlonglong(1000000), "1.000.000,00"},
        // halves round away from zero on the decimal value, not on the binary double
        {1.005, "1,01"},
        {0.285, "0,29"},
        {-2.675, "-2,68"},
        // an amount that rounds to zero has no sign
        {-0.004, "0,00"},
        // exact decimal texts, as NUMERIC columns arrive
        {QStringLiteral("1234.5000"), "1.234,50"},
        {QStringLiteral("-0.0050"), "-0,01"},
        {QStringLiteral("123456789012.345"), "123.456.789.012,35"},
        // null and non-numbers print nothing
        {QVariant(), ""},
        {QStringLiteral(""), ""},
        {QStringLiteral("abc"), ""},
    };
    for (const MoneyCase& c : cases) {
        SCOPED_TRACE(c.amount.toString().toStdString());
        EXPECT_EQ(formatMoney(c.amount), QString::fromUtf8(c.expected));
    }
}

TEST(MoneyFormatTest, AnAmountBeyondTheReportRangeIsAnError)
{
    EXPECT_THROW(formatMoney(QVariant(1e20)), Error);
}

} // namespace
