/*
 * Tests two things: the record-level difference that pairs fixed-width records by their key
 * fields, and the run history that appends one JSON line per export run to a file, keeps a zip
 * copy of each run's files in its folder, and reads both back. The fixture's runOf writes each
 * file to the temporary folder and describes it in a RunRecord, and RunHistory::append is then
 * given that run and the same paths. Several tests append raw bytes to the history file to stand
 * for torn writes, and they check that read counts these bytes as unreadable lines without losing
 * the runs around them. compareRuns then compares the stored copies of two runs.
 */
#include "export/ExportFiles.h"
#include "export/RecordDifference.h"
#include "export/RunComparison.h"
#include "export/RunHistory.h"
#include "export/files/ExportFileLayouts.h"
#include "support/SmallDisk.h"
#include "util/Error.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

using Kind = RecordChange::Kind;

// Fields 1-3 the key (two fields), 4-6 a value.
const RecordLayout kTwoKeys{
    {1, 1, 2, FieldKind::Text, "A", kKey},
    {2, 3, 3, FieldKind::Text, "B", kKey},
    {3, 4, 6, FieldKind::Text, "Valor"},
};
// One three-character value field and no key field; it is used only for the one-record case, where
// the single old and new records are paired and field 1 is reported changed.
const RecordLayout kNoKey{
    {1, 1, 3, FieldKind::Text, "Valor"},
};

// Joins the records, each ended by CR LF, into one file body: lines({"01A100"}) gives the eight
// bytes 01A100\r\n, and an empty list gives an empty array.
QByteArray lines(std::initializer_list<const char*> records)
{
    QByteArray content;
    for (const char* r : records)
        content += QByteArray(r) + "\r\n";
    return content;
}

// Line numbers are 1-based, and 0 marks the side a record is absent from, as in an Added change
// with oldLine 0; fields holds changed field numbers and stays empty for Added and Removed.
struct Expected {
    Kind kind;
    int oldLine;
    int newLine;
    QList<int> fields;
};

// layout is a reference, so it must name one of the namespace-scope layouts that outlive the case
// table.
struct DifferenceCase {
    const char* name;
    const RecordLayout& layout;
    QByteArray older;
    QByteArray newer;
    QList<Expected> expected;
};

TEST(RecordDifferenceTest, RecordsMatchByTheirKeyFields)
{
    const DifferenceCase cases[] = {
        {"identical files", kTwoKeys, lines({"01A100", "02A200"}), lines({"01A100", "02A200"}), {}},
        {"records moved are not changes", kTwoKeys, lines({"01A100", "02A200"}), lines({"02A200", "01A100"}), {}},
        {"a value changed under its key", kTwoKeys, lines({"01A100", "02A200"}), lines({"01A100", "02A250"}),
         {{Kind::Changed, 2, 2, {3}}}},
        {"a key changed is one removed and one added", kTwoKeys, lines({"01A100", "02A200"}),
         lines({"01A100", "02B200"}), {{Kind::Removed, 2, 0, {}}, {Kind::Added, 0, 2, {}}}},
        {"added in the middle, removed at the end", kTwoKeys, lines({"01A100", "03A300", "04A400"}),
         lines({"01A100", "02A200", "03A300"}), {{Kind::Added, 0, 2, {}}, {Kind::Removed, 3, 0, {}}}},
        {"same key twice: the identical one matches first", kTwoKeys, lines({"01A100", "01A200"}),
         lines({"01A200", "01A150"}), {{Kind::Changed, 1, 2, {3}}}},
        {"same key, one more", kTwoKeys, lines({"01A100"}), lines({"01A100", "01A100"}), {{Kind::Added, 0, 2, {}}}},
        {"a file of one record without key", kNoKey, QByteArray("100"), QByteArray("101"),
         {{Kind::Changed, 1, 1, {1}}}},
        {"a file emptied", kTwoKeys, lines({"01A100"}), QByteArray(), {{Kind::Removed, 1, 0, {}}}},
    };
    for (const DifferenceCase& c : cases) {
        // All cases share one test, so the trace tags every failure below with its case name.
        SCOPED_TRACE(c.name);
        const QList<RecordChange> changes = compareRecords(c.layout, c.older, c.newer);
        // ASSERT returns from the whole test on a count mismatch, so the indexed checks below
        // never read past either list.
        ASSERT_EQ(changes.size(), c.expected.size());
        for (qsizetype i = 0; i < changes.size(); ++i) {
            EXPECT_EQ(changes.at(i).kind, c.expected.at(i).kind) << i;
            EXPECT_EQ(changes.at(i).oldLine, c.expected.at(i).oldLine) << i;
            EXPECT_EQ(changes.at(i).newLine, c.expected.at(i).newLine) << i;
            EXPECT_EQ(changes.at(i).changedFields, c.expected.at(i).fields) << i;
        }
    }
}

