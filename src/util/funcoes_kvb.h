#pragma once

// Field operations of the reporting-file records: every field of the 41
// fixed-width files is cut, padded, cleaned and formatted through these.
// None of them changes its input or fails on any text.

#include "util/Money.h"

#include <QChar>
#include <QDate>
#include <QString>

namespace kvbzu {

// A control character: C0 (line feed, carriage return, tab...), DEL and C1,
// the characters U+0000-U+001F and U+007F-U+009F that make up Unicode's
// category Cc, which the standard never changes.
constexpr bool isControlCharacter(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// The text as a record holds it, one byte per character: every control
// character (line feed, carriage return, tab...) becomes a space, and a
// character the file's code page has no place for in one unit becomes '?'.
QString printableText(const QString& text);

// Exactly `width` characters, none of them a control character (see
// printableText): cut, or padded with spaces on the right.
// Note the order: the width comes first.
QString CampoTexto(int width, const QString& text);
// CampoTexto(width, text) appended to `record`.
void appendCampoTexto(QString& record, int width, const QString& text);

// Zeros in front until `width` characters; a longer text is never cut.
QString ZerosEsquerda(const QString& text, int width);

// Points, minus signs and spaces removed, cleaned as LimpaTexto, zero-filled.
// A negative amount loses its sign here.
QString CampoNumerico(const QString& text, int width);

// As CampoNumerico, but a minus sign stands in the first position.
QString CampoNumericoSinal(const QString& text, int width);

// The decimal separator of the workstation's regional settings, for amounts
// that are only shown on screen.
QChar workstationDecimalSeparator();

// The decimal separator of the amounts in the export files: the comma of the
// Brazilian settings the program runs under, whatever the workstation's
// settings are, so that the same data give the same file everywhere.
inline constexpr char16_t kExportDecimalSeparator = u',';

// Fixed-point text with exactly `decimals` digits (0 to 4) after
// `decimalSeparator`, rounded as Money rounds (half away from zero), without
// thousands separators, "-" in front of an amount that stays negative.
QString FormataValor(const Money& amount, int decimals, QChar decimalSeparator);
// As above with the export files' comma.
QString FormataValor(const Money& amount, int decimals);

// The amount rounded to `decimals` decimals, by the same rule as FormataValor.
Money ArredondaValor(const Money& amount, int decimals);

// "ddmmyyyy"; the empty (null) date gives "30121899", day 0 of the date scale.
QString FormataData(const QDate& date);

// False for the empty date, which is also day 0 of the date scale (30
// December 1899, what an empty date column reads as); true for any other
// real calendar date.
bool DataValida(const QDate& date);

// Number of the last day of the month; 0 for a month outside 1 to 12.
quint16 UltimoDiaMes(quint16 month, quint16 year);

// Apostrophes, quotes, slashes, backslashes and carriage returns to spaces;
// hyphens and accents deleted; accented letters plain; a-z upper-cased;
// trimmed. Line feeds inside the text stay.
QString LimpaTexto(const QString& text);

QString RemoveAcentos(const QString& text);

// The digits "0" to "9" of the text, in order.
QString SoNumeros(const QString& text);

// Every carriage return and line feed removed.
QString RemoveQuebraLinha(const QString& text);

} // namespace kvbzu
