/*
 * Cuts, pads, cleans and formats the fields of fixed-width records. Cleaning runs through
 * cleanedText, which maps each character with plainLetter and then upperAscii, and trims the
 * result with trimmedView. LimpaTexto and both numeric field functions share that path; the
 * numeric ones also drop points and blanks. Text fields go through writePrintable, which writes
 * straight into a QString's buffer, so appendCampoTexto can extend a record in place without a
 * temporary. Dates are written as ddMMyyyy, and the null date becomes day 0 of the date scale.
 */
#include "util/funcoes_kvb.h"

#include <QLocale>

#include <algorithm>

namespace kvbzu {

namespace {

bool isBlankOrControl(char16_t c)
{
    // Everything up to and including the space counts, so tabs, line feeds and NUL are trimmed; C1
    // characters are not.
    return c <= 0x20;
}

// Where the text lies once the blanks and control characters at both ends
// are left out.
QStringView trimmedView(QStringView text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    // For an all-blank text both loops stop at the same index, giving an empty view.
    while (first < last && isBlankOrControl(text[first].unicode()))
        ++first;
    while (last > first && isBlankOrControl(text[last - 1].unicode()))
        --last;
    return text.sliced(first, last - first);
}

char16_t plainLetter(char16_t c)
{
    // Characters below À have no entry in the table below, so they return at once.
    if (c < u'À')
        return c;
    switch (c) {
    case u'á': case u'â': case u'ã': case u'à': case u'ä': case u'å': return u'a';
    case u'Á': case u'Â': case u'Ã': case u'À': case u'Ä': case u'Å': return u'A';
    case u'é': case u'ê': case u'è': case u'ë': return u'e';
    case u'É': case u'Ê': case u'È': case u'Ë': return u'E';
    case u'í': case u'î': case u'ì': case u'ï': return u'i';
    case u'Í': case u'Î': case u'Ì': case u'Ï': return u'I';
    case u'ó': case u'ô': case u'õ': case u'ò': case u'ö': return u'o';
    case u'Ó': case u'Ô': case u'Õ': case u'Ò': case u'Ö': return u'O';
    case u'ú': case u'û': case u'ù': case u'ü': return u'u';
    case u'Ú': case u'Û': case u'Ù': case u'Ü': return u'U';
    case u'ç': return u'c';
    case u'Ç': return u'C';
    case u'ñ': return u'n';
    case u'Ñ': return u'N';
    case u'ý': case u'ÿ': return u'y';
    case u'Ý': return u'Y';
    default: return c;
    }
}

char16_t upperAscii(char16_t c)
{
    // The letters a-z sit 32 above A-Z, so subtracting 32 upper-cases them; every other character,
    // accented letters included, is returned unchanged.
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c;
}

// A character of a cleaned text (LimpaTexto): plain, a-z upper-cased.
char16_t cleanedLetter(char16_t c)
{
    return upperAscii(plainLetter(c));
}

// Writes the printable form of `text` (see printableText) to `out`, at most
// `limit` characters; gives how many it wrote.
qsizetype writePrintable(QStringView text, char16_t* out, qsizetype limit)
{
    qsizetype written = 0;
    for (qsizetype i = 0; i < text.size() && written < limit; ++i) {
        const char16_t c = text[i].unicode();
        // A surrogate pair is one character that one unit can't hold: both units become a single
        // '?', so the output can be shorter than the input.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out[written++] = u'?';
            ++i;
        } else if (QChar::isSurrogate(c)) {
            out[written++] = u'?';
        } else {
            out[written++] = isControlCharacter(c) ? u' ' : c;
        }
    }
    return written;
}

// The text cleaned as LimpaTexto cleans it (see funcoes_kvb.h), blanks and
// control characters at both ends left out. For a numeric field's digits
// (`numeric`) points and every blank go too: LimpaTexto turns quotes,
// slashes and carriage returns into blanks, and a numeric field drops every
// blank, so here they all go at once.
QString cleanedText(QStringView text, bool numeric)
{
    // Each input unit gives at most one output unit, so a buffer of the input's size is enough;
    // only the first `size` units are ever written.
    QString cleaned(text.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(cleaned.data());
    qsizetype size = 0;
    for (const QChar unit : text) {
        switch (const char16_t c = unit.unicode()) {
        // Hyphens, backticks and the acute accent are dropped in both modes.
        case u'-': case u'`': case u'\u00B4':
            break;
        case u'\'': case u'"': case u'\\': case u'/': case u'\r':
            if (!numeric)
                out[size++] = u' ';
            break;
        case u'.': case u' ':
            if (!numeric)
                out[size++] = c;
            break;
        default:
            // Example: LimpaTexto("d'água") gives "D AGUA", because the apostrophe becomes a space
            // and á becomes A.
            out[size++] = cleanedLetter(c);
        }
    }
    const QStringView trimmed = trimmedView(QStringView(out, size));
    // Equal sizes mean nothing was dropped or trimmed, so the buffer is returned as it is instead
    // of being copied.
    if (trimmed.size() == cleaned.size())
        return cleaned;
    return trimmed.toString();
}

// `digits` with zeros in front until `width` characters, after `sign` when
// there is one.
QString zeroFilled(QChar sign, QStringView digits, int width)
{
    // Digits already at or past `width` get no zeros and are not cut.
    const qsizetype zeros = qMax<qsizetype>(0, width - digits.size());
    const qsizetype prefix = sign.isNull() ? 0 : 1;
    QString field(prefix + zeros + digits.size(), Qt::Uninitialized);
    QChar* out = field.data();
    if (prefix)
        *out++ = sign;
    std::fill(out, out + zeros, QChar(u'0'));
    std::copy(digits.begin(), digits.end(), out + zeros);
    return field;
}

void writeTwoDigits(QChar* out, int value)
{
    out[0] = QChar(u'0' + value / 10);
    out[1] = QChar(u'0' + value % 10);
}

} // namespace

QString printableText(const QString& text)
{
    const auto plain = [](QChar c) { return !isControlCharacter(c.unicode()) && !c.isSurrogate(); };
    if (std::all_of(text.begin(), text.end(), plain))
        return text;
    QString printable(text.size(), Qt::Uninitialized);
    // The buffer shrinks to what was written, since each surrogate pair takes one position.
    printable.resize(writePrintable(text, reinterpret_cast<char16_t*>(printable.data()), text.size()));
    return printable;
}

QString CampoTexto(int width, const QString& text)
{
    QString field;
    appendCampoTexto(field, width, text);
    return field;
}

void appendCampoTexto(QString& record, int width, const QString& text)
{
    // A zero or negative width leaves the record unchanged.
    if (width <= 0)
        return;
    const qsizetype start = record.size();
    record.resize(start + width);
    char16_t* out = reinterpret_cast<char16_t*>(record.data()) + start;
    // Positions the text doesn't fill become spaces. Example: width 5 with a, b, tab, c appends
    // "ab c ", where the tab turned into a space and one space of padding follows.
    std::fill(out + writePrintable(text, out, width), out + width, u' ');
}

QString ZerosEsquerda(const QString& text, int width)
{
    if (text.size() >= width)
        return text;
    return zeroFilled(QChar(), text, width);
}

QString CampoNumerico(const QString& text, int width)
{
    const QString core = cleanedText(text, true);
    // Example: " 1.234 " with width 6 loses its blanks and point, giving "1234", and then
    // "001234".
    return core.size() >= width ? core : zeroFilled(QChar(), core, width);
}

QString CampoNumericoSinal(const QString& text, int width)
{
    if (!text.contains(u'-'))
        return CampoNumerico(text, width);
    // The sign takes one place, so the digits get width - 1. Example: "-4.2" with width 6 gives
    // the digits "42" and the result "-00042". Digits longer than width - 1 give a longer field.
    return zeroFilled(QChar(u'-'), cleanedText(text, true), width - 1);
}

QChar workstationDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    // An empty separator falls back to the comma.
    return point.isEmpty() ? QChar(u',') : point.at(0);
}

