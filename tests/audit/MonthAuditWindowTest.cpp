/*
 * Drives the month-audit window and the month-audit opener against a database that holds one fault
 * of each kind. FaultsDatabase sets up the data module, and MonthAudit runs over it to give the
 * AuditReport that the window and the printout layout read. The first test checks the window's
 * tree and its print callback, then separately checks the pages layOutAuditReport builds. The
 * second test watches top-level windows with a timer while the opener runs behind the wait window,
 * and checks that cancelling leaves nothing shown and that a second run still works.
 */
#include "audit/AuditFixture.h"

#include "annexes/AnnexClient.h"
#include "annexes/ResolutionHeading.h"
#include "audit/AuditReportLayout.h"
#include "audit/MonthAudit.h"
#include "audit/windows/MonthAuditWindow.h"
#include "audit/windows/TfrmConferenciaMes.h"
#include "reports/windows/ReportPreview.h"
#include "shell/windows/Tfrmaguarde.h"
#include "db/Tdm.h"
#include "support/RecordingMessageService.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

// The data module of a database with one fault of each kind, set up as the
// program sets it up.
struct FaultsDatabase {
    // Members are built in declaration order, so db and messages exist before dm is built from
    // them; reordering these lines would hand dm unbuilt objects.
    test::TestDatabase db;
    test::RecordingMessageService messages;
    Tdm dm{db.installation(), messages, [] {}};

    FaultsDatabase()
    {
        // The faults are written before MEXER and ResolucaoZU are read, so those two values come
        // from the filled database.
        test::fillAuditFaults(db);
        dm.MEXER = AnnexClient::read(dm).mexer;
        dm.ResolucaoZU = resolutionHeadingFor(dm.MEXER).annexes;
    }
};

// The FaultsDatabase is destroyed when this returns, so callers get only the returned AuditReport
// value.
AuditReport auditOfFaults()
{
    FaultsDatabase faults;
    return MonthAudit(faults.dm, 3, 0).run();
}

// Returns the first top-level widget that is both of type W and visible, skipping hidden ones, or
// nullptr when there is none.
template <class W> W* visibleTopLevel()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<W*>(top); window && window->isVisible())
            return window;
    return nullptr;
}

// The printed texts of every page, in order.
QStringList printedTexts(const ReportDocument& document)
{
    QStringList texts;
    for (const ReportPage& page : document.pages)
        for (const PlacedText& text : page.texts)
            texts << text.text();
    return texts;
}

