/*
 * Tests ClientDataset, an in-memory table with a cursor, a change log and sort indexes, first on
 * its own and then against a test database through Tdm. The in-memory tests cover several
 * behaviours. Changes keep their status and original values until cancelUpdates. A required field
 * refuses a post with a text translateDatabaseError recognises. setValue converts input into the
 * field's type. The cursor stops at both ends, and indexes sort stably. The database tests check
 * that load takes fields, required flags and origin tables from the query. applyUpdates writes
 * only the named table, finds rows by their original key and hands refused rows to a handler.
 */
#include "db/ClientDataset.h"
#include "db/SavePattern.h"
#include "db/Tdm.h"
#include "db/TrataErros.h"
#include "support/Printers.h"
#include "support/RecordingMessageService.h"
#include "support/TestDatabase.h"
#include "util/Error.h"

#include <QDate>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <optional>

using namespace kvbzu;

namespace {

const QMetaType kInteger = QMetaType::fromType<int>();
const QMetaType kText = QMetaType::fromType<QString>();
const QMetaType kDate = QMetaType::fromType<QDate>();
const QMetaType kDouble = QMetaType::fromType<double>();

// An in-memory list of agents (CODIGO, NOME), taken as already stored.
void fillAgents(ClientDataset& dataset, const QList<std::pair<int, QVariant>>& rows)
{
    // Each field is given as name, type, required flag and a fourth element left empty; only
    // CODIGO is required here.
    dataset.create({{QStringLiteral("CODIGO"), kInteger, true, {}}, {QStringLiteral("NOME"), kText, false, {}}});
    for (const auto& [code, name] : rows) {
        dataset.append();
        dataset.setValue(QStringLiteral("CODIGO"), code);
        dataset.setValue(QStringLiteral("NOME"), name);
        dataset.post();
    }
    // Merging the change log makes every row start Unchanged, and first puts the cursor on row 0.
    dataset.mergeChangeLog();
    dataset.first();
}

// Reads each row by position without moving the cursor, so the names follow the current index
// order.
QStringList names(const ClientDataset& dataset)
{
    QStringList result;
    for (int row = 0; row < dataset.recordCount(); ++row)
        result << dataset.value(row, dataset.fieldIndex(QStringLiteral("NOME"))).toString();
    return result;
}

TEST(ClientDatasetTest, ChangesKeepTheirStateAndOriginalValuesUntilCancelled)
{
    ClientDataset agents;
    fillAgents(agents, {{1, QStringLiteral("ANA")}, {2, QStringLiteral("BRUNO")}, {3, QStringLiteral("CARLA")}});

    agents.edit();
    agents.setValue(QStringLiteral("NOME"), QStringLiteral("ANA MARIA"));
    agents.post();
    EXPECT_EQ(agents.updateStatus(0), UpdateStatus::Modified);
    // The log keeps the value from before the edit next to the new one.
    EXPECT_EQ(agents.originalValue(0, 1), QVariant(QStringLiteral("ANA")));

    agents.moveTo(1);
    agents.edit();
    agents.post(); // nothing changed: no pending change
    EXPECT_EQ(agents.updateStatus(1), UpdateStatus::Unchanged);
    // The deleted row leaves recordCount and names at once but remains in the change log.
    agents.deleteRecord();
    EXPECT_EQ(names(agents), (QStringList{QStringLiteral("ANA MARIA"), QStringLiteral("CARLA")}));

    agents.append();
    agents.setValue(QStringLiteral("CODIGO"), 0);
    agents.cancel(); // an unposted row just goes
    EXPECT_EQ(agents.recordCount(), 2);
    agents.append();
    agents.setValue(QStringLiteral("CODIGO"), 0);
    agents.setValue(QStringLiteral("NOME"), QStringLiteral("DORA"));
    agents.post();
    EXPECT_EQ(agents.updateStatus(2), UpdateStatus::Inserted);
    agents.moveTo(1);
    agents.edit();
    agents.setValue(QStringLiteral("NOME"), QStringLiteral("CARLOTA"));
    agents.cancel(); // an edit reverts
    EXPECT_EQ(agents.value(QStringLiteral("NOME")), QVariant(QStringLiteral("CARLA")));
    // The three pending changes are the ANA edit, the BRUNO delete and the DORA insert; the
    // cancelled append and edit left nothing behind.
    EXPECT_EQ(agents.changeCount(), 3);

    agents.cancelUpdates();
    // cancelUpdates restores the deleted row in its place, drops the insert and reverts the edit.
    EXPECT_EQ(names(agents), (QStringList{QStringLiteral("ANA"), QStringLiteral("BRUNO"), QStringLiteral("CARLA")}));
    EXPECT_EQ(agents.changeCount(), 0);
    EXPECT_EQ(agents.state(), DatasetState::Browse);
}

TEST(ClientDatasetTest, RequiredFieldRefusesThePostWithTheTextTrataErroRecognises)
{
    ClientDataset statistics;
    statistics.create(
        {{QStringLiteral("REFERENCIA"), kText, true, {}}, {QStringLiteral("CAMPO_01"), kInteger, false, {}}});
    statistics.append();
    statistics.setValue(QStringLiteral("CAMPO_01"), 5);
    statistics.setValue(QStringLiteral("REFERENCIA"), QStringLiteral("")); // an empty text is no value

    std::optional<QString> text;
    try {
        statistics.post();
    } catch (const Error& error) {
        text = error.message();
    }
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->contains(QStringLiteral("must have a value"))) << text->toStdString();
    // The refused post leaves the row in Insert, so the values can be corrected and posted again.
    EXPECT_EQ(statistics.state(), DatasetState::Insert);
    // The lambda supplies a default DatabaseLock; the error text alone is enough to produce the
    // single translated message.
    const ErrorTranslation shown = translateDatabaseError(*text, [] { return DatabaseLock{}; });
    ASSERT_EQ(shown.messages.size(), 1u);
    EXPECT_TRUE(shown.messages[0].text.contains(QStringLiteral("Campo de Preencimento Obrigatório")));
}

