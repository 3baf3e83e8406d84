#pragma once

#include "mappings/CodeTable.h"

#include <QString>

namespace kvbzu {

// What the code picker's two search boxes ask of a reference table. A typed
// code takes precedence: rows whose code begins with it are shown, and the
// description box is not looked at. Otherwise a typed description shows the
// rows whose description contains it, both upper-cased (a to z only). With
// both boxes empty every row is shown. The typed text is taken literally.
struct CodeSearch {
    QString code;        // edCodigo
    QString description; // edPesquisa

    bool matches(const CodeTable::Row& row) const;
};

} // namespace kvbzu
