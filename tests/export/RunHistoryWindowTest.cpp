/*
 * Drives the run-history window through widgets found by object name. Selecting two runs in
 * lstGeracoes fills the comparison label and lstArquivos, and btnRegistros passes the current
 * file's comparison to a callback given at construction. The record-difference window is then
 * built from that same comparison, and its btnVerCampos passes the selected change to its own
 * callback. A second test installs the demo database and runs two exports with data changed
 * between them. It saves pictures of both windows only when an environment variable names a
 * folder.
 */
#include "db/Tdm.h"
#include "demo/DemoInstallation.h"
#include "export/ExportFiles.h"
#include "export/ExportRun.h"
#include "export/windows/TfrmDiferencaRegistros.h"
#include "export/windows/TfrmHistoricoGeracoes.h"
#include "support/RecordingMessageService.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

// Selects the runs with these numbers in the history window's list.
void selectRuns(TfrmHistoricoGeracoes& window, const QStringList& numbers)
{
    // findItems matches column 0, which holds the run number; every number passed must be shown in
    // the list.
    auto* list = window.findChild<QTreeWidget*>(QStringLiteral("lstGeracoes"));
    list->clearSelection();
    for (const QString& number : numbers)
        list->findItems(number, Qt::MatchExactly).value(0)->setSelected(true);
}

class RunHistoryWindowTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    RunHistory history{dir.path() + QStringLiteral("/HISTORICO_KVBZU/")};
    test::RecordingMessageService messages;

    // A run of `month` whose file 41 holds `statistics`.
    void addRun(int month, const QTime& time, const QByteArray& statistics)
    {
        // All runs share one day and differ in hour; the hour also names the file, so each call
        // must use a different hour.
        RunRecord run = RunRecord::started(QDateTime(QDate(2011, 5, 2), time), QStringLiteral("ana"));
        run.fiscalYear = QStringLiteral("2011");
        run.settings.applyMonthDefaults(month);
        run.settings.unit = QStringLiteral("201001");
        // Shown as "gerado" in column 9 of the run list.
        run.outcome = QStringLiteral("written");
        const QString path = dir.path() + QStringLiteral("/%1").arg(time.hour());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(statistics);
        file.close();
        RunFile described = RunFile::ofFile(41, path);
        described.name = run.filePrefix() + exportFile(41).name();
        run.files.append(described);
        // Each run writes file 41 only.
        history.append(run, {path});
    }
};

TEST_F(RunHistoryWindowTest, TwoRunsOfAMonthSelectedAreComparedAndOpenTheirRecords)
{
    // Runs 1 and 2 are of month 3 with different statistics; run 3 is of month 4, so it cannot be
    // compared with either.
    addRun(3, QTime(9, 0), "000000000005");
    addRun(3, QTime(10, 0), "000000000012");
    addRun(4, QTime(11, 0), "000000000007");
    QList<int> viewed;
    // The callback collects the file numbers that the records button opened.
    TfrmHistoricoGeracoes window(history, messages, [&](QWidget*, const RunComparison&, const FileComparison& file) {
        viewed.append(file.number);
    });
    auto* runs = window.findChild<QTreeWidget*>(QStringLiteral("lstGeracoes"));
    auto* files = window.findChild<QTreeWidget*>(QStringLiteral("lstArquivos"));
    auto* label = window.findChild<QLabel*>(QStringLiteral("lblComparacao"));
    ASSERT_EQ(runs->topLevelItemCount(), 3);
    EXPECT_EQ(runs->topLevelItem(0)->text(0), QStringLiteral("3")); // newest first
    EXPECT_EQ(runs->topLevelItem(0)->text(9), QStringLiteral("gerado"));

    selectRuns(window, {QStringLiteral("1"), QStringLiteral("2")});
    // Only differing files are listed: here file 41, with its one changed record.
    EXPECT_EQ(label->text(), QStringLiteral("Geração 1 → geração 2: 1 arquivo(s) diferente(s)."));
    ASSERT_EQ(files->topLevelItemCount(), 1);
    EXPECT_EQ(files->topLevelItem(0)->text(2), QStringLiteral("alterado"));
    EXPECT_EQ(files->topLevelItem(0)->text(5), QStringLiteral("1"));
    files->setCurrentItem(files->topLevelItem(0));
    window.findChild<QPushButton*>(QStringLiteral("btnRegistros"))->click();
    EXPECT_EQ(viewed, (QList<int>{41}));

    // The changed record opens in the field viewer from its field row too.
    QList<int> linesViewed;
    // files.begin() is file 41's comparison, the only file both runs wrote.
    TfrmDiferencaRegistros records(*window.comparison(), *window.comparison()->files.begin(),
                                   [&](QWidget*, const RecordChange& change) { linesViewed.append(change.newLine); });
    auto* recordList = records.findChild<QTreeWidget*>(QStringLiteral("lstRegistros"));
    ASSERT_EQ(recordList->topLevelItemCount(), 1);
    ASSERT_EQ(recordList->topLevelItem(0)->childCount(), 1);
    // The changed record's child row names the changed field; selecting that child still opens the
    // viewer for the record's new line, 1.
    EXPECT_EQ(recordList->topLevelItem(0)->child(0)->text(2), QStringLiteral("2 Dado Estatístico 01 (7-12)"));
    recordList->setCurrentItem(recordList->topLevelItem(0)->child(0));
    records.findChild<QPushButton*>(QStringLiteral("btnVerCampos"))->click();
    EXPECT_EQ(linesViewed, (QList<int>{1}));

    // Runs of months 3 and 4 cannot be compared: the label says so, the file list empties and the
    // records button is disabled.
    selectRuns(window, {QStringLiteral("2"), QStringLiteral("3")});
    EXPECT_TRUE(label->text().contains(QStringLiteral("não são do mesmo mês")));
    EXPECT_EQ(files->topLevelItemCount(), 0);
    EXPECT_FALSE(window.findChild<QPushButton*>(QStringLiteral("btnRegistros"))->isEnabled());
}

