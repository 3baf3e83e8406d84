#include "export/RecordLayout.h"

#include "util/Error.h"
#include "util/funcoes_kvb.h"

namespace kvbzu {

namespace {

QString fault(const FieldLayout& field, const QString& what)
{
    return QStringLiteral("Campo %1 (%2, posições %3-%4): %5")
        .arg(field.number)
        .arg(QString::fromUtf8(field.name))
        .arg(field.first)
        .arg(field.last)
        .arg(what);
}

template <typename T>
const T& valueOf(const FieldLayout& field, const FieldInput& input, const char* expected)
{
    if (const T* value = std::get_if<T>(&input.value))
        return *value;
    throw Error(fault(field, QStringLiteral("o leiaute espera %1").arg(QString::fromUtf8(expected))));
}

// An amount wider than its field would lose its leading digits: refused.
QString amountField(const FieldLayout& field, const QString& text)
{
    if (text.size() > field.width())
        throw Error(fault(field, QStringLiteral("o valor %1 não cabe no campo").arg(text)));
    return text;
}

// Appends the field's text to `record`: the field operation of its kind,
// then the width. Text, codes and numbers are cut to their width as the
// court's layout writes them; amounts, dates and fixed texts never are.
// `fixed` is a Fixed field's text as written.
void appendField(QString& record, const FieldLayout& field, const FieldInput& input, const QString& fixed)
{
    const int width = field.width();
    switch (field.kind) {
    case FieldKind::Text:
    case FieldKind::Code:
        appendCampoTexto(record, width, valueOf<QString>(field, input, "um texto"));
        return;
    case FieldKind::Digits:
        appendCampoTexto(record, width, CampoNumerico(valueOf<QString>(field, input, "um número"), width));
        return;
    case FieldKind::Amount:
        record += amountField(field, CampoNumerico(FormataValor(valueOf<Money>(field, input, "uma quantia"), 2), width));
        return;
    case FieldKind::SignedAmount:
        record += amountField(
            field, CampoNumericoSinal(FormataValor(valueOf<Money>(field, input, "uma quantia"), 2), width));
        return;
    case FieldKind::Date:
        record += FormataData(valueOf<QDate>(field, input, "uma data"));
        return;
    case FieldKind::Fixed: {
        // The fixed text as written is already cut and padded, so a builder
        // handing exactly that text needs no further look.
        const QString& given = valueOf<QString>(field, input, "o texto fixo");
        if (!(given == fixed && given.size() <= width)
            && (CampoTexto(width, given) != fixed || given.size() > width))
            throw Error(fault(field, QStringLiteral("\"%1\" no lugar do texto fixo \"%2\"").arg(given, fixed)));
        record += fixed;
        return;
    }
    }
}

} // namespace

RecordLayout::RecordLayout(std::initializer_list<FieldLayout> fields) : fields_(fields)
{
    fixedTexts_.reserve(fields_.size());
    for (const FieldLayout& f : fields_)
        fixedTexts_.push_back(f.kind == FieldKind::Fixed ? CampoTexto(f.width(), QString::fromUtf8(f.fixed)) : QString());
}

int RecordLayout::width() const
{
    return fields_.empty() ? 0 : fields_.back().last;
}

bool RecordLayout::isContiguous() const
{
    int next = 1;
    for (const FieldLayout& f : fields_) {
        if (f.first != next || f.last < f.first)
            return false;
        next = f.last + 1;
    }
    return true;
}

QString RecordLayout::record(const std::vector<FieldInput>& values) const
{
    if (values.size() != fields_.size())
        throw Error(QStringLiteral("Registro com %1 campos onde o leiaute tem %2.")
                        .arg(values.size())
                        .arg(fields_.size()));
    QString text;
    text.reserve(width());
    for (std::size_t i = 0; i < fields_.size(); ++i)
        appendField(text, fields_[i], values[i], fixedTexts_[i]);
    return text;
}

QStringList RecordLayout::split(const QString& line) const
{
    QStringList values;
    for (const FieldLayout& f : fields_)
        values.append(line.mid(f.first - 1, f.width()));
    return values;
}

QString RecordLayout::key(const QString& line) const
{
    QStringList values;
    for (const FieldLayout& f : fields_)
        if (f.key)
            values.append(line.mid(f.first - 1, f.width()));
    return values.join(u'|');
}

} // namespace kvbzu
