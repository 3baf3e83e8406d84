/*
 * Pins down the helpers that build fixed-width fields for export records: text fields cut or
 * padded to their width, left zero fill, numeric fields with and without a sign, amounts rounded
 * and written with a chosen decimal separator, dates as day-month-year digits, and text cleaning.
 * Each test feeds literal inputs and compares exact output strings, so the cases also serve as
 * worked examples of each helper's rules.
 */
#include "support/Printers.h"
#include "util/funcoes_kvb.h"

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

TEST(FieldFormatTest, TextAndZeroFill)
{
    // CampoTexto cuts a longer text and pads a shorter one with spaces; a null text gives all
    // spaces, and a zero or negative width gives an empty string.
    EXPECT_EQ(CampoTexto(5, QStringLiteral("ABCDEFG")), QStringLiteral("ABCDE"));
    EXPECT_EQ(CampoTexto(5, QStringLiteral("AB")), QStringLiteral("AB   "));
    EXPECT_EQ(CampoTexto(3, QString()), QStringLiteral("   "));
    EXPECT_EQ(CampoTexto(0, QStringLiteral("AB")), QString());
    EXPECT_EQ(CampoTexto(-2, QStringLiteral("AB")), QString());
    // A record never holds a control character, and every character takes
    // one byte of the field: control characters become spaces, a character
    // outside the 16-bit range one '?'.
    EXPECT_EQ(CampoTexto(8, QStringLiteral("A\nB\tC\r\x7f")), QStringLiteral("A B C   "));
    EXPECT_EQ(CampoTexto(4, QStringLiteral("\u0085X\x00Y")), QStringLiteral(" X Y"));
    // The emoji takes two UTF-16 units but becomes a single '?', so width 3 holds exactly A?B.
    EXPECT_EQ(CampoTexto(3, QStringLiteral("A\U0001F600B")), QStringLiteral("A?B"));
    // Zero fill never cuts: a text longer than the width comes back unchanged.
    EXPECT_EQ(ZerosEsquerda(QStringLiteral("12345"), 3), QStringLiteral("12345"));
    EXPECT_EQ(ZerosEsquerda(QStringLiteral("7"), 4), QStringLiteral("0007"));
}

// The characters a record turns into spaces are exactly the control
// characters of Unicode (category Cc); every other character of the basic
// plane stays as it is.
TEST(FieldFormatTest, OnlyControlCharactersBecomeSpaces)
{
    for (char32_t unit = 0; unit < 0x10000; ++unit) {
        const QChar c(static_cast<char16_t>(unit));
        // A lone surrogate is no character by itself, so it is left out of the sweep.
        if (c.isSurrogate())
            continue;
        const QString expected(c.category() == QChar::Other_Control ? QChar(u' ') : c);
        ASSERT_EQ(CampoTexto(1, QString(c)), expected) << "U+" << std::hex << static_cast<unsigned>(unit);
        // printableText must agree with a one-wide CampoTexto on every character of the basic
        // plane.
        ASSERT_EQ(printableText(QString(c)), expected) << "U+" << std::hex << static_cast<unsigned>(unit);
    }
}

TEST(FieldFormatTest, NumericFields)
{
    struct Case {
        QString text;
        int width;
        QString plain;
        QString signedField;
    } cases[] = {
        {QStringLiteral("1.234,56"), 16, QStringLiteral("0000000001234,56"), QStringLiteral("0000000001234,56")},
        {QStringLiteral("-15,00"), 16, QStringLiteral("0000000000015,00"), QStringLiteral("-000000000015,00")},
        {QStringLiteral("15,00"), 16, QStringLiteral("0000000000015,00"), QStringLiteral("0000000000015,00")},
        {QStringLiteral(" 12 345 "), 8, QStringLiteral("00012345"), QStringLiteral("00012345")},
        {QString(), 4, QStringLiteral("0000"), QStringLiteral("0000")},
        {QStringLiteral("3.1.90.01"), 6, QStringLiteral("319001"), QStringLiteral("319001")},
        {QStringLiteral("-1234.50"), 8, QStringLiteral("00123450"), QStringLiteral("-0123450")},
        {QStringLiteral("ab-c"), 5, QStringLiteral("00ABC"), QStringLiteral("-0ABC")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CampoNumerico(c.text, c.width), c.plain) << c.text.toStdString();
        EXPECT_EQ(CampoNumericoSinal(c.text, c.width), c.signedField) << c.text.toStdString();
    }
}