// Pictures for the README: two March runs of the demo, the second after the
// action named wrong was corrected.
TEST(RunHistoryWindowScreenshot, Screenshot)
{
    // Skipped unless the variable names a folder for the pictures.
    const QString folder = qEnvironmentVariable("KVBZU_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "KVBZU_SCREENSHOT_DIR not set";
    QTemporaryDir dir;
    DemoInstallation(DemoOptions{dir.path()}).install();
    test::RecordingMessageService messages;
    Tdm dm(Installation(dir.path()), messages, [] {});
    ExportObserver observer;
    ExportSettings march;
    march.applyMonthDefaults(3);
    march.entity = QStringLiteral("1");
    march.unit = QStringLiteral("110301");
    march.outputFolder = dir.path() + QStringLiteral("/saida/");
    QDir().mkpath(march.outputFolder);
    const QString year = dm.readClientRecord().fiscalYear;
    ExportRun first(dm, messages, observer);
    first.setUser(QStringLiteral("ana"));
    // The first export of the month, made before any data change.
    first.run(march, year);
    // Adds a political agent and raises a statistics field, so the second run's files differ from
    // the first's.
    dm.change(QStringLiteral("INSERT INTO KVBZU_AGENTEPOLITICO (CODIGO, CPF, RG, ORGAO, NOME, MUNICIPIO, UF, EMAIL, TIPO, "
                           "DATA) VALUES (9001, '98765432100', '1234567', 'SSP', 'BEATRIZ SOUZA', 'SANTA LUZIA', 'SP', "
                           "'beatriz@example.invalid', '1', '%1-03-10')")
                .arg(year));
    dm.change(QStringLiteral("UPDATE KVBZU_ESTATISTICA SET CAMPO_02 = CAMPO_02 + 12 WHERE REFERENCIA = '03/%1'").arg(year));
    ExportRun second(dm, messages, observer);
    second.setUser(QStringLiteral("ana"));
    second.run(march, year);

    // The history of the installation both exports wrote to, so the two runs appear as numbers 1
    // and 2.
    const RunHistory history = RunHistory::of(dm.installation());
    TfrmHistoricoGeracoes window(history, messages, {});
    window.resize(980, 560);
    window.show();
    selectRuns(window, {QStringLiteral("1"), QStringLiteral("2")});
    EXPECT_TRUE(window.grab().save(QDir(folder).filePath(QStringLiteral("run-history.png"))));
    ASSERT_TRUE(window.comparison().has_value());
    // Only the first file with changed records is pictured; break stops after one save.
    for (const FileComparison& file : window.comparison()->files) {
        if (file.state == FileComparison::State::Changed && file.changed > 0) {
            TfrmDiferencaRegistros records(*window.comparison(), file);
            records.resize(980, 300);
            records.show();
            EXPECT_TRUE(records.grab().save(QDir(folder).filePath(QStringLiteral("run-differences.png"))));
            break;
        }
    }
}

} // namespace