// The window lists every check with its result and total, each difference
// under its check; "Imprimir" hands the same report to the printout, which
// prints the same places and the advice of the checks with differences.
TEST(MonthAuditWindowTest, ListsEachCheckWithItsDifferencesAndPrintsThem)
{
    const AuditReport report = auditOfFaults();
    int printed = 0;
    // The print callback only counts its calls, so the test can see that Imprimir hands the report
    // on exactly once.
    TfrmConferenciaMes window(report, [&printed](QWidget*, const AuditReport&) { ++printed; });
    window.resize(980, 560);
    window.show();

    const QTreeWidget* list = window.findChild<QTreeWidget*>(QStringLiteral("lstConferencias"));
    // The tree has one top-level item per check result, in the order checked below.
    ASSERT_EQ(list->topLevelItemCount(), report.results.size());
    QStringList found;
    // Each expected line joins the check's column 0 and column 4 with the same columns of one
    // child difference. A check with no children must read "Consistente" in column 1.
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* check = list->topLevelItem(i);
        for (int c = 0; c < check->childCount(); ++c)
            found << check->text(0) + QStringLiteral(" | ") + check->text(4) + QStringLiteral(" | ")
                    + check->child(c)->text(0) + QStringLiteral(" | ") + check->child(c)->text(4);
        if (check->childCount() == 0)
            EXPECT_EQ(check->text(1), QStringLiteral("Consistente")) << check->text(0).toStdString();
    }
    EXPECT_EQ(found, (QStringList{
                         "Lançamentos do diário | 30,00 | Lançamento 01/0002 de 06/03/2012 | 30,00",
                         "Pagamento acima da liquidação | 20,00 | Empenho 10, parcela 1 | 20,00",
                         "Movimentos bancários não conciliados | -120,00 | Conta bancária BC1, movimento de 20/02/2012, "
                         "cheque 500, não conciliado | -120,00",
                     }));
    EXPECT_TRUE(window.findChild<QLabel*>(QStringLiteral("lblCorrigir"))->text().startsWith(QStringLiteral("Onde corrigir: ")));
    // Calls the click handler directly, so no real button press or event loop is needed.
    window.btnImprimirClick();
    EXPECT_EQ(printed, 1);

    // The printout is laid out again from the same report with a fixed client header, so its texts
    // can be checked without a printer.
    const ReportDocument printout =
        layOutAuditReport(report, ClientHeader{"MUNICÍPIO", "RUA UM", "00.000.000/0001-00", "2012"});
    const QStringList texts = printedTexts(printout);
    for (const QString& place : {QStringLiteral("Lançamento 01/0002 de 06/03/2012"), QStringLiteral("Empenho 10, parcela 1")})
        EXPECT_TRUE(texts.contains(place)) << place.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("CONFERÊNCIA DO MÊS - 03/2012 - Consolidado")));
    // Three checks have differences in the expected list above, and the printout shows this label
    // once for each of them.
    EXPECT_EQ(texts.count(QStringLiteral("Onde corrigir:")), 3);

    // Screenshots are saved only when this variable names a folder; without it the test ends here.
    const QString folder = qEnvironmentVariable("KVBZU_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    EXPECT_TRUE(window.grab().save(QDir(folder).filePath(QStringLiteral("month-audit.png"))));
    test::RecordingMessageService messages;
    ReportPreview preview(printout, messages);
    preview.openAtActualSize();
    preview.setWindowState(Qt::WindowNoState);
    preview.resize(1000, 900);
    preview.show();
    // Several passes of the event loop let the preview lay out and paint before it is grabbed.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_TRUE(preview.grab().save(QDir(folder).filePath(QStringLiteral("month-audit-report.png"))));
}

// "Conferência do Mês" checks behind the wait window: cancelled there it
// shows neither a result nor a message and leaves no window over its
// parent, which then checks again and shows the result.
TEST(MonthAuditWindowTest, CancelShowsNothingAndTheWindowStaysUsable)
{
    FaultsDatabase faults;
    const MonthAuditOpener checkMonth = monthAuditOpener(faults.dm);
    QWidget parent;
    parent.show();

    bool cancelRequested = false;
    bool cancelling = true;
    int resultsShown = 0;
    QTimer watch;
    // The timer can act only while the opener processes events. It clicks Cancelar once on the
    // first visible wait window during the cancelling run, and it closes and counts any result
    // window it sees.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (Tfrmaguarde* wait = visibleTopLevel<Tfrmaguarde>(); wait && cancelling && !cancelRequested) {
            wait->findChild<QPushButton*>(QStringLiteral("btnCancelar"))->click();
            cancelRequested = true;
        }
        if (auto* result = visibleTopLevel<TfrmConferenciaMes>()) {
            ++resultsShown;
            result->close();
        }
    });
    watch.start(1);

    // Returns only after the check has ended or been cancelled; the asserts below then read what
    // the timer recorded.
    checkMonth(&parent, 3, 0);
    EXPECT_TRUE(cancelRequested);
    EXPECT_EQ(resultsShown, 0);
    EXPECT_TRUE(faults.messages.shown().empty());
    EXPECT_EQ(visibleTopLevel<Tfrmaguarde>(), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // With cancelling off the timer leaves the wait window alone, so this run must finish and show
    // exactly one result window.
    cancelling = false;
    checkMonth(&parent, 3, 0);
    EXPECT_EQ(resultsShown, 1);
    EXPECT_TRUE(faults.messages.shown().empty());
}

} // namespace
