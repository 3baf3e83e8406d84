#pragma once

// What the relationship files 8 to 10 share: the count of lines marked for
// export without a court code, which stops the whole run, and the check of
// the related codes against the court's code table.

#include "export/ExportFileContext.h"

#include <QSet>
#include <QString>

#include <optional>

namespace kvbzu {

// Runs the count of lines marked for export but without a court code, with
// `values` bound; when it is above 0 the run stops (ExportRunStopped) with
// the message that names the relationship ("Receita Extra ") and the menu
// entry that makes it.
void stopWhenRelationshipMissing(ExportFileContext& file, const QString& countStatement, const QVariantList& values,
                                 const QString& relationship, const QString& menuEntry);

// The codes of the court's table a relationship file checks its codes
// against, read once from the TABDEF folder before the file's first row and
// kept as a set, so that each row's check is one look-up. When the table
// file is missing, every code passes; a file that is not a valid table ends
// the run with an error naming it.
class CourtCodeCheck {
public:
    CourtCodeCheck(ExportFileContext& file, const QString& kind);

    // True when the table has a row whose code is the digits of `code`, or
    // when there is no table.
    bool knows(const QString& code) const;

private:
    std::optional<QSet<QString>> codes_;
};

} // namespace kvbzu
