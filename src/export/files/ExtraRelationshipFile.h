#pragma once

// Files 9 and 10 send the extra-budget revenue and expense accounts with the
// court's codes related to them, in the same layout and with the same checks.

#include "export/ExportFileBuilder.h"

#include <QString>

namespace kvbzu {

// What tells file 9 (revenue) from file 10 (expense).
struct ExtraRelationship {
    QString tableKind;       // the court's code table
    QString tipo;            // TIPO of the findings
    QString missingCode;     // ERRO of an empty court code
    QString unknownCode;     // ERRO of a court code missing from the table
    QString solucao;
    QString relationship;    // named by the message that stops the run
    QString menuEntry;
};

class ExtraRelationshipFile : public ExportFileBuilder {
public:
    void build(ExportFileContext& file) override;

protected:
    explicit ExtraRelationshipFile(ExtraRelationship texts) : texts_(std::move(texts)) {}

    // Accounts marked for export without a court code.
    virtual QString countStatement(const ExportFileContext& file) const = 0;
    // The accounts: BALCO_KVB, BALCO, EMPRESA, EXP_KVB.
    virtual QString statement(const ExportFileContext& file) const = 0;

private:
    ExtraRelationship texts_;
};

} // namespace kvbzu
