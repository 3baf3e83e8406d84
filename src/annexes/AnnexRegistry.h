#pragma once

// The municipal annexes the program knows, and what each one plugs in.
//
// How to add an annex (say Annex VII):
// 1. Computation, in the core library (src/annexes/, no widgets): a function
//        AnnexData computeAnnexVII(const AnnexContext& context);
//    that reads the selection (context.selection: month, period, entity,
//    link), its own choices (context.options) and the database
//    (context.dm.exec / query with bound values for anything read from a row
//    or typed by a user), and returns the report's data: the frame's labels
//    filled with fillFrame() (then its own deviations), its rows in printed
//    order (AnnexRow::detail("qrCaixa").set("CAMPO", value) with the names
//    the annex's datasets use; amounts as Money), and its totals.
//    A check that stops the annex throws AnnexStopped with its message.
// 2. Page layout, in the core library: a function
//        ReportDocument layOutAnnexVII(const AnnexData& data);
//    drawing those data in an AnnexFrame (page set-up, header and signature
//    block come from the frame; add column headings, bands and totals).
// 3. Register both in annexEntries() (AnnexRegistry.cpp) on the annex's
//    line, beside the options it takes on the command line (already listed).
// 4. The window: entries that build and preview at once need nothing more
//    (the selection window runs compute + layout behind the wait window).
//    An annex with a question or its own window registers its action in
//    connectAnnexActions() (src/annexes/windows/AnnexActions.cpp): the
//    action collects the options and calls previewAnnex().
// 5. Tests in tests/annexes/: call the compute function on a fixture
//    database (support/TestDatabase.h; AnnexRun in
//    tests/annexes/FinancialStatementFixture.h runs an annex as the window
//    does) and check the rows and totals, not pixels; tests/cli/
//    AnnexCommandTest.cpp shows `kvbzu-cli annex` end to end. The window's
//    tests replace the preview with a recorder (AnnexWindowServices).

#include "annexes/AnnexContext.h"
#include "annexes/AnnexData.h"
#include "util/MessageService.h"
#include "reports/engine/ReportDocument.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace kvbzu {

class DatabaseError;

using AnnexCompute = std::function<AnnexData(const AnnexContext&)>;
using AnnexLayOut = std::function<ReportDocument(const AnnexData&)>;

// One entry of the annex list.
struct AnnexEntry {
    QString roman;           // "IV"
    QString caption;         // the list's ANEXOS column: "ANEXO IV"
    QString description;     // the list's DEMONSTRATIVOS column
    int icon = 0;            // index of its picture in the list's image set
    QList<AnnexOption> options;        // what it takes on the command line
    std::optional<UserMessage> notice; // entries that only inform
    AnnexCompute compute;    // empty for the entries that only inform
    AnnexLayOut layOut;

    bool takes(AnnexOption option) const { return options.contains(option); }
};

// The 13 entries in list order, "ANEXO I" to "ANEXO XIII".
const QList<AnnexEntry>& annexEntries();
// The entry of a roman numeral ("iv" or "IV"); nothing when there is none.
const AnnexEntry* findAnnex(const QString& roman);

// Computes an annex: raises AnnexStopped when it stops; a statement the
// database refused or a read that failed raises kvbzu::Error with
// annexFailureText.
AnnexData computeAnnex(const AnnexEntry& entry, const AnnexContext& context);

// "O ANEXO V (Demonstrativo da Execução da Receita Orçamentária) não foi
// emitido." followed by the database error explained, the engine's text as
// its detail.
QString annexFailureText(const AnnexEntry& entry, const DatabaseError& error);

} // namespace kvbzu