TEST(FieldFormatTest, AmountsWithEitherDecimalSeparator)
{
    struct Case {
        const char* amount;
        int decimals;
        const char* comma;
    } cases[] = {
        {"1234.5", 2, "1234,50"},   {"-15", 2, "-15,00"},      {"0.125", 2, "0,13"},
        {"-0.125", 2, "-0,13"},     {"2.675", 2, "2,68"},      {"1.005", 2, "1,01"},
        {"-0.001", 2, "0,00"},      {"0", 2, "0,00"},          {"999.995", 2, "1000,00"},
        {"12345678901.23", 2, "12345678901,23"}, {"7", 0, "7"}, {"0.5", 0, "1"},
        {"0.00001", 4, "0,0000"},   {"123.456789", 4, "123,4568"},
        {"922337203685477.58", 2, "922337203685477,58"},
    };
    for (const Case& c : cases) {
        const Money amount = Money::fromText(QString::fromLatin1(c.amount));
        const QString comma = QString::fromLatin1(c.comma);
        EXPECT_EQ(FormataValor(amount, c.decimals, u','), comma) << c.amount;
        EXPECT_EQ(FormataValor(amount, c.decimals, u'.'), QString(comma).replace(u',', u'.')) << c.amount;
        // Without a separator given, the export files' comma, whatever the
        // workstation's settings (the tests run under a point).
        EXPECT_EQ(FormataValor(amount, c.decimals), comma) << c.amount;
    }
    // Amount fields: the comma stays, a point separator leaves the decimals implied.
    const Money amount = Money::fromText(QStringLiteral("1234.5"));
    // With a comma the decimals stay visible, giving 1234,50 padded to 16. With a point the
    // separator is dropped and the decimals become implied, giving 123450 padded.
    EXPECT_EQ(CampoNumerico(FormataValor(amount, 2, u','), 16), QStringLiteral("0000000001234,50"));
    EXPECT_EQ(CampoNumerico(FormataValor(amount, 2, u'.'), 16), QStringLiteral("0000000000123450"));
    // -0.004 rounds to 0,00 with no minus, so the signed field has no sign either.
    EXPECT_EQ(CampoNumericoSinal(FormataValor(Money::fromText(QStringLiteral("-0.004")), 2, u','), 6),
              QStringLiteral("000,00"));

    // ArredondaValor rounds the Money value itself, with the same rule as the formatted text.
    EXPECT_EQ(ArredondaValor(Money::fromText(QStringLiteral("2.675")), 2), Money::fromText(QStringLiteral("2.68")));
    EXPECT_EQ(ArredondaValor(Money::fromText(QStringLiteral("-1234.5678")), 2),
              Money::fromText(QStringLiteral("-1234.57")));
}

TEST(FieldFormatTest, Dates)
{
    EXPECT_EQ(FormataData(QDate(2010, 3, 5)), QStringLiteral("05032010"));
    // An invalid date is written as 30121899, and DataValida rejects both the invalid date and 30
    // December 1899 itself.
    EXPECT_EQ(FormataData(QDate()), QStringLiteral("30121899"));
    EXPECT_FALSE(DataValida(QDate()));
    EXPECT_FALSE(DataValida(QDate(1899, 12, 30)));
    EXPECT_TRUE(DataValida(QDate(2012, 2, 29)));
    EXPECT_EQ(UltimoDiaMes(2, 2012), 29);
    EXPECT_EQ(UltimoDiaMes(2, 2011), 28);
    EXPECT_EQ(UltimoDiaMes(12, 2010), 31);
    EXPECT_EQ(UltimoDiaMes(4, 2010), 30);
    // A month outside 1 to 12 gives 0 days instead of a day count.
    EXPECT_EQ(UltimoDiaMes(13, 2010), 0);
}

TEST(FieldFormatTest, TextCleaning)
{
    struct Case {
        QString text;
        QString expected;
    } cases[] = {
        {QStringLiteral("Ação d'água"), QStringLiteral("ACAO D AGUA")},
        {QStringLiteral(" Rua 7-A / Centro "), QStringLiteral("RUA 7A   CENTRO")},
        {QStringLiteral("Nº 5 \"x\"\\y`z´"), QStringLiteral("Nº 5  X  YZ")},
        {QStringLiteral("linha1\r\nlinha2\n"), QStringLiteral("LINHA1 \nLINHA2")},
        {QStringLiteral("ÑÝÿçÇ ß"), QStringLiteral("NYYCC ß")},
        {QStringLiteral("\t x \x01"), QStringLiteral("X")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LimpaTexto(c.text), c.expected) << c.text.toStdString();

    // RemoveAcentos keeps letter case and leaves º, ª and ° alone.
    EXPECT_EQ(RemoveAcentos(QStringLiteral("áâãàäå ÁÉÍÓÚ ü º ª °")), QStringLiteral("aaaaaa AEIOU u º ª °"));
    EXPECT_EQ(SoNumeros(QStringLiteral("123.456.789-09")), QStringLiteral("12345678909"));
    // Line breaks are deleted outright, not turned into spaces, so the three pieces join as abc.
    EXPECT_EQ(RemoveQuebraLinha(QStringLiteral("a\r\nb\nc\r")), QStringLiteral("abc"));
}

} // namespace
