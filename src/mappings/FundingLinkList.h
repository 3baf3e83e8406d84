#pragma once

#include "db/ClientDataset.h"
#include "mappings/CodeMappingSave.h"
#include "mappings/CodeTable.h"
#include "mappings/RelationshipList.h"

#include <QString>

#include <optional>

namespace kvbzu {

class Tdm;

// The application links with the court's funding-source code beside each
// (VINCODIGO_KVB), and the funding-source table when its file is in TABDEF.
// Only VINCODIGO_KVB is written back, each row located by VINGRUPO and
// VINCODIGO; rows are never inserted or deleted.
class FundingLinkList {
public:
    explicit FundingLinkList(Tdm& dm);

    ClientDataset& dataset() { return dataset_; }
    const ClientDataset& dataset() const { return dataset_; }
    bool hasReferenceTable() const { return reference_.has_value(); }

    // Reads the funding-source table (when its file is in TABDEF) and every
    // link. Raises kvbzu::Error for a database error or a reference file
    // that is not a valid table.
    void open();

    CourtCodeState courtCodeState(int row) const;
    // The header panel's text for a row: 17 blanks and the description of the
    // table's row whose code is the digits of the court code; empty when there
    // is no such row or no table.
    QString courtCodeHeader(int row) const;
    // The status line of the code picker for a row: the link's code and name.
    QString pickerStatus(int row) const;
    // Puts a court code in a row (the database is written on save).
    void relate(int row, const QString& code);

    // See CodeMappingSave.
    bool save() { return save_.save(); }
    void cancel() { save_.cancel(); }

    static inline const QString kPickerTitle = QStringLiteral("01 - Relação de Vinculos de Aplicação");

private:
    QString text(int row, const QString& field) const;

    Tdm& dm_;
    ClientDataset dataset_;
    CodeMappingSave save_;
    std::optional<CodeTable> reference_;
};

} // namespace kvbzu