// compareRecords pairs records by key, so every export file except numbers 1 and 41 must have at
// least one key field; those two hold a single record, compared as in the kNoKey case.
TEST(RecordDifferenceTest, EveryFileOfManyRecordsHasKeyFields)
{
    for (const ExportFileInfo& info : kExportFiles) {
        if (info.number == 1 || info.number == 41) // one record per run
            continue;
        const auto& fields = exportFileLayout(info.number).fields();
        EXPECT_TRUE(std::any_of(fields.begin(), fields.end(), [](const FieldLayout& f) { return f.key; }))
            << info.number;
    }
}

// dir is declared before history, so its path exists when history is built, and the history folder
// and its copies go away with the temporary dir.
class RunHistoryTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    RunHistory history{dir.path() + QStringLiteral("/HISTORICO_KVBZU/")};

    // A run of March writing `contents` (file number -> bytes) to files on disk.
    RunRecord runOf(int minute, const QMap<int, QByteArray>& contents, QStringList* paths)
    {
        // The minute sets both the run's start time and its file names, so the runs of one test
        // must use different minutes to keep their files apart.
        RunRecord run = RunRecord::started(QDateTime(QDate(2011, 4, 1), QTime(10, minute)), QStringLiteral("ana"));
        run.fiscalYear = QStringLiteral("2011");
        run.settings.applyMonthDefaults(3);
        run.settings.unit = QStringLiteral("201001");
        run.settings.entity = QStringLiteral("1");
        for (auto c = contents.cbegin(); c != contents.cend(); ++c) {
            const QString path = dir.path() + QStringLiteral("/%1-%2").arg(minute).arg(c.key());
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.value());
            file.close();
            // The hash and size are taken from the bytes just written; later checks compare
            // against these even after the file on disk is replaced.
            RunFile described = RunFile::ofFile(c.key(), path);
            described.name = run.filePrefix() + exportFile(c.key()).name();
            run.files.append(described);
            // Paths are appended in the same order as run.files, and append receives both
            // together.
            paths->append(path);
        }
        return run;
    }
};

TEST_F(RunHistoryTest, RunsAreAppendedNumberedAndFoundWithTheirPackage)
{
    EXPECT_TRUE(history.read().runs.isEmpty()); // nothing written yet

    QStringList paths;
    RunRecord first = runOf(0, {{38, "A\r\n"}}, &paths);
    history.append(first, paths);
    paths.clear();
    RunRecord second = runOf(5, {{38, "B\r\n"}}, &paths);
    second.findings = 3;
    second.exitStatus = 1;
    history.append(second, paths);
    history.appendPackage(first, QStringLiteral("201001032011Pacote.zip"), first.when, QStringLiteral("ana"));
    {
        QFile file(history.filePath());
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("{\"kind\":\"run\",\"id\":\"cortad"); // a write torn by a crash
    }

    // read skips the torn tail, counts it once in unreadableLines, and numbers the two whole runs
    // 1 and 2 in append order.
    const RunHistory::Contents contents = history.read();
    ASSERT_EQ(contents.runs.size(), 2);
    EXPECT_EQ(contents.unreadableLines, 1);
    EXPECT_EQ(contents.runs.at(0).number, 1);
    EXPECT_EQ(contents.runs.at(0).package, QStringLiteral("201001032011Pacote.zip"));
    EXPECT_EQ(contents.runs.at(1).findings, 3);
    EXPECT_EQ(contents.runs.at(1).exitStatus, 1);
    EXPECT_EQ(contents.runs.at(1).settings.unit, QStringLiteral("201001"));
    EXPECT_EQ(contents.runs.at(1).files.at(0).sha256, sha256Hex("B\r\n"));
    // find accepts either a run's number as text or its id, returns a pointer into the list, and
    // returns null for a number with no run.
    EXPECT_EQ(RunHistory::find(contents.runs, QStringLiteral("2")), &contents.runs.at(1));
    EXPECT_EQ(RunHistory::find(contents.runs, first.id), &contents.runs.at(0));
    EXPECT_EQ(RunHistory::find(contents.runs, QStringLiteral("3")), nullptr);
    // fileContent returns the first run's file bytes as kept by the history.
    EXPECT_EQ(history.fileContent(contents.runs.at(0), contents.runs.at(0).files.at(0)), QByteArray("A\r\n"));
}

