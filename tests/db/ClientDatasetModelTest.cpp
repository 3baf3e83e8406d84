/*
 * Tests ClientDatasetModel, the Qt item model shown over a ClientDataset. It checks that the model
 * follows each dataset change the first test makes, from appends and deletes to index switches,
 * cancelUpdates and close. It also checks how cells display and edit values, check-box columns
 * that store two text values, and the background colour hook. The model tester reports broken
 * item-model rules as Qt warnings. WarningRecorder collects those warnings while it exists, and
 * the first test fails if any were logged. fillAgents builds a stored three-row dataset whose row
 * 1 has a null date.
 */
#include "db/ClientDataset.h"
#include "db/ClientDatasetModel.h"

#include <QAbstractItemModelTester>
#include <QDate>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace kvbzu;

namespace {

// Warnings Qt logs while a test runs: the model tester reports every broken
// rule of the item model contract as one.
QStringList& loggedWarnings()
{
    // A function-local static gives the capture-less message handler somewhere to put messages.
    static QStringList warnings;
    return warnings;
}

void recordWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Debug and info messages are ignored; warnings, critical and fatal messages are kept.
    if (type != QtDebugMsg && type != QtInfoMsg)
        loggedWarnings() << message;
}

class WarningRecorder {
public:
    // The constructor installs the recorder and drops warnings left by earlier tests; the
    // destructor puts the previous handler back so later tests log normally.
    WarningRecorder() : previous_(qInstallMessageHandler(recordWarning)) { loggedWarnings().clear(); }
    ~WarningRecorder() { qInstallMessageHandler(previous_); }

private:
    QtMessageHandler previous_;
};

// Agents as a list window shows them: CODIGO, NOME, the export flag EXP_KVB
// ("S"/"N") and the registration DATA.
void fillAgents(ClientDataset& agents)
{
    agents.create({{QStringLiteral("CODIGO"), QMetaType::fromType<int>(), true, {}},
                   {QStringLiteral("NOME"), QMetaType::fromType<QString>(), false, {}},
                   {QStringLiteral("EXP_KVB"), QMetaType::fromType<QString>(), false, {}},
                   {QStringLiteral("DATA"), QMetaType::fromType<QDate>(), false, {}}});
    const QList<std::tuple<int, QString, QString, QDate>> rows = {
        {1, QStringLiteral("ANA"), QStringLiteral("S"), QDate(2012, 3, 5)},
        {2, QStringLiteral("BRUNO"), QStringLiteral("N"), QDate()},
        {3, QStringLiteral("CARLA"), QStringLiteral("S"), QDate(2011, 12, 31)},
    };
    for (const auto& [code, name, exported, date] : rows) {
        agents.append();
        agents.setValue(QStringLiteral("CODIGO"), code);
        agents.setValue(QStringLiteral("NOME"), name);
        agents.setValue(QStringLiteral("EXP_KVB"), exported);
        // An invalid QDate is stored as a null QVariant, so BRUNO's DATA is null rather than an
        // invalid date.
        agents.setValue(QStringLiteral("DATA"), date.isValid() ? QVariant(date) : QVariant());
        agents.post();
    }
    // Merging the change log makes the appended rows count as stored, so a later cancelUpdates
    // returns to exactly these three rows.
    agents.mergeChangeLog();
    agents.first();
}

TEST(ClientDatasetModelTest, FollowsEveryChangeOfTheDatasetUnderTheModelTester)
{
    WarningRecorder recorder;
    ClientDataset agents;
    // The model exists before fillAgents runs, so create and every append reach it through the
    // dataset's notifications while the tester watches.
    ClientDatasetModel model(agents);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);

    fillAgents(agents);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.columnCount(), 4);
    model.setEditable(QStringLiteral("NOME"), true);
    model.setCheckBox(QStringLiteral("EXP_KVB"));
    model.setEditable(QStringLiteral("EXP_KVB"), true);

    // An unposted append already shows as a fourth row; cancel removes it again.
    agents.append();
    agents.setValue(QStringLiteral("CODIGO"), 0);
    EXPECT_EQ(model.rowCount(), 4);
    agents.cancel();
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_TRUE(model.setData(model.index(1, 1), QStringLiteral("BRUNA")));
    EXPECT_TRUE(model.setData(model.index(1, 2), int(Qt::Checked), Qt::CheckStateRole));
    // With the descending NOME index, the order is CARLA, BRUNA, ANA, so row 0 is CARLA.
    agents.CriaIndices(QStringLiteral("NOME"));
    agents.setIndexName(QStringLiteral("idxNOMEDec"));
    EXPECT_EQ(model.data(model.index(0, 1)), QVariant(QStringLiteral("CARLA")));
    agents.moveTo(0);
    // The row deleted here is CARLA, the current row 0 under the descending index.
    agents.deleteRecord();
    EXPECT_EQ(model.rowCount(), 2);
    agents.cancelUpdates();
    EXPECT_EQ(model.rowCount(), 3);
    // cancelUpdates also undid the BRUNA edit, so row 1 shows BRUNO again.
    EXPECT_EQ(model.data(model.index(1, 1)), QVariant(QStringLiteral("BRUNO")));
    model.setColumns({QStringLiteral("NOME"), QStringLiteral("CODIGO")});
    EXPECT_EQ(model.columnCount(), 2);
    agents.close();
    EXPECT_EQ(model.rowCount(), 0);

    // The recorded warnings are printed as the failure message.
    EXPECT_TRUE(loggedWarnings().isEmpty()) << loggedWarnings().join(u'\n').toStdString();
}

