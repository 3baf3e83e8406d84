#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

namespace kvbzu {

// Marks a key field in a layout table.
inline constexpr bool kKey = true;

// One field of a fixed-width record, as the file's layout table gives it.
// The key fields together identify a record of the file: two runs of a
// month are compared record by record through them.
struct FieldLayout {
    int number;
    int first;          // first position, counted from 1
    int last;           // last position
    const char* content;
    const char* format;
    bool key = false;

    int width() const { return last - first + 1; }
};

// The record layout of an export file. Building a record passes every value
// through CampoTexto of its field's width, as every layout requires (a value
// cut when longer, padded when shorter), so each record has the layout's
// width; the table also lets a viewer name every field of a written line.
class RecordLayout {
public:
    RecordLayout(std::initializer_list<FieldLayout> fields);

    const std::vector<FieldLayout>& fields() const { return fields_; }
    // Last position of the last field.
    int width() const;
    // True when the fields follow one another from position 1 without gap.
    bool isContiguous() const;

    // The record made of one value per field, in the table's order.
    // Raises kvbzu::Error when the number of values does not match.
    QString record(const QStringList& values) const;

    // The values of a written line, field by field.
    QStringList split(const QString& line) const;

    // The values of the key fields of a written line, joined by "|"; empty
    // for a layout without key fields (a file of one record).
    QString key(const QString& line) const;

private:
    std::vector<FieldLayout> fields_;
};

} // namespace kvbzu