struct Conversion {
    QMetaType type;
    QVariant input;
    QVariant stored; // invalid: refused
};

TEST(ClientDatasetTest, ValuesAreStoredInTheFieldsType)
{
    // Integers are trimmed, the comma is the decimal separator, dates are accepted as dd/MM/yyyy
    // or ISO, and an impossible date is refused.
    const QList<Conversion> cases = {
        {kInteger, QStringLiteral("12"), 12},
        {kInteger, QStringLiteral(" 7 "), 7},
        {kInteger, QStringLiteral(""), QVariant()},
        {kInteger, QStringLiteral("1a"), QVariant()},
        {kDouble, QStringLiteral("1,5"), 1.5},
        {kDate, QStringLiteral("05/03/2012"), QDate(2012, 3, 5)},
        {kDate, QStringLiteral("2012-03-05"), QDate(2012, 3, 5)},
        {kDate, QStringLiteral("31/02/2012"), QVariant()},
        {kDate, QDate(2012, 3, 5), QDate(2012, 3, 5)},
        {kText, QStringLiteral("joão"), QStringLiteral("joão")},
    };
    for (const Conversion& c : cases) {
        SCOPED_TRACE(c.input.toString().toStdString());
        ClientDataset dataset;
        dataset.create({{QStringLiteral("F"), c.type, false, {}}});
        dataset.append();
        // An empty input is not a refusal: with an invalid expected value it goes to the other
        // branch and must store null, as for kInteger with "".
        const bool refused = !c.stored.isValid() && !c.input.toString().isEmpty();
        if (refused) {
            EXPECT_THROW(dataset.setValue(QStringLiteral("F"), c.input), Error);
            EXPECT_TRUE(dataset.value(QStringLiteral("F")).isNull()); // the field keeps its value
        } else {
            dataset.setValue(QStringLiteral("F"), c.input);
            EXPECT_EQ(dataset.value(QStringLiteral("F")), c.stored);
        }
    }
}