TEST(ClientDatasetModelTest, CellsShowFormattedValuesAndWriteEditsToTheirRow)
{
    ClientDataset agents;
    fillAgents(agents);
    ClientDatasetModel model(agents);
    model.setColumns({QStringLiteral("CODIGO"), QStringLiteral("DATA"), QStringLiteral("NOME")});
    // The title lookup ignores case: "codigo" names CODIGO, which setColumns placed in column 0.
    model.setHeaderTitle(QStringLiteral("codigo"), QStringLiteral("COD"));
    model.setEditable(QStringLiteral("DATA"), true);
    QSignalSpy refused(&model, &ClientDatasetModel::editFailed);

    EXPECT_EQ(model.headerData(0, Qt::Horizontal), QVariant(QStringLiteral("COD")));
    EXPECT_EQ(model.headerData(2, Qt::Horizontal), QVariant(QStringLiteral("NOME")));
    // The display role formats dates as dd/MM/yyyy, while the edit role gives the QDate itself.
    EXPECT_EQ(model.data(model.index(0, 1)), QVariant(QStringLiteral("05/03/2012")));
    EXPECT_EQ(model.data(model.index(0, 1), Qt::EditRole), QVariant(QDate(2012, 3, 5)));
    EXPECT_FALSE(model.data(model.index(1, 1)).isValid()); // null shows nothing

    // NOME was never made editable here, so it has no editable flag and setData refuses it.
    EXPECT_FALSE(model.flags(model.index(0, 2)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.setData(model.index(0, 2), QStringLiteral("X")));

    // The text is parsed into the DATA field of row 2 and posted at once: the row becomes Modified
    // and the dataset is back in Browse.
    EXPECT_TRUE(model.setData(model.index(2, 1), QStringLiteral("01/02/2012")));
    EXPECT_EQ(agents.value(2, agents.fieldIndex(QStringLiteral("DATA"))), QVariant(QDate(2012, 2, 1)));
    EXPECT_EQ(agents.updateStatus(2), UpdateStatus::Modified);
    EXPECT_EQ(agents.state(), DatasetState::Browse);

    // An impossible date makes setData return false and emit editFailed once with a message; row 0
    // and the dataset state are left as they were.
    EXPECT_FALSE(model.setData(model.index(0, 1), QStringLiteral("32/01/2012")));
    ASSERT_EQ(refused.count(), 1);
    EXPECT_TRUE(refused[0][0].toString().contains(QStringLiteral("não é uma data válida")));
    EXPECT_EQ(agents.state(), DatasetState::Browse);
    EXPECT_EQ(agents.updateStatus(0), UpdateStatus::Unchanged);
}

TEST(ClientDatasetModelTest, CheckBoxColumnShowsAndStoresItsTwoValues)
{
    ClientDataset agents;
    fillAgents(agents);
    ClientDatasetModel model(agents);
    model.setCheckBox(QStringLiteral("EXP_KVB"));
    const QModelIndex first = model.index(0, 2);

    // "S" shows as checked and "N" as unchecked, while the display role of a check-box column
    // stays empty.
    EXPECT_EQ(model.data(first, Qt::CheckStateRole), QVariant(int(Qt::Checked)));
    EXPECT_EQ(model.data(model.index(1, 2), Qt::CheckStateRole), QVariant(int(Qt::Unchecked)));
    EXPECT_FALSE(model.data(first).isValid());
    EXPECT_FALSE(model.setData(first, int(Qt::Unchecked), Qt::CheckStateRole)); // read-only until made editable

    model.setEditable(QStringLiteral("EXP_KVB"), true);
    EXPECT_TRUE(model.flags(first) & Qt::ItemIsUserCheckable);
    // Unchecking writes the text "N" into the field.
    EXPECT_TRUE(model.setData(first, int(Qt::Unchecked), Qt::CheckStateRole));
    EXPECT_EQ(agents.value(0, 2), QVariant(QStringLiteral("N")));
}

TEST(ClientDatasetModelTest, BackgroundHookPaintsCellsWithBlackText)
{
    ClientDataset agents;
    fillAgents(agents);
    ClientDatasetModel model(agents);
    // With no hook set, cells report no background.
    EXPECT_FALSE(model.data(model.index(0, 0), Qt::BackgroundRole).isValid());

    // The hook receives the row and the field name; alternateRowColour gives the colour of every
    // other row, as checked for rows 0 and 1.
    model.setBackgroundHook([](int row, const QString& field) {
        return field == QStringLiteral("DATA") && row == 1 ? QColor(255, 128, 128)
                                                           : ClientDatasetModel::alternateRowColour(row);
    });
    EXPECT_EQ(model.data(model.index(0, 0), Qt::BackgroundRole), QVariant(QColor(218, 218, 197)));
    EXPECT_EQ(model.data(model.index(1, 0), Qt::BackgroundRole), QVariant(QColor(249, 249, 247)));
    EXPECT_EQ(model.data(model.index(1, 3), Qt::BackgroundRole), QVariant(QColor(255, 128, 128)));
    // A cell the hook paints also reports black text.
    EXPECT_EQ(model.data(model.index(1, 3), Qt::ForegroundRole), QVariant(QColor(Qt::black)));
}

} // namespace