// A file replaced or removed by another workstation's run before the copy
// is taken leaves the run without a copy, saying why; the run's line is
// still appended as the run wrote its files.
TEST_F(RunHistoryTest, AFileNoLongerAsWrittenLeavesTheRunWithoutCopy)
{
    // reason is a fragment of the message that append leaves in copyProblem for each way the file
    // stopped matching what the run wrote.
    const struct {
        const char* name;
        bool removed;
        const char* reason;
    } cases[] = {
        {"replaced", false, "foi substituído por outra geração"},
        {"removed", true, "foi removido ou substituído"},
    };
    int minute = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList paths;
        RunRecord run = runOf(minute++, {{38, "A\r\n"}, {39, "B\r\n"}}, &paths);
        // The second file is removed after runOf described it; in the replaced case it is then
        // rewritten with other bytes, so its hash no longer matches.
        QFile::remove(paths.at(1));
        if (!c.removed) {
            QFile other(paths.at(1));
            ASSERT_TRUE(other.open(QIODevice::WriteOnly));
            other.write("OUTRA\r\n");
        }
        QString copyProblem;
        // Here append does not throw: filesCopy stays empty, copyProblem explains why, and the
        // stored line keeps the hash taken when the run wrote its files.
        history.append(run, paths, &copyProblem);
        EXPECT_TRUE(run.filesCopy.isEmpty());
        EXPECT_TRUE(copyProblem.contains(QString::fromUtf8(c.reason))) << copyProblem.toStdString();
        EXPECT_EQ(history.read().runs.last().files.at(1).sha256, sha256Hex("B\r\n"));
    }
}

TEST_F(RunHistoryTest, TwoRunsOfAMonthDifferInExactlyTheChangedRecords)
{
    QStringList paths;
    // File 38 by CPF (field 2), file 41 one record without key.
    const QByteArray ana = QByteArray("000000") + "12345678909" + QByteArray(200, ' ') + "\r\n";
    const QByteArray bia = QByteArray("000000") + "98765432100" + QByteArray(200, ' ') + "\r\n";
    QByteArray biaFixed = bia;
    // Index 50 lies in the trailing spaces, so the fixed record differs from the original in one
    // field only, which the test expects to be field 5.
    biaFixed[50] = 'X';
    // File 14 stays the same, file 38 swaps its two records and changes one of them, and file 41's
    // single record changes its value.
    RunRecord before = runOf(0, {{14, "igual\r\n"}, {38, ana + bia}, {41, "000000000005"}}, &paths);
    history.append(before, paths);
    paths.clear();
    RunRecord after = runOf(9, {{14, "igual\r\n"}, {38, biaFixed + ana}, {41, "000000000007"}}, &paths);
    history.append(after, paths);

    const QList<RunRecord> runs = history.read().runs;
    // The newer run is passed first, and compareRuns still takes run 1 as the older.
    const RunComparison comparison = compareRuns(history, runs.at(1), runs.at(0)); // either order
    EXPECT_EQ(comparison.older.number, 1);
    // Here the files come in file-number order: 14, 38, 41.
    ASSERT_EQ(comparison.files.size(), 3);
    EXPECT_EQ(comparison.files.at(0).state, FileComparison::State::Same);
    const FileComparison& agents = comparison.files.at(1);
    EXPECT_EQ(agents.state, FileComparison::State::Changed);
    EXPECT_EQ(agents.changed, 1);
    EXPECT_EQ(agents.added + agents.removed, 0);
    // The changed record is reported under its key text, and the swapped order of the two records
    // counts as no change.
    EXPECT_EQ(agents.records.at(0).key, QStringLiteral("98765432100"));
    EXPECT_EQ(agents.records.at(0).changedFields, (QList<int>{5})); // NOME
    EXPECT_EQ(comparison.files.at(2).changed, 1);
    EXPECT_TRUE(comparison.differs());

    // A copy of run 1 set to another month: compareRuns throws Error for runs of different months.
    RunRecord otherMonth = runs.at(0);
    otherMonth.settings.month = 4;
    EXPECT_THROW(compareRuns(history, otherMonth, runs.at(1)), Error);
}

// Keeps read's order, so the equality checks below test order as well as membership.
QStringList idsOf(const QList<RunRecord>& runs)
{
    QStringList ids;
    for (const RunRecord& run : runs)
        ids.append(run.id);
    return ids;
}