QString FormataValor(const Money& amount, int decimals, QChar decimalSeparator)
{
    return amount.toText(decimals, decimalSeparator);
}

QString FormataValor(const Money& amount, int decimals)
{
    return FormataValor(amount, decimals, QChar(kExportDecimalSeparator));
}

Money ArredondaValor(const Money& amount, int decimals)
{
    return amount.rounded(decimals);
}

QString FormataData(const QDate& date)
{
    // An invalid (null) date gives day 0 of the date scale.
    if (!date.isValid())
        return QStringLiteral("30121899");
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    if (year < 1000 || year > 9999)
        return date.toString(QStringLiteral("ddMMyyyy"));
    QString text(8, Qt::Uninitialized);
    QChar* out = text.data();
    // Example: 5 March 2012 is written as "05", "03", "20", "12", giving "05032012".
    writeTwoDigits(out, day);
    writeTwoDigits(out + 2, month);
    writeTwoDigits(out + 4, year / 100);
    writeTwoDigits(out + 6, year % 100);
    return text;
}

bool DataValida(const QDate& date)
{
    // 30 December 1899 is the empty-column date, so it counts as no date.
    return date.isValid() && date != QDate(1899, 12, 30);
}

quint16 UltimoDiaMes(quint16 month, quint16 year)
{
    // The guard keeps QDate from being built with an impossible month. Example: month 2 of 2012
    // gives 29.
    if (month < 1 || month > 12)
        return 0;
    return static_cast<quint16>(QDate(year, month, 1).daysInMonth());
}

QString LimpaTexto(const QString& text)
{
    return cleanedText(text, false);
}

QString RemoveAcentos(const QString& text)
{
    QString result = text;
    // Only the accent goes; the letter's case stays, unlike LimpaTexto.
    for (QChar& c : result)
        c = QChar(plainLetter(c.unicode()));
    return result;
}

QString SoNumeros(const QString& text)
{
    QString result;
    for (const QChar c : text) {
        // Only ASCII digits are kept; other Unicode digits are dropped.
        if (c >= u'0' && c <= u'9')
            result.append(c);
    }
    return result;
}

QString RemoveQuebraLinha(const QString& text)
{
    QString result = text;
    result.remove(u'\r');
    result.remove(u'\n');
    return result;
}

} // namespace kvbzu
