#pragma once

#include "export/RecordLayout.h"

#include <QString>

#include <cstddef>

namespace kvbzu {

// What the content of a record field must look like, as the format column
// of its layout table says it is written.
enum class FieldFormat {
    Text,             // any text (CampoTexto, LimpaTexto...)
    Digits,           // algarisms only (CampoNumerico, ZerosEsquerda...)
    DigitsThenBlanks, // algarisms, then blanks up to the width (SoNumeros, CampoTexto)
    Amount,           // algarisms, a comma and two decimals (FormataValor, CampoNumerico)
    SignedAmount,     // as Amount, a minus sign allowed in front (CampoNumericoSinal)
    Date,             // "ddmmyyyy" of a real date (FormataData)
    Fixed,            // the fixed text the layout gives ("000000")
    Blank,            // blanks only
};

struct FieldRule {
    FieldFormat format = FieldFormat::Text;
    QString fixed; // the fixed text of a Fixed field

    // What is wrong with a field's content, in the user's words; empty when
    // the content fits the rule.
    QString problem(const QString& content) const;
};

// The rule of field `index` of the layout, read from its format and content
// columns; "the same" and "as field N" take the rule of the field named.
FieldRule fieldRule(const RecordLayout& layout, std::size_t index);

} // namespace kvbzu
