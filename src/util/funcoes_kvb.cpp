#include "util/funcoes_kvb.h"

#include "util/funcoes.h"

#include <QLocale>

#include <algorithm>

namespace kvbzu {

namespace {

bool isBlankOrControl(QChar c)
{
    return c.unicode() <= 0x20;
}

QString trimBlanksAndControls(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isBlankOrControl(text.at(first)))
        ++first;
    while (last > first && isBlankOrControl(text.at(last - 1)))
        --last;
    return text.mid(first, last - first);
}

QString withoutChar(QString text, QChar c)
{
    text.remove(c);
    return text;
}

// Steps shared by both numeric fields: clean, trim, drop inner spaces.
QString numericCore(const QString& withoutPoints)
{
    return withoutChar(trimBlanksAndControls(LimpaTexto(withoutPoints)), u' ');
}

char16_t plainLetter(char16_t c)
{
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

} // namespace

QString printableText(const QString& text)
{
    QString printable;
    printable.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            printable.append(u'?');
            ++i;
        } else if (c.category() == QChar::Other_Control || c.isSurrogate()) {
            printable.append(c.isSurrogate() ? u'?' : u' ');
        } else {
            printable.append(c);
        }
    }
    return printable;
}

QString CampoTexto(int width, const QString& text)
{
    if (width <= 0)
        return QString();
    return printableText(text).left(width).leftJustified(width, u' ');
}

QString ZerosEsquerda(const QString& text, int width)
{
    if (text.size() >= width)
        return text;
    return QString(width - text.size(), u'0') + text;
}

QString CampoNumerico(const QString& text, int width)
{
    return ZerosEsquerda(numericCore(withoutChar(text, u'.')), width);
}

QString CampoNumericoSinal(const QString& text, int width)
{
    const QString withoutPoints = withoutChar(text, u'.');
    if (!withoutPoints.contains(u'-'))
        return ZerosEsquerda(numericCore(withoutPoints), width);
    return u'-' + ZerosEsquerda(numericCore(withoutPoints), width - 1);
}

QChar workstationDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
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
    return date.isValid() ? date.toString(QStringLiteral("ddMMyyyy")) : QStringLiteral("30121899");
}

bool DataValida(const QDate& date)
{
    return date.isValid() && date != QDate(1899, 12, 30);
}

quint16 UltimoDiaMes(quint16 month, quint16 year)
{
    if (month < 1 || month > 12)
        return 0;
    return static_cast<quint16>(QDate(year, month, 1).daysInMonth());
}

QString LimpaTexto(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\'': case u'"': case u'\\': case u'/': case u'\r':
            result.append(u' ');
            break;
        case u'-': case u'`': case u'\u00B4':
            break;
        default:
            result.append(c);
        }
    }
    return trimBlanksAndControls(UpperAscii(RemoveAcentos(result)));
}

QString RemoveAcentos(const QString& text)
{
    QString result = text;
    for (QChar& c : result)
        c = QChar(plainLetter(c.unicode()));
    return result;
}

QString SoNumeros(const QString& text)
{
    QString result;
    for (const QChar c : text) {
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
