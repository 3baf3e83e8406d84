/*
 * Copies the rows into hashes keyed by upper-cased names, collecting the field names in the order
 * they first appear, then serves them one at a time: open() puts the cursor before the first row,
 * next() advances it and value() reads the current row.
 */
#include "reports/engine/RowListDataSource.h"

#include <QSet>

namespace kvbzu {

RowListDataSource::RowListDataSource(QList<QVariantMap> rows)
{
    QSet<QString> known;
    for (const QVariantMap& row : rows) {
        QHash<QString, QVariant> values;
        for (auto it = row.begin(); it != row.end(); ++it) {
            // The first spelling of a name goes into fieldNames_; later spellings differing only
            // in case share its key.
            const QString key = it.key().toUpper();
            values.insert(key, it.value());
            if (!known.contains(key)) {
                known.insert(key);
                fieldNames_ << it.key();
            }
        }
        rows_ << values;
    }
}

bool RowListDataSource::next()
{
    // The cursor stops one past the last row, so later next() calls keep returning false and
    // value() gives null there.
    if (current_ < rows_.size())
        ++current_;
    return current_ < rows_.size();
}

QVariant RowListDataSource::value(const QString& field) const
{
    if (current_ < 0 || current_ >= rows_.size())
        return {};
    return rows_[current_].value(field.toUpper());
}

} // namespace kvbzu
