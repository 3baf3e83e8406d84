/*
 * Checks the content of one written field against the kind its layout gives it and returns the
 * problem in the user's words, or an empty string when the content fits. Text fields always pass;
 * the other kinds go through small character tests, anchored regular expressions for amounts, and
 * a date built from ddmmaaaa digits.
 */
#include "export/FieldRule.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>

namespace kvbzu {

namespace {

// Also true for empty text, since std::all_of holds on an empty range; the Code and Fixed checks
// rely on that.
bool allOf(const QString& text, bool (*test)(QChar))
{
    return std::all_of(text.begin(), text.end(), test);
}

bool isDigit(QChar c)
{
    // Only ASCII '0' to '9' count, so digits of other scripts are refused.
    return c >= u'0' && c <= u'9';
}

bool isBlank(QChar c)
{
    return c == u' ';
}

QString amountProblem(const QString& content, bool withSign)
{
    // Static, so each pattern is compiled once; the anchors make the whole content match: "12,50"
    // passes, while "12.50", ",50", "12,5" and " 12,50" fail, and "-3,00" passes only the signed
    // form.
    static const QRegularExpression amount(QStringLiteral("^\\d+,\\d\\d$"));
    static const QRegularExpression signedAmount(QStringLiteral("^-?\\d+,\\d\\d$"));
    if ((withSign ? signedAmount : amount).match(content).hasMatch())
        return QString();
    return withSign ? QStringLiteral("valor fora do formato: sinal, algarismos, vírgula e duas casas decimais")
                    : QStringLiteral("valor fora do formato: algarismos, vírgula e duas casas decimais");
}

QString dateProblem(const QString& content)
{
    // Tested before parsing, because these digits would otherwise build a valid QDate (30 December
    // 1899).
    if (content == u"30121899")
        return QStringLiteral("data vazia (30121899)");
    // Day, month, year: "31012024" gives QDate(2024, 1, 31); a wrong length or a non-digit gives a
    // null date, and "31022024" gives an invalid one, both reported.
    const QDate date = content.size() == 8 && allOf(content, isDigit)
                           ? QDate(content.mid(4, 4).toInt(), content.mid(2, 2).toInt(), content.left(2).toInt())
                           : QDate();
    return date.isValid() ? QString() : QStringLiteral("data inválida: o formato é ddmmaaaa");
}

} // namespace

QString fieldProblem(const FieldLayout& field, const QString& content)
{
    switch (field.kind) {
    case FieldKind::Text:
        return QString();
    case FieldKind::Code: {
        // Leading digits followed only by blanks: "123  " and "" pass, "12a3" fails at 'a', and "
        // 123" fails because blanks may only follow the digits.
        const qsizetype digits = std::find_if_not(content.begin(), content.end(), isDigit) - content.begin();
        return allOf(content.mid(digits), isBlank)
                   ? QString()
                   : QStringLiteral("código numérico com caracteres que não são algarismos");
    }
    case FieldKind::Digits:
        // Unlike Code, empty content is refused and no blanks are allowed.
        return !content.isEmpty() && allOf(content, isDigit)
                   ? QString()
                   : QStringLiteral("campo numérico com caracteres que não são algarismos");
    case FieldKind::Amount:
        return amountProblem(content, false);
    case FieldKind::SignedAmount:
        return amountProblem(content, true);
    case FieldKind::Date:
        return dateProblem(content);
    case FieldKind::Fixed: {
        const QString fixed = QString::fromUtf8(field.fixed);
        // An empty fixed value means the field must be all blanks; otherwise the content must
        // equal the fixed text exactly.
        if (fixed.isEmpty())
            return allOf(content, isBlank) ? QString() : QStringLiteral("deveria estar em branco");
        return content == fixed ? QString() : QStringLiteral("difere do valor fixo \"%1\"").arg(fixed);
    }
    }
    // Reached only for a kind outside the listed enumerators, which counts as fitting.
    return QString();
}

} // namespace kvbzu
