#pragma once

#include "util/Money.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <variant>
#include <vector>

namespace kvbzu {

// What a field of a fixed-width record holds, and so how the layout writes
// the value a file's builder hands it and how a viewer checks a written one.
enum class FieldKind {
    Text,         // any text: cut or padded with blanks (CampoTexto)
    Code,         // a code of digits written from the left, blanks after
                  // it, cut to the width (CampoTexto); the builder composes it
    Digits,       // a number: zero-filled on the left (CampoNumerico), cut
                  // to the width as every numeric field of the court's layout
    Amount,       // Money with two decimals after a comma, without sign
                  // (FormataValor, CampoNumerico)
    SignedAmount, // as Amount, a minus sign in front of a negative amount
                  // (FormataValor, CampoNumericoSinal)
    Date,         // a QDate as "ddmmyyyy" (FormataData)
    Fixed,        // the layout's fixed text; blanks when it gives none
};

// Marks a key field in a layout table.
inline constexpr bool kKey = true;

// One field of a fixed-width record, as the file's layout table gives it.
// The key fields together identify a record of the file: two runs of a
// month are compared record by record through them.
struct FieldLayout {
    int number;
    int first;          // first position, counted from 1
    int last;           // last position
    FieldKind kind;
    const char* name;   // the field's name, as the court's layout calls it
    bool key = false;
    const char* fixed = ""; // the text of a Fixed field

    int width() const { return last - first + 1; }
};

// A field of the given positions holding a fixed text (zeros, as a rule).
constexpr FieldLayout fixedField(int number, int first, int last, const char* text, const char* name)
{
    return FieldLayout{number, first, last, FieldKind::Fixed, name, false, text};
}

// A value a file's builder hands to its layout: a text, a date or an amount,
// as its field's kind asks for.
struct FieldInput {
    FieldInput(const QString& text) : value(text) {}
    FieldInput(const QDate& date) : value(date) {}
    FieldInput(const Money& amount) : value(amount) {}

    std::variant<QString, QDate, Money> value;
};

// The record layout of an export file. The layout writes each value through
// its field's operation, so each record has the layout's width; a value that
// does not suit its field (an amount too wide for it, a text where a date or
// an amount belongs, a fixed field holding another text) is a fault of the
// program and raises kvbzu::Error rather than being cut. The table also lets
// a viewer name and check every field of a written line.
class RecordLayout {
public:
    RecordLayout(std::initializer_list<FieldLayout> fields);

    const std::vector<FieldLayout>& fields() const { return fields_; }
    // Last position of the last field.
    int width() const;
    // True when the fields follow one another from position 1 without gap.
    bool isContiguous() const;

    // The record made of one value per field, in the table's order.
    // Raises kvbzu::Error when the number of values does not match or a
    // value does not suit its field.
    QString record(const std::vector<FieldInput>& values) const;

    // The values of a written line, field by field.
    QStringList split(const QString& line) const;

    // The values of the key fields of a written line, joined by "|"; empty
    // for a layout without key fields (a file of one record).
    QString key(const QString& line) const;

private:
    std::vector<FieldLayout> fields_;
    std::vector<QString> fixedTexts_; // per field: a Fixed field's text as written

};

} // namespace kvbzu
