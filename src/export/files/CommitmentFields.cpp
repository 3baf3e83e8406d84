/*
 * Turns raw commitment columns into the text of single fields for the commitment and carry-over
 * files. Each function stands alone, takes plain strings or a date, and returns a fixed default
 * when the input is empty or matches no rule.
 */
#include "export/files/CommitmentFields.h"

#include "util/funcoes_kvb.h"

#include <QSet>

namespace kvbzu {

QString AnoData(const QDate& date)
{
    // Zero-padded to four digits, so a valid year 2024 gives "2024".
    return date.isValid() ? QStringLiteral("%1").arg(date.year(), 4, 10, QChar(u'0')) : QStringLiteral("1899");
}

QString NumeroProcesso(const QString& numlic)
{
    if (numlic.isEmpty())
        return QStringLiteral("000000000");
    // Only the first "/" splits the text; everything after it is the year part.
    const qsizetype slash = numlic.indexOf(u'/');
    if (slash < 0)
        return ZerosEsquerda(numlic, 9);
    const QString number = numlic.left(slash);
    // The year part is trimmed and cut to ten characters before its first character is tested.
    const QString year = numlic.mid(slash + 1).trimmed().left(10);
    // Example: "12/09" gives "12" + "20" + "09" = "122009", zero-filled to "000122009"; "12/98"
    // gives "000121998"; "12/2009" starts with "2" and returns "12" unpadded.
    if (year.startsWith(u'0') || year.startsWith(u'1'))
        return ZerosEsquerda(number + QStringLiteral("20") + year, 9);
    if (year.startsWith(u'9'))
        return ZerosEsquerda(number + QStringLiteral("19") + year, 9);
    return number;
}

bool ElementoFolhaPagamento(const QString& categoria, const QString& grupo, const QString& modalidade,
                            const QString& elemento)
{
    static const QSet<QString> payroll{
        QStringLiteral("3.1.90.01"), QStringLiteral("3.1.90.03"), QStringLiteral("3.1.90.04"),
        QStringLiteral("3.1.90.05"), QStringLiteral("3.1.90.08"), QStringLiteral("3.1.90.09"),
        QStringLiteral("3.1.90.11"), QStringLiteral("3.1.90.16"), QStringLiteral("3.1.90.91"),
        QStringLiteral("3.1.90.92"),
    };
    return payroll.contains(categoria + u'.' + grupo + u'.' + modalidade + u'.' + elemento);
}

QString TipoObjeto(const QString& grupo, const QString& elemento)
{
    // The group is tested first, so group "1" gives "6" whatever the element.
    if (grupo == u"1")
        return QStringLiteral("6");
    if (elemento == u"35" || elemento == u"36" || elemento == u"39")
        return QStringLiteral("1");
    if (elemento == u"30" || elemento == u"52")
        return QStringLiteral("3");
    if (elemento == u"51")
        return QStringLiteral("4");
    return QStringLiteral("7");
}

QString DocumentoCredor(bool payroll, const QString& insmf, const QString& codif)
{
    if (payroll)
        return QStringLiteral("00000000000000");
    const QString document = LimpaTexto(insmf);
    // The supplier code is used only when cleaning INSMF leaves nothing.
    return CampoNumerico(document.isEmpty() ? LimpaTexto(codif) : document, 14);
}

QString TipoRetencao(const QString& codre)
{
    // For example, "1113.05.01" is cut to "1113.05" and gives "1"; a code shorter than seven
    // characters is compared whole.
    const QString kind = codre.left(7);
    if (kind == u"1113.05")
        return QStringLiteral("1");
    if (kind == u"1112.04")
        return QStringLiteral("2");
    return QStringLiteral("5");
}

} // namespace kvbzu