TEST(ClientDatasetTest, CursorStopsAtBothEndsAndLocatesRows)
{
    ClientDataset agents;
    fillAgents(agents, {{1, QStringLiteral("ANA")}, {2, QStringLiteral("BRUNO")}, {3, QStringLiteral("CARLA")}});
    // After fillAgents the cursor is on row 0 with bof set, and prior there neither moves nor
    // clears it.
    EXPECT_TRUE(agents.bof());
    agents.prior();
    EXPECT_EQ(agents.currentRow(), 0);
    EXPECT_TRUE(agents.bof());

    int visited = 0;
    // eof becomes true only when next is called on the last row, so all three rows are visited.
    for (agents.first(); !agents.eof(); agents.next())
        ++visited;
    EXPECT_EQ(visited, 3);
    EXPECT_EQ(agents.currentRow(), 2); // next on the last row stays there

    // locate matches the field name without regard to case and moves the cursor to the found row;
    // a failed locate leaves the cursor where it was.
    EXPECT_TRUE(agents.locate(QStringLiteral("codigo"), 2));
    EXPECT_EQ(agents.value(QStringLiteral("NOME")), QVariant(QStringLiteral("BRUNO")));
    EXPECT_FALSE(agents.locate(QStringLiteral("CODIGO"), 9));
    EXPECT_EQ(agents.currentRow(), 1);

    agents.edit();
    agents.setValue(QStringLiteral("NOME"), QStringLiteral("BRUNA"));
    agents.next(); // moving posts the edit
    EXPECT_EQ(agents.state(), DatasetState::Browse);
    EXPECT_EQ(agents.updateStatus(1), UpdateStatus::Modified);

    ClientDataset empty;
    fillAgents(empty, {});
    EXPECT_TRUE(empty.bof());
    EXPECT_TRUE(empty.eof());
    // An empty dataset is at both ends at once and has no current row.
    EXPECT_EQ(empty.currentRow(), -1);
    empty.edit(); // editing an empty dataset appends a row
    EXPECT_EQ(empty.state(), DatasetState::Insert);
    EXPECT_EQ(empty.recordCount(), 1);
}

