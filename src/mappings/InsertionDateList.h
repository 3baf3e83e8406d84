#pragma once

#include "db/ClientDataset.h"
#include "db/SavePattern.h"
#include "mappings/RelationshipMode.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace kvbzu {

class Tdm;

// The two lists whose insertion dates (DT_INSERIR) decide in which month's
// export a row is sent: the chart of accounts per entity and the bank
// accounts.
enum class InsertionDateListKind {
    Chart,        // CONPLA_VORA, rows by EMPRESA and BALCO
    BankAccounts, // DESCON, rows by CONTA
};

struct InsertionDateListInfo {
    QString caption;
    QString helpTopic;
    QList<GridColumn> columns;  // in grid order
    QStringList editableFields; // columns that accept typing
};

const InsertionDateListInfo& insertionDateList(InsertionDateListKind kind);

// Rows the server refused in the last save of a list of one kind that
// applied changes; it outlives the windows, so that a save with nothing to
// apply repeats the outcome of the last application.
int& insertionDateSaveMemory(InsertionDateListKind kind);

// One of the two lists with every command of its window. Changes stay in
// the list until save(); reopening the list (filter, entity) drops them.
class InsertionDateList {
public:
    InsertionDateList(Tdm& dm, InsertionDateListKind kind);

    InsertionDateListKind kind() const { return kind_; }
    const InsertionDateListInfo& info() const { return info_; }
    ClientDataset& dataset() { return dataset_; }
    const ClientDataset& dataset() const { return dataset_; }

    // The rows listed on show: the whole chart, or every bank account by
    // CONTA. Raises kvbzu::Error with the server's text on failure.
    void open();
    // Chart: only the accounts whose CONTA (BALCO and the entity with at
    // least two digits) begins with the typed text; every account when the
    // text is blank.
    void filterAccounts(const QString& typed);
    // Bank accounts: the accounts of the entity of an item of the entity
    // list ("00" is every entity), by CONTA. False, with the message shown,
    // when no entity is selected.
    bool filterEntity(const QString& entityItem);

    // "Alterar Todas": every listed row gets the date, nothing is saved yet.
    // False, with the message shown, when the date is empty or not in the
    // fiscal year.
    bool changeAll(const QDate& date);

    // Applies the pending changes in one transaction: committed when every
    // row was written ("Informações Salvas Com Sucesso!"), otherwise rolled
    // back with the refusal explained through the database error
    // translation and the changes kept pending. A typed date outside the
    // fiscal year stops the save before anything is written. True when
    // committed.
    bool save();
    // "&Voltar": drops the pending edit and every unsaved change and rolls
    // back an open transaction.
    void cancel();

private:
    void load(const QString& statement, const QVariantList& values = {});
    QString fiscalYear();
    bool inFiscalYear(const QDate& date);
    void warnOutsideYear();

    Tdm& dm_;
    InsertionDateListKind kind_;
    const InsertionDateListInfo& info_;
    ClientDataset dataset_;
    SavePattern save_;
    QString firstRefusal_;
};

} // namespace kvbzu
