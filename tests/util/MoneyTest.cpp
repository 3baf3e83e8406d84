/*
 * Exercises Money, a fixed-point amount with four decimals. It is read from text, numbers or
 * variants, rounded half away from zero, and printed with fewer decimals. It throws Error on bad
 * or out-of-range input, and its sums stay exact where doubles drift.
 */
#include "support/Printers.h"
#include "util/Error.h"
#include "util/Money.h"

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

TEST(MoneyTest, ReadsExactFourDecimalsRoundedHalfAwayFromZero)
{
    // A comma is read like a point, and the fifth decimal rounds away from zero: -0.00005 becomes
    // -0.0001 while 0.00004 becomes 0. Doubles such as 0.1 + 0.2 land on 0.3, and a null or blank
    // variant reads as 0.
    const std::pair<QVariant, const char*> cases[] = {
        {QVariant(QStringLiteral("1234.50")), "1234.5"},
        {QVariant(QStringLiteral("1234,50")), "1234.5"},
        {QVariant(QStringLiteral("-0.00005")), "-0.0001"},
        {QVariant(QStringLiteral("0.00004")), "0"},
        {QVariant(0.285), "0.285"},
        {QVariant(0.1 + 0.2), "0.3"},
        {QVariant(qlonglong(-42)), "-42"},
        {QVariant(), "0"},
        {QVariant(QStringLiteral("  ")), "0"},
        {QVariant(QStringLiteral("123456789012.3456")), "123456789012.3456"},
        // the database driver writes large sums in exponent notation
        {QVariant(QStringLiteral("7.54e+08")), "754000000"},
        {QVariant(QStringLiteral("1.2345678E3")), "1234.5678"},
        {QVariant(QStringLiteral("-5e-5")), "-0.0001"},
        {QVariant::fromValue(Money::fromText("9.99")), "9.99"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Money::fromVariant(value).toText(), QString::fromLatin1(text)) << text;
}

TEST(MoneyTest, NoNumberAndOutOfRangeAreErrors)
{
    // The same bad text makes fromText throw while parse returns an empty result.
    for (const char* text : {"abc", "1.2.3", "1e", "--1", "12a"}) {
        EXPECT_THROW(Money::fromText(QString::fromLatin1(text)), Error) << text;
        EXPECT_FALSE(Money::parse(QString::fromLatin1(text))) << text;
    }
    EXPECT_FALSE(Money::parse(QVariant()));
    EXPECT_THROW(Money::fromText(QStringLiteral("1e20")), Error);
    EXPECT_THROW(Money::fromVariant(QVariant(1e20)), Error);
    // This is the largest signed 64-bit count of ten-thousandths, 9223372036854775807 / 10^4, so
    // adding 0.0001 overflows and must throw.
    const Money largest = Money::fromText(QStringLiteral("922337203685477.5807"));
    EXPECT_THROW(largest + Money::fromText(QStringLiteral("0.0001")), Error);
}

// Half a cent goes to the cent farther from zero, on the exact value.
TEST(MoneyTest, PrintsRoundedToFewerDecimals)
{
    // Rounding works on the stored exact value, so 1.005 gives 1.01. -0.0049 rounds to zero and
    // prints without a minus sign.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"0.0050", 2, "0.01"},
        {"-0.0050", 2, "-0.01"},
        {"1.2349", 2, "1.23"},
        {"-1.2350", 2, "-1.24"},
        {"-0.0049", 2, "0.00"},
        {"999.995", 2, "1000.00"},
        {"1.005", 2, "1.01"},
        {"7", 0, "7"},
        {"7.5", 0, "8"},
        {"12.3456", 4, "12.3456"},
        {"0.0123", 3, "0.012"},
        {"-123456789012.05", 1, "-123456789012.1"},
    };
    for (const auto& [text, decimals, expected] : cases)
        EXPECT_EQ(Money::fromText(QString::fromLatin1(text)).toText(decimals), QString::fromLatin1(expected)) << text;
    // The third argument replaces the decimal point with the given separator.
    EXPECT_EQ(Money::fromText(QStringLiteral("-3.5")).toText(2, u','), u"-3,50");
}

// A double adding cents drifts off the cent; the exact sum never does.
TEST(MoneyTest, SumsOfManyCentsStayExact)
{
    // A default Money is zero, the start of the sum and the value compared against at the end.
    Money total;
    double drifting = 0;
    for (int i = 0; i < 1000000; ++i) {
        total += Money::fromText(QStringLiteral("0.01"));
        drifting += 0.01;
    }
    EXPECT_EQ(total.toText(2), u"10000.00");
    // The double total is expected to miss 10000.0, showing the drift the exact sum avoids.
    EXPECT_NE(drifting, 10000.0);
    total -= Money::fromText(QStringLiteral("10000.01"));
    EXPECT_EQ(total.toText(), u"-0.01");
    EXPECT_TRUE(total.isNegative());
    EXPECT_LT(total, Money());
}

} // namespace
