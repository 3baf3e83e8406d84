/*
 * Lists chart accounts or bank accounts with their insertion dates for editing, filters them, and
 * can set one date on every row. It saves the edits and reports the text of the first row the
 * server refused. The kind chooses the statements, the columns written and a memory, kept per
 * kind, of how many rows the last save had refused. A save with nothing new to apply uses that
 * memory to choose between commit and rollback. Changed dates outside the fiscal year stop the
 * save before anything is written.
 */
#include "mappings/InsertionDateList.h"

#include "db/Tdm.h"
#include "db/ListQuery.h"

namespace kvbzu {

namespace {

const QString kDate = QStringLiteral("DT_INSERIR");
const QString kAttention = QStringLiteral("Atenção");

// CONTA of a chart row: the trial-balance account and the entity with at
// least two digits (account 311101 of entity 1 is 31110101).
const QString kChartAccount = QStringLiteral("BALCO || IIF(EMPRESA BETWEEN 0 AND 9, '0', '') || EMPRESA");

const QString kChartStatement =
    QStringLiteral("SELECT DISTINCT EMPRESA, BALCO, TITCO, D_C, DT_INSERIR, ") + kChartAccount
    + QStringLiteral(" AS CONTA FROM CONPLA_VORA");

// The head ends in a blank, so a WHERE clause or the order can be appended directly.
const QString kBankHead = QStringLiteral(
    "SELECT C.BANCO, C.AGENCIA, C.CONTA, C.BALCO, C.RECUR, C.DT_INSERIR, C.EMPRESA, E.NOME FROM DESCON C "
    "INNER JOIN TABEMPRESA E ON E.EMPRESA = C.EMPRESA ");
const QString kBankOrder = QStringLiteral(" order by C.CONTA");

// Chart rows are located by EMPRESA and BALCO and write the date, TITCO and D_C; bank rows are
// located by CONTA and write only the date.
UpdateTarget targetOf(InsertionDateListKind kind)
{
    if (kind == InsertionDateListKind::Chart)
        return {QStringLiteral("CONPLA_VORA"), {QStringLiteral("EMPRESA"), QStringLiteral("BALCO")},
                {kDate, QStringLiteral("TITCO"), QStringLiteral("D_C")}};
    return {QStringLiteral("DESCON"), {QStringLiteral("CONTA")}, {kDate}};
}

} // namespace

const InsertionDateListInfo& insertionDateList(InsertionDateListKind kind)
{
    static const InsertionDateListInfo chart{
        QStringLiteral("Acerta Elenco Contábil para Exportar para o  MORVEX"),
        QStringLiteral("::/IDH_Topic2290.htm"),
        {{kDate, QStringLiteral("DATA")},
         {QStringLiteral("CONTA"), QStringLiteral("CONTA")},
         {QStringLiteral("TITCO"), QStringLiteral("TITCO")},
         {QStringLiteral("D_C"), QStringLiteral("D_C")}},
        {kDate, QStringLiteral("TITCO"), QStringLiteral("D_C")},
    };
    static const InsertionDateListInfo bank{
        QStringLiteral("Acerta Conta Corrente para Exportar para o  MORVEX"),
        QStringLiteral("::/IDH_Topic2300.htm"),
        {{kDate, QStringLiteral("DATA")},
         {QStringLiteral("CONTA"), QStringLiteral("CONTA")},
         {QStringLiteral("BANCO"), QStringLiteral("BC")},
         {QStringLiteral("AGENCIA"), QStringLiteral("AG")},
         {QStringLiteral("RECUR"), QStringLiteral("TITULO")},
         {QStringLiteral("BALCO"), QStringLiteral("PLANO")},
         {QStringLiteral("EMPRESA"), QStringLiteral("EP")},
         {QStringLiteral("NOME"), QStringLiteral("ENTIDADE")}},
        {kDate},
    };
    return kind == InsertionDateListKind::Chart ? chart : bank;
}

// These are statics, so each count outlives every list object and is shared by all lists of the
// same kind; it holds the refused rows of that kind's last application.
int& insertionDateSaveMemory(InsertionDateListKind kind)
{
    static int chart = 0;
    static int bank = 0;
    return kind == InsertionDateListKind::Chart ? chart : bank;
}

InsertionDateList::InsertionDateList(Tdm& dm, InsertionDateListKind kind)
    : dm_(dm), kind_(kind), info_(insertionDateList(kind)), save_(dm.Conexao(), dataset_, targetOf(kind))
{
    save_.setRollBackWhenRowsRefused(true);
    // Only the first refusal's text is kept, for the single error shown after the save; every
    // refused row is skipped so that the application carries on.
    save_.setReconcileHandler([this](const ReconcileError& error) {
        if (firstRefusal_.isEmpty())
            firstRefusal_ = error.errorText;
        return ReconcileAction::Skip;
    });
    save_.setErrorHandler([&dm](const QString& errorText) { dm.TrataErro(errorText); });
}

void InsertionDateList::load(const QString& statement, const QVariantList& values)
{
    openList(dm_, dataset_, {statement, values});
    dataset_.first();
}

void InsertionDateList::open()
{
    load(kind_ == InsertionDateListKind::Chart ? kChartStatement : kBankHead + kBankOrder);
}

// A blank box reloads every account. Otherwise the typed text is bound to a prefix test on the
// computed CONTA, so "3111" finds 31110101.
void InsertionDateList::filterAccounts(const QString& typed)
{
    if (typed.trimmed().isEmpty())
        load(kChartStatement);
    else
        load(kChartStatement + QStringLiteral(" WHERE ") + kChartAccount + QStringLiteral(" STARTING WITH ?"), {typed});
}

bool InsertionDateList::filterEntity(const QString& entityItem)
{
    // The item starts with the entity number; the number alone is bound.
    bool isNumber = false;
    // For "3 - Entidade", the part before " - " gives 3. An item with no number in front, such as
    // an empty one, fails, and nothing is loaded.
    const int entity = entityItem.section(QStringLiteral(" - "), 0, 0).trimmed().toInt(&isNumber);
    if (!isNumber) {
        dm_.messages().information(QStringLiteral("ATENÇÃO"), QStringLiteral("Selecione uma Entidade ..."));
        return false;
    }
    // Entity 0 loads every account, with no filter.
    if (entity == 0)
        load(kBankHead + kBankOrder);
    else
        load(kBankHead + QStringLiteral(" WHERE C.EMPRESA = ? ") + kBankOrder, {entity});
    return true;
}

QString InsertionDateList::fiscalYear()
{
    return dm_.readClientRecord().fiscalYear.trimmed();
}

bool InsertionDateList::inFiscalYear(const QDate& date)
{
    return QString::number(date.year()) == fiscalYear();
}

void InsertionDateList::warnOutsideYear()
{
    dm_.messages().warning(kAttention,
                           QStringLiteral("A Data Deve Estar Dentro do Exercício de ") + fiscalYear() + u'!');
}

bool InsertionDateList::changeAll(const QDate& date)
{
    if (!date.isValid()) {
        dm_.messages().warning(kAttention, QStringLiteral("Data Inválida!"));
        return false;
    }
    if (!inFiscalYear(date)) {
        warnOutsideYear();
        return false;
    }
    // An edit in progress is posted before the loop starts moving the cursor.
    dataset_.post();
    for (int row = 0; row < dataset_.recordCount(); ++row) {
        dataset_.moveTo(row);
        dataset_.edit();
        dataset_.setValue(kDate, date);
        dataset_.post();
    }
    // With no rows the loop does nothing and the cursor is left alone; the result is still true.
    if (!dataset_.isEmpty())
        dataset_.first();
    return true;
}

bool InsertionDateList::save()
{
    // Posting first makes the row being edited count in the checks below.
    dataset_.post();
    const int date = dataset_.fieldIndex(kDate);
    for (int row = 0; row < dataset_.recordCount(); ++row) {
        const QVariant value = dataset_.value(row, date);
        // Only changed rows that have a date are checked, so a cleared date passes. The first
        // offending row becomes the current row before the warning is shown.
        if (dataset_.updateStatus(row) != UpdateStatus::Unchanged && !value.isNull() && !inFiscalYear(value.toDate())) {
            dataset_.moveTo(row);
            warnOutsideYear();
            return false;
        }
    }

    int& memory = insertionDateSaveMemory(kind_);
    DatabaseConnection& connection = dm_.Conexao();
    bool committed = false;
    if (dataset_.changeCount() > 0) {
        firstRefusal_.clear();
        const SaveResult result = save_.ok();
        // A failed save has already gone through the error handler, and the memory keeps its old
        // count.
        if (result == SaveResult::Failed)
            return false;
        memory = save_.refusedRows();
        committed = result == SaveResult::Committed;
        // When the save is not committed, the first text the server gave is translated and shown.
        if (!committed)
            dm_.TrataErro(firstRefusal_);
    } else {
        // Nothing to apply: the outcome of the last application stands.
        if (!connection.inTransaction())
            connection.beginTransaction();
        // The transaction opened just above gives commit or rollback one to end. If the last
        // application left 2 refused rows, saving again with no edits rolls back and returns
        // false; only a later save with changes can reset the count.
        committed = memory == 0;
        if (committed)
            connection.commit();
        else
            connection.rollback();
    }
    if (committed)
        dm_.messages().information(kAttention, QStringLiteral("Informações Salvas Com Sucesso!"));
    return committed;
}

void InsertionDateList::cancel()
{
    save_.cancel();
}

} // namespace kvbzu
