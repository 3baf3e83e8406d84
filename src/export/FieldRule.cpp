#include "export/FieldRule.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>

namespace kvbzu {

namespace {

bool allOf(const QString& text, bool (*test)(QChar))
{
    return std::all_of(text.begin(), text.end(), test);
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isBlank(QChar c)
{
    return c == u' ';
}

// The format column of a field, after following "the same" (the field
// before) and "as field N".
std::size_t ruleSource(const RecordLayout& layout, std::size_t index, int depth = 0)
{
    const auto& fields = layout.fields();
    const QString format = QString::fromUtf8(fields[index].format);
    if (depth > static_cast<int>(fields.size()))
        return index;
    if (format == u"the same" && index > 0)
        return ruleSource(layout, index - 1, depth + 1);
    static const QRegularExpression asField(QStringLiteral("^as field (\\d+)$"));
    if (const QRegularExpressionMatch m = asField.match(format); m.hasMatch()) {
        const int number = m.captured(1).toInt();
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (fields[i].number == number && i != index)
                return ruleSource(layout, i, depth + 1);
        }
    }
    return index;
}

} // namespace

FieldRule fieldRule(const RecordLayout& layout, std::size_t index)
{
    const FieldLayout& field = layout.fields().at(ruleSource(layout, index));
    const QString format = QString::fromUtf8(field.format);
    const QString content = QString::fromUtf8(field.content);
    const auto has = [&format](const char* word) { return format.contains(QLatin1String(word)); };

    if (has("FormataValor"))
        return {has("CampoNumericoSinal") ? FieldFormat::SignedAmount : FieldFormat::Amount, {}};
    if (has("FormataData"))
        return {FieldFormat::Date, {}};
    if (has("SoNumeros"))
        return {FieldFormat::DigitsThenBlanks, {}};
    if (has("CampoNumerico") || has("ZerosEsquerda") || has("zero-filled") || format == u"four digits")
        return {FieldFormat::Digits, {}};
    if (format.endsWith(QLatin1String(" spaces")))
        return {FieldFormat::Blank, {}};
    if (format == u"as is") {
        if (content.size() >= 2 && content.startsWith(u'"') && content.endsWith(u'"'))
            return {FieldFormat::Fixed, content.mid(1, content.size() - 2)};
        if (content.endsWith(QLatin1String(" zeros")))
            return {FieldFormat::Digits, {}};
    }
    return {FieldFormat::Text, {}};
}

QString FieldRule::problem(const QString& content) const
{
    switch (format) {
    case FieldFormat::Text: return QString();
    case FieldFormat::Digits:
        return !content.isEmpty() && allOf(content, isDigit)
                   ? QString()
                   : QStringLiteral("campo numérico com caracteres que não são algarismos");
    case FieldFormat::DigitsThenBlanks: {
        const qsizetype digits = std::find_if_not(content.begin(), content.end(), isDigit) - content.begin();
        return allOf(content.mid(digits), isBlank)
                   ? QString()
                   : QStringLiteral("código numérico com caracteres que não são algarismos");
    }
    case FieldFormat::Amount:
    case FieldFormat::SignedAmount: {
        static const QRegularExpression amount(QStringLiteral("^\\d+,\\d\\d$"));
        static const QRegularExpression signedAmount(QStringLiteral("^-?\\d+,\\d\\d$"));
        const QRegularExpression& pattern = format == FieldFormat::Amount ? amount : signedAmount;
        return pattern.match(content).hasMatch()
                   ? QString()
                   : format == FieldFormat::Amount
                         ? QStringLiteral("valor fora do formato: algarismos, vírgula e duas casas decimais")
                         : QStringLiteral("valor fora do formato: sinal, algarismos, vírgula e duas casas decimais");
    }
    case FieldFormat::Date: {
        if (content == u"30121899")
            return QStringLiteral("data vazia (30121899)");
        const QDate date = content.size() == 8 && allOf(content, isDigit)
                               ? QDate(content.mid(4, 4).toInt(), content.mid(2, 2).toInt(), content.left(2).toInt())
                               : QDate();
        return date.isValid() ? QString() : QStringLiteral("data inválida: o formato é ddmmaaaa");
    }
    case FieldFormat::Fixed:
        return content == fixed ? QString() : QStringLiteral("difere do valor fixo \"%1\"").arg(fixed);
    case FieldFormat::Blank:
        return allOf(content, isBlank) ? QString() : QStringLiteral("deveria estar em branco");
    }
    return QString();
}

} // namespace kvbzu
