/*
 * Text helpers for SQL filter fragments and for fixed-width fields. Values inside the filters are
 * written as SQL string literals with apostrophes doubled, and each result is a fragment to be
 * appended to a WHERE clause; the field name is inserted as given.
 */
#include "util/funcoes.h"

#include <QStringList>

namespace kvbzu {

namespace {

// The inside of an SQL string literal: apostrophes doubled.
QString literalBody(QString text)
{
    return text.replace(u'\'', QStringLiteral("''"));
}

} // namespace

QString UpperAscii(QString text)
{
    for (QChar& c : text) {
        // Only a to z change, so "ção" becomes "çãO".
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    }
    return text;
}

QString QuotedSql(const QString& text)
{
    return u'\'' + literalBody(text) + u'\'';
}

QString FiltroLike(const QString& field, const QString& pattern)
{
    const QStringList pieces = pattern.split(u';');
    QStringList terms;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const bool last = i == pieces.size() - 1;
        const QString piece = UpperAscii(last ? pieces.at(i) : pieces.at(i).trimmed());
        // Example: "ab; cd" on NOME gives " (Upper(NOME) like 'AB%') AND  (Upper(NOME) like '%
        // CD%')". The first piece matches at the start and the others anywhere. The last piece
        // keeps its spaces, and an empty pattern gives '%'.
        const QString like = i == 0 ? piece + u'%' : u'%' + piece + u'%';
        terms.append(QStringLiteral(" (Upper(") + field + QStringLiteral(") like '") + literalBody(like)
                     + QStringLiteral("')"));
    }
    return terms.join(QStringLiteral(" AND "));
}

QString FiltroCheckList(const QList<CheckListItem>& items, const QString& field)
{
    QStringList terms;
    for (const CheckListItem& item : items) {
        if (!item.checked)
            continue;
        // An empty text stands for NULL. No checked item gives an empty string.
        terms.append(item.text.isEmpty() ? QStringLiteral("  ") + field + QStringLiteral(" IS NULL")
                                         : QStringLiteral("  ") + field + QStringLiteral(" = ") + QuotedSql(item.text));
    }
    if (terms.isEmpty())
        return QString();
    return u'(' + terms.join(QStringLiteral(" or ")) + u')';
}

QString PreencheTexto(const QString& text, int width, QChar fill, QChar side)
{
    // '-' pads on the left and '+' pads on the right. Any other side, or a longer text, comes back
    // unchanged and is never cut.
    if (side == u'-')
        return text.rightJustified(width, fill);
    if (side == u'+')
        return text.leftJustified(width, fill);
    return text;
}

QString TrocaEspacos(const QString& text)
{
    QString result = text;
    return result.replace(u' ', u'_');
}

QString TiraPontos(const QString& text)
{
    QString result = text;
    // "1.234.567" becomes "1234567".
    return result.remove(u'.');
}

} // namespace kvbzu