TEST(ClientDatasetTest, IndexesSortStablyWithNullsFirstAndKeepPostedRowsInPlace)
{
    ClientDataset agents;
    fillAgents(agents,
               {{1, QStringLiteral("BIA")}, {2, QVariant()}, {3, QStringLiteral("ANA")}, {4, QStringLiteral("BIA")}});
    const auto codes = [&] {
        QList<int> result;
        for (int row = 0; row < agents.recordCount(); ++row)
            result << agents.value(row, 0).toInt();
        return result;
    };

    // For NOME values BIA, null, ANA, BIA (codes 1 to 4), the ascending index puts the null first
    // and keeps the two BIA rows in load order, giving 2, 3, 1, 4.
    agents.CriaIndices(QStringLiteral("NOME"));
    ASSERT_EQ(agents.indexDefs().size(), 2);
    EXPECT_EQ(agents.indexDefs()[0].name, QStringLiteral("idxNOMEAsc"));
    EXPECT_EQ(agents.indexDefs()[1].name, QStringLiteral("idxNOMEDec"));
    EXPECT_TRUE(agents.indexDefs()[1].descending);
    EXPECT_EQ(agents.indexName(), QStringLiteral("idxNOMEAsc"));
    EXPECT_EQ(codes(), (QList<int>{2, 3, 1, 4}));

    agents.setIndexName(QStringLiteral("idxNOMEDec"));
    // Descending reverses the comparison, not the list: the BIA rows still come 1 before 4, and
    // the null goes last.
    EXPECT_EQ(codes(), (QList<int>{1, 4, 3, 2}));

    agents.append();
    agents.setValue(QStringLiteral("CODIGO"), 5);
    agents.setValue(QStringLiteral("NOME"), QStringLiteral("AMANDA"));
    agents.post();
    // Under the descending index, AMANDA sorts after ANA and before the null, giving 1, 4, 3, 5,
    // 2.
    EXPECT_EQ(codes(), (QList<int>{1, 4, 3, 5, 2}));
    EXPECT_EQ(agents.value(QStringLiteral("CODIGO")), QVariant(5)); // the cursor follows the posted row

    // Sorting by a field list drops the named index, and asking for an index that was never
    // created throws.
    agents.setIndexFieldNames(QStringLiteral("CODIGO"));
    EXPECT_EQ(codes(), (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(agents.indexName().isEmpty());
    EXPECT_THROW(agents.setIndexName(QStringLiteral("idxCPFAsc")), Error);
}

// The register rows of the database tests: agents 1 "ANA" and 2 "BRUNO",
// an authorizer row of agent 1 for unit 01001.
void insertRegisterRows(test::TestDatabase& fixture)
{
    // Both rows are inserted with CODIGO 0, and the comment above counts on the database giving
    // them 1 and 2.
    fixture.sql(QStringLiteral("INSERT INTO KVBZU_AGENTEPOLITICO (CODIGO, CPF, NOME) VALUES (0, '111', 'ANA')"));
    fixture.sql(QStringLiteral("INSERT INTO KVBZU_AGENTEPOLITICO (CODIGO, CPF, NOME) VALUES (0, '222', 'BRUNO')"));
    // kAuthorizers joins on characters 2 to 6 of CODLO, and SUBSTRING('101001' FROM 2 FOR 5) is
    // '01001', so this unit matches the authorizer row.
    fixture.sql(QStringLiteral("INSERT INTO TABUNIDADE (CODLO, NOME) VALUES ('101001', 'GABINETE')"));
    fixture.sql(QStringLiteral(
        "INSERT INTO KVBZU_ORDENADOR (CODIGO, CODIGO_AG, UNIDADE, DTINI) VALUES (7, 1, '01001', '2012-01-01')"));
}

// Reads from three tables; only KVBZU_ORDENADOR supplies the key used by the apply test.
const QString kAuthorizers = QStringLiteral(
    "SELECT O.CODIGO, O.CODIGO_AG, A.CPF, A.NOME, O.UNIDADE, T.NOME AS \"NOME_UNIDADE\", O.DTINI, O.DTFIM "
    "FROM KVBZU_ORDENADOR O INNER JOIN KVBZU_AGENTEPOLITICO A ON A.CODIGO = O.CODIGO_AG "
    "LEFT JOIN TABUNIDADE T ON SUBSTRING(T.CODLO FROM 2 FOR 5) = O.UNIDADE");

void load(Tdm& dm, ClientDataset& dataset, const QString& sql)
{
    Rows rows = dm.read(sql);
    dataset.load(rows);
}

QVariant scalar(test::TestDatabase& fixture, const QString& sql)
{
    QSqlQuery query = fixture.sql(sql);
    // Returns the first column of the first row, or an invalid QVariant when there is none.
    return query.next() ? query.value(0) : QVariant();
}

QStringList column(test::TestDatabase& fixture, const QString& sql)
{
    QSqlQuery query = fixture.sql(sql);
    QStringList values;
    while (query.next())
        values << query.value(0).toString();
    return values;
}

TEST(ClientDatasetTest, LoadTakesFieldsRequiredFlagsAndOriginTablesFromTheQuery)
{
    test::TestDatabase fixture;
    insertRegisterRows(fixture);
    test::RecordingMessageService messages;
    Tdm dm(fixture.installation(), messages, [] {});
    ClientDataset authorizers;
    load(dm, authorizers, kAuthorizers);

    ASSERT_EQ(authorizers.fields().size(), 8);
    const DatasetField& code = authorizers.fields()[authorizers.fieldIndex(QStringLiteral("CODIGO"))];
    // CODIGO is required and carries the table it came from, while the nullable DTFIM is not
    // required.
    EXPECT_TRUE(code.required);
    EXPECT_EQ(code.originTable, QStringLiteral("KVBZU_ORDENADOR"));
    EXPECT_EQ(authorizers.fields()[authorizers.fieldIndex(QStringLiteral("CPF"))].originTable,
              QStringLiteral("KVBZU_AGENTEPOLITICO"));
    EXPECT_FALSE(authorizers.fields()[authorizers.fieldIndex(QStringLiteral("DTFIM"))].required);
    ASSERT_EQ(authorizers.recordCount(), 1);
    EXPECT_EQ(authorizers.value(QStringLiteral("NOME_UNIDADE")), QVariant(QStringLiteral("GABINETE")));
    EXPECT_EQ(authorizers.value(QStringLiteral("DTINI")), QVariant(QDate(2012, 1, 1)));
    EXPECT_TRUE(authorizers.value(QStringLiteral("DTFIM")).isNull());

    ClientDataset fixedWidth; // CHAR values come back padded by the driver
    load(dm, fixedWidth, QStringLiteral("SELECT CAST('S' AS CHAR(1)) AS EXP_KVB FROM RDB$DATABASE"));
    // The padding is removed, so the stored value is exactly "S".
    EXPECT_EQ(fixedWidth.value(QStringLiteral("EXP_KVB")), QVariant(QStringLiteral("S")));
    EXPECT_FALSE(fixedWidth.fields()[0].required); // an expression is never required
}

TEST(ClientDatasetTest, ApplyWritesOnlyTheFirstTableAndLocatesRowsByTheirOriginalKey)
{
    test::TestDatabase fixture;
    insertRegisterRows(fixture);
    fixture.sql(QStringLiteral("INSERT INTO KVBZU_ESTATISTICA (REFERENCIA, CAMPO_01) VALUES ('01/2012', 4)"));
    test::RecordingMessageService messages;
    Tdm dm(fixture.installation(), messages, [] {});
    QSqlDatabase db = dm.Conexao().database();

    ClientDataset authorizers;
    load(dm, authorizers, kAuthorizers);
    authorizers.edit();
    authorizers.setValue(QStringLiteral("NOME"), QStringLiteral("OUTRO NOME")); // joined display column
    authorizers.setValue(QStringLiteral("CPF"), QStringLiteral("999"));
    authorizers.setValue(QStringLiteral("DTFIM"), QStringLiteral("31/12/2012"));
    authorizers.post();
    // The apply is limited to KVBZU_ORDENADOR keyed by CODIGO, with no refusal handler; it returns
    // the number of refused rows, 0 here, and empties the change log.
    EXPECT_EQ(authorizers.applyUpdates(db, {QStringLiteral("KVBZU_ORDENADOR"), {QStringLiteral("CODIGO")}, {}}, {}), 0);
    EXPECT_EQ(authorizers.changeCount(), 0);
    // Only DTFIM belongs to the target table, so it is the only value written.
    EXPECT_EQ(scalar(fixture, QStringLiteral("SELECT DTFIM FROM KVBZU_ORDENADOR WHERE CODIGO = 7")),
              QVariant(QDate(2012, 12, 31)));
    // The NOME and CPF edits came from the joined table and are not written: the database still
    // gives 'ANA' || '111'.
    EXPECT_EQ(scalar(fixture, QStringLiteral("SELECT NOME || CPF FROM KVBZU_AGENTEPOLITICO WHERE CODIGO = 1")),
              QVariant(QStringLiteral("ANA111")));

    ClientDataset statistics; // the key itself changes: the row is found by its old key
    load(dm, statistics, QStringLiteral("SELECT * FROM KVBZU_ESTATISTICA"));
    statistics.edit();
    statistics.setValue(QStringLiteral("REFERENCIA"), QStringLiteral("02/2012"));
    statistics.post();
    EXPECT_EQ(
        statistics.applyUpdates(db, {QStringLiteral("KVBZU_ESTATISTICA"), {QStringLiteral("REFERENCIA")}, {}}, {}), 0);
    // The row found by its old key now reads '02/2012' || '4', that is 02/20124.
    EXPECT_EQ(scalar(fixture, QStringLiteral("SELECT REFERENCIA || CAMPO_01 FROM KVBZU_ESTATISTICA")),
              QVariant(QStringLiteral("02/20124")));
}

TEST(ClientDatasetTest, RefusedRowsGoToTheHandlerWhileTheOthersAreWritten)
{
    test::TestDatabase fixture;
    insertRegisterRows(fixture);
    test::RecordingMessageService messages;
    Tdm dm(fixture.installation(), messages, [] {});
    QSqlDatabase db = dm.Conexao().database();
    ClientDataset agents;
    load(dm, agents, QStringLiteral("SELECT * FROM KVBZU_AGENTEPOLITICO ORDER BY CODIGO"));

    agents.deleteRecord(); // ANA: still referenced by an authorizer
    agents.edit(); // BRUNO: removed by someone else meanwhile
    agents.setValue(QStringLiteral("NOME"), QStringLiteral("BRUNO SILVA"));
    agents.post();
    // The row goes from the database after the edit was posted, so applying that edit finds
    // nothing to update.
    fixture.sql(QStringLiteral("DELETE FROM KVBZU_AGENTEPOLITICO WHERE CODIGO = 2"));
    agents.append();
    agents.setValue(QStringLiteral("CODIGO"), 0);
    agents.setValue(QStringLiteral("NOME"), QStringLiteral("CARLA"));
    agents.post();

    QList<ReconcileError> refused;
    const int failures = agents.applyUpdates(
        db, {QStringLiteral("KVBZU_AGENTEPOLITICO"), {QStringLiteral("CODIGO")}, {}}, [&](const ReconcileError& error) {
            refused << error;
            return cancelRefusedDeletes(error);
        });

    // The return value counts both refusals; here the delete is reported before the edit.
    EXPECT_EQ(failures, 2);
    ASSERT_EQ(refused.size(), 2);
    EXPECT_EQ(refused[0].kind, UpdateStatus::Deleted);
    EXPECT_TRUE(refused[0].errorText.contains(QStringLiteral("FK_KVBZU_ORDENADOR_AGENTE")))
        << refused[0].errorText.toStdString();
    EXPECT_EQ(refused[1].kind, UpdateStatus::Modified);
    EXPECT_EQ(refused[1].values.value(QStringLiteral("NOME")), QVariant(QStringLiteral("BRUNO SILVA")));
    // The refused delete came back, the refused change stays pending, the
    // insert was written and holds the code the database gave it.
    EXPECT_EQ(names(agents),
              (QStringList{QStringLiteral("ANA"), QStringLiteral("BRUNO SILVA"), QStringLiteral("CARLA")}));
    EXPECT_EQ(agents.changeCount(), 1);
    EXPECT_EQ(agents.updateStatus(1), UpdateStatus::Modified);
    // The database gave CARLA code 3 in place of the 0 it was posted with, and the value was
    // written back into row 2.
    EXPECT_EQ(agents.value(2, agents.fieldIndex(QStringLiteral("CODIGO"))), QVariant(3));
    // ANA stays in the database because its delete was refused, and BRUNO is gone.
    EXPECT_EQ(column(fixture, QStringLiteral("SELECT NOME FROM KVBZU_AGENTEPOLITICO ORDER BY CODIGO")),
              (QStringList{QStringLiteral("ANA"), QStringLiteral("CARLA")}));
}

} // namespace