TEST_F(RunHistoryTest, ATornLineHidesNoRunAfterIt)
{
    QStringList paths;
    RunRecord first = runOf(0, {{38, "A\r\n"}}, &paths);
    history.append(first, paths);
    // Writes straight to the end of the history file, bypassing append, to stand for writes cut
    // short.
    const auto appendRaw = [this](const QByteArray& bytes) {
        QFile file(history.filePath());
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(bytes);
    };
    appendRaw("{\"exit_status\":0,\"files\":[{\"bytes\":3,\"lines\":1}"); // torn by a failed write
    paths.clear();
    RunRecord second = runOf(5, {{38, "B\r\n"}}, &paths);
    // The torn fragment ends without a newline, yet read must still return the second run after
    // it.
    history.append(second, paths);
    // Two workstations at once: the torn rest of one and a whole line of the other.
    paths.clear();
    RunRecord third = runOf(9, {{38, "C\r\n"}}, &paths);
    // A torn prefix and the third run's whole JSON share one physical line. Across both torn
    // pieces, read must report one unreadable line and all three runs.
    appendRaw("{\"exit_sta" + QJsonDocument(third.toJson()).toJson(QJsonDocument::Compact) + "\n");

    const RunHistory::Contents contents = history.read();
    EXPECT_EQ(idsOf(contents.runs), (QStringList{first.id, second.id, third.id}));
    EXPECT_EQ(contents.unreadableLines, 1);
}

TEST_F(RunHistoryTest, AFullDiskFailsTheAppendAndTheNextRunIsStillRead)
{
    // The disk is a file system of 64 KiB, small enough to fill; the test is skipped where it
    // cannot be mounted.
    test::SmallDisk disk(64 * 1024);
    if (!disk.available())
        GTEST_SKIP() << "mounting a small file system needs the administrator's rights";
    const RunHistory onDisk(disk.filePath(QStringLiteral("HISTORICO_KVBZU/")));
    QStringList paths;
    RunRecord first = runOf(0, {{38, "A\r\n"}}, &paths);
    onDisk.append(first, paths);
    {
        // The history's last page keeps room for a few bytes only, and the
        // rest of the disk is filled: the next line can only be written in part.
        QFile file(onDisk.filePath());
        ASSERT_TRUE(file.open(QIODevice::Append));
        // room is what remains of the file's current 4096-byte page. Padding to 60 bytes short of
        // the page end leaves 59 bytes after the newline. For example, a 1000-byte file gets 3036
        // spaces plus a newline and grows to 4037 bytes; a 4050-byte file has 46 bytes of room and
        // gets 4082 spaces plus a newline, ending at 8133.
        const qint64 room = 4096 - file.size() % 4096;
        file.write(QByteArray(room > 60 ? room - 60 : room + 4096 - 60, ' ') + '\n');
        file.close();
        QFile filler(disk.filePath(QStringLiteral("ocupa")));
        // Unbuffered writes report the shortfall at once, so the loop stops at the first write
        // that does not fit whole.
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        while (filler.write(QByteArray(4096, 'x')) == 4096) {
        }
    }
    paths.clear();
    RunRecord second = runOf(5, {{38, "B\r\n"}}, &paths);
    QString copyProblem;
    // The second run's line can only be written in part, so append throws Error after also
    // reporting the failed copy in copyProblem.
    EXPECT_THROW(onDisk.append(second, paths, &copyProblem), Error);
    EXPECT_FALSE(copyProblem.isEmpty());
    // Only the first run's zip and the history file remain, so the failed append left no copy of
    // its own.
    EXPECT_EQ(QDir(onDisk.folder()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{first.id + QStringLiteral(".zip"), RunHistory::kFileName}));

    // Once the filler space is freed, the third run appends normally, and read skips the second
    // run's partial line as one unreadable line.
    ASSERT_TRUE(QFile::remove(disk.filePath(QStringLiteral("ocupa"))));
    paths.clear();
    RunRecord third = runOf(9, {{38, "C\r\n"}}, &paths);
    onDisk.append(third, paths);
    const RunHistory::Contents contents = onDisk.read();
    EXPECT_EQ(idsOf(contents.runs), (QStringList{first.id, third.id}));
    EXPECT_EQ(contents.unreadableLines, 1);
    EXPECT_EQ(onDisk.fileContent(contents.runs.at(1), contents.runs.at(1).files.at(0)), QByteArray("C\r\n"));
}

} // namespace
