#include "export/RecordLayout.h"

#include "util/Error.h"
#include "util/funcoes_kvb.h"

namespace kvbzu {

RecordLayout::RecordLayout(std::initializer_list<FieldLayout> fields) : fields_(fields) {}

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

QString RecordLayout::record(const QStringList& values) const
{
    if (static_cast<std::size_t>(values.size()) != fields_.size())
        throw Error(QStringLiteral("Registro com %1 campos onde o leiaute tem %2.")
                        .arg(values.size())
                        .arg(fields_.size()));
    QString text;
    text.reserve(width());
    for (std::size_t i = 0; i < fields_.size(); ++i)
        text += CampoTexto(fields_[i].width(), values.at(static_cast<qsizetype>(i)));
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
