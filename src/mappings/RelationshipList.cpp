/*
 * Implements the relationship list. open and filter read rows through Tdm into the ClientDataset.
 * The commands change BALCO_KVB and EXP_KVB in memory, one posted edit per setText call. save
 * pushes those changes through SavePattern, which locates rows by FICHA. The statement loaded last
 * is kept in statement_, so reload rereads exactly that list after a save. The refused-row count
 * lives in a RelationshipSaveMemory shared by every list built with the default argument. The
 * reference table is read only by open, so classify, courtCodeState and courtCodeHeader see no
 * table before open has run.
 */
#include "mappings/RelationshipList.h"

#include "config/ProgramParameters.h"
#include "db/Tdm.h"
#include "util/funcoes.h"
#include "util/funcoes_kvb.h"

#include <QVariant>

namespace kvbzu {

namespace {

const QString kCourtCode = QStringLiteral("BALCO_KVB");
const QString kExported = QStringLiteral("EXP_KVB");
const QString kRevenueCode = QStringLiteral("CODRE");

// " AND (BALCO NOT LIKE '<prefix>%') " for a configured prefix, as read; empty
// when the parameter is blank.
QString exclusionOf(const QString& prefix)
{
    if (prefix.trimmed().isEmpty())
        return QString();
    // The prefix gets '%' appended and goes through QuotedSql. Blanks inside the prefix are kept;
    // only a fully blank prefix gives no clause.
    return QStringLiteral(" AND (BALCO NOT LIKE ") + QuotedSql(prefix + u'%') + QStringLiteral(") ");
}

} // namespace

RelationshipSaveMemory& RelationshipSaveMemory::program()
{
    // A function-local static is created on the first call and then shared for the rest of the
    // run.
    static RelationshipSaveMemory memory;
    return memory;
}

RelationshipList::RelationshipList(Tdm& dm, RelationshipMode mode, RelationshipSaveMemory& memory)
    : dm_(dm), mode_(mode), info_(relationshipMode(mode)), memory_(memory),
      save_(dm.Conexao(), dataset_, UpdateTarget{info_.table, {QStringLiteral("FICHA")}, {kCourtCode, kExported}})
{
    // A save in which the server refuses any row is undone as a whole instead of being partly
    // written.
    save_.setRollBackWhenRowsRefused(true);
}

QStringList RelationshipList::entityItems(Tdm& dm)
{
    ClientDataset entities;
    dm.openEntities(entities);
    // filter reads this first item as entity 0, which adds no entity condition.
    QStringList items{QStringLiteral("00 - CONSOLIDADO")};
    const int number = entities.fieldIndex(QStringLiteral("empresa"));
    const int name = entities.fieldIndex(QStringLiteral("nome"));
    for (int row = 0; row < entities.recordCount(); ++row)
        items << entities.value(row, number).toString().rightJustified(2, u'0') + QStringLiteral(" - ")
                + entities.value(row, name).toString();
    return items;
}

void RelationshipList::load(const QString& statement)
{
    statement_ = statement;
    Rows rows = dm_.read(statement);
    dataset_.load(rows);
}

qint64 RelationshipList::count(const QString& statement)
{
    // No result row counts as 0.
    return dm_.prepare(statement).firstValue().value_or(0).toLongLong();
}

QString RelationshipList::text(int row, const QString& field) const
{
    return dataset_.value(row, dataset_.fieldIndex(field)).toString();
}

void RelationshipList::setText(int row, const QString& field, const QString& value)
{
    // Each value is posted at once, so the dataset's change count includes it before save.
    dataset_.moveTo(row);
    dataset_.edit();
    dataset_.setValue(field, value);
    dataset_.post();
}

std::optional<int> RelationshipList::rowOfAccount(const QString& key) const
{
    if (!dataset_.isActive() || key.trimmed().isEmpty())
        return std::nullopt;
    const bool byRevenue = mode_ == RelationshipMode::BudgetRevenue;
    const int column = dataset_.fieldIndex(byRevenue ? QStringLiteral("CODRE") : QStringLiteral("BALCO"));
    if (column < 0)
        return std::nullopt;
    for (int row = 0; row < dataset_.recordCount(); ++row) {
        const QString value = dataset_.value(row, column).toString().trimmed();
        // Revenue keys match by prefix and extra-budget keys by whole value, both trimmed. The
        // first matching row in list order wins. For example, key "1112" finds CODRE "11120100".
        if (byRevenue ? value.startsWith(key.trimmed()) : value == key.trimmed())
            return row;
    }
    return std::nullopt;
}

bool RelationshipList::open()
{
    reference_ = CodeTable::loadFromTabdef(info_.pickerKind, dm_.installation());
    load(info_.selectHead + info_.openOrder);
    // The extra-budget modes change nothing here, so they always return false.
    if (mode_ != RelationshipMode::BudgetRevenue) {
        saveWhenCodesMissing(QString());
        return false;
    }
    bool corrected = false;
    for (int row = 0; row < dataset_.recordCount(); ++row) {
        // A null court code is filled from CODRE's digits without setting corrected. Only codes
        // containing a point count as corrected.
        if (dataset_.value(row, dataset_.fieldIndex(kCourtCode)).isNull())
            setText(row, kCourtCode, SoNumeros(text(row, kRevenueCode)).left(8));
        const QString code = text(row, kCourtCode);
        if (code.contains(u'.')) {
            setText(row, kCourtCode, SoNumeros(code).left(8));
            corrected = true;
        }
    }
    // The edits are saved, and the list is then reread from statement_ so the grid shows what the
    // database holds after the commit or rollback.
    dataset_.first();
    save();
    reload();
    return corrected;
}

void RelationshipList::saveWhenCodesMissing(const QString& exclusion)
{
    // The count uses no entity filter, so an account without a court code in any entity triggers
    // the reload and save.
    const QString missing = QStringLiteral(" AND %1.BALCO_KVB IS NULL").arg(info_.table);
    if (count(info_.countHead + exclusion + missing) > 0) {
        reload();
        save();
    }
}

bool RelationshipList::filter(const QString& entityItem)
{
    const ProgramParameters parameters = ProgramParameters::of(dm_.installation());
    const QString exclusion = exclusionOf(mode_ == RelationshipMode::ExtraExpense ? parameters.chamberExpenseAccount()
                                                                                  : parameters.chamberRevenueAccount());
    // The item starts with the entity number; the number alone enters the statement.
    bool isNumber = false;
    // "07 - Prefeitura" gives 7 and "00 - CONSOLIDADO" gives 0. A blank item fails the conversion.
    const int entity = entityItem.section(QStringLiteral(" - "), 0, 0).trimmed().toInt(&isNumber);
    if (!isNumber) {
        dm_.messages().plain(QStringLiteral("Selecione uma Entidade ..."));
        return false;
    }
    const QString entityFilter =
        entity == 0 ? QString() : QStringLiteral(" AND %1 =%2 ").arg(info_.entityColumn).arg(entity);

    if (mode_ == RelationshipMode::BudgetRevenue) {
        load(info_.selectHead + entityFilter + info_.filterOrder);
        for (int row = 0; row < dataset_.recordCount(); ++row) {
            if (dataset_.value(row, dataset_.fieldIndex(kCourtCode)).isNull())
                setText(row, kCourtCode, text(row, kRevenueCode));
        }
        dataset_.first();
        save();
        reload();
        return true;
    }
    // The exclusion comes before the entity condition. The blank between them keeps the SQL
    // separated when either one is empty.
    load(info_.selectHead + exclusion + u' ' + entityFilter + info_.filterOrder);
    saveWhenCodesMissing(exclusion);
    return true;
}

void RelationshipList::classify()
{
    if (mode_ != RelationshipMode::BudgetRevenue || !reference_)
        return;
    for (int row = 0; row < dataset_.recordCount(); ++row) {
        if (!text(row, kCourtCode).trimmed().isEmpty())
            continue;
        // For example, CODRE "1.1.1.2.01.00" is cut to "1.1.1.2.01" before the points are removed.
        const QString prefix = TiraPontos(text(row, kRevenueCode).left(10));
        if (const auto match = reference_->lowestCodeStartingWith(prefix))
            setText(row, kCourtCode, match->code);
    }
    if (!dataset_.isEmpty())
        dataset_.first();
}

void RelationshipList::markAll(bool exported)
{
    if (dataset_.isEmpty())
        return;
    for (int row = 0; row < dataset_.recordCount(); ++row)
        setText(row, kExported, exported ? QStringLiteral("S") : QStringLiteral("N"));
}

void RelationshipList::markAllAndSave(bool exported)
{
    markAll(exported);
    if (!dataset_.isEmpty())
        dataset_.first();
    save();
}

bool RelationshipList::save()
{
    DatabaseConnection& connection = dm_.Conexao();
    // Posting first makes an edit still open in the grid count as a change.
    dataset_.post();
    bool committed = false;
    if (dataset_.changeCount() > 0) {
        const SaveResult result = save_.ok();
        // A Failed result leaves the remembered count as it was.
        if (result != SaveResult::Failed)
            memory_.refusedRows = save_.refusedRows();
        committed = result == SaveResult::Committed;
    } else {
        // Nothing to apply: the outcome of the last application stands.
        if (!connection.inTransaction())
            connection.beginTransaction();
        committed = memory_.refusedRows == 0;
        if (committed)
            connection.commit();
        else
            connection.rollback();
    }
    if (committed)
        dm_.messages().plain(QStringLiteral("Informações Salvas Com Sucesso!"));
    return committed;
}

void RelationshipList::rollBack()
{
    // The connection is checked first, so a window closed without a transaction does nothing here.
    if (dm_.Conexao().inTransaction())
        dm_.Conexao().rollback();
}

CourtCodeState courtCodeStateOf(const QString& code, const std::optional<CodeTable>& reference)
{
    if (code.trimmed().isEmpty())
        return CourtCodeState::Empty;
    // Without a table nothing is checked, so any filled code is Known.
    if (reference && !reference->find(SoNumeros(code)))
        return CourtCodeState::NotInTable;
    return CourtCodeState::Known;
}

std::optional<CodeTable::Row> referenceRowOf(const QString& code, const std::optional<CodeTable>& reference)
{
    return reference ? reference->find(SoNumeros(code)) : std::nullopt;
}

CourtCodeState RelationshipList::courtCodeState(int row) const
{
    return courtCodeStateOf(text(row, kCourtCode), reference_);
}

QString RelationshipList::courtCodeHeader(int row) const
{
    if (row < 0 || row >= dataset_.recordCount())
        return QString();
    const auto match = referenceRowOf(text(row, kCourtCode), reference_);
    return match ? QString(17, u' ') + match->code + QStringLiteral("  ") + match->description : QString();
}

RelationshipList::PickerRequest RelationshipList::pickerRequest(int row) const
{
    PickerRequest request{info_.pickerKind, info_.pickerTitle,
                          text(row, info_.codeField) + QStringLiteral(" - ") + text(row, info_.nameField), QString()};
    if (mode_ == RelationshipMode::BudgetRevenue)
        request.code = text(row, kRevenueCode).left(4);
    return request;
}

void RelationshipList::relate(int row, const QString& code)
{
    setText(row, kCourtCode, code);
}

} // namespace kvbzu
