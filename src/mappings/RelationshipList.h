#pragma once

#include "db/ClientDataset.h"
#include "db/SavePattern.h"
#include "mappings/CodeTable.h"
#include "mappings/RelationshipMode.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kvbzu {

class Tdm;

// Rows refused by the server in the last save of a relationship list that
// applied changes. It outlives the windows: a save with nothing to apply
// repeats the outcome of the last application, for as long as the program
// runs.
struct RelationshipSaveMemory {
    int refusedRows = 0;

    static RelationshipSaveMemory& program();
};

// How a row's court code stands against the mode's reference table.
enum class CourtCodeState {
    Known,      // filled, and in the table (or there is no table to check)
    Empty,      // blank
    NotInTable, // the table is there and has no row with the code's digits
};

// How a court code stands against a reference table (none: not checked).
CourtCodeState courtCodeStateOf(const QString& code, const std::optional<CodeTable>& reference);
// The reference row of a court code, found by the code's digits.
std::optional<CodeTable::Row> referenceRowOf(const QString& code, const std::optional<CodeTable>& reference);

// The list of the relationship window in one mode: the accounts with their
// court code (BALCO_KVB) and export mark (EXP_KVB), the mode's reference
// table when its file is in TABDEF, and every command of the window that
// works on them. Only BALCO_KVB and EXP_KVB are written back, each row
// located by FICHA; rows are never inserted or deleted.
class RelationshipList {
public:
    RelationshipList(Tdm& dm, RelationshipMode mode,
                     RelationshipSaveMemory& memory = RelationshipSaveMemory::program());

    RelationshipMode mode() const { return mode_; }
    const RelationshipModeInfo& info() const { return info_; }
    ClientDataset& dataset() { return dataset_; }
    const ClientDataset& dataset() const { return dataset_; }

    // The entity list: "00 - CONSOLIDADO", then each entity's number with at
    // least two digits, " - " and its name.
    static QStringList entityItems(Tdm& dm);

    // The row of the account a finding of the export names: a budget
    // revenue by the first ten characters of its revenue code (CODRE), an
    // extra-budget account by its account code (BALCO); nothing when the
    // list has none or is not open.
    std::optional<int> rowOfAccount(const QString& key) const;

    // Opening on show: reads the reference table, opens every account of the
    // mode and saves. Budget revenue accounts without a court code get the
    // first 8 digits of their revenue code, and court codes written with
    // points are reduced to their first 8 digits; true when such a code was
    // corrected. Raises kvbzu::Error for a database error or a reference
    // file that is not a valid table.
    bool open();
    // "Filtrar" with the selected item of the entity list ("00" is every
    // entity); the extra-budget lists leave out the accounts whose
    // trial-balance account begins with the prefix of the parameter file.
    // False, with the message shown, when no entity is selected.
    bool filter(const QString& entityItem);

    // Budget revenue accounts without a court code get the lowest code of the
    // reference table that begins with their revenue code's first 10
    // characters without points. Nothing is saved.
    void classify();
    // Marks every account for export or not; nothing is saved.
    void markAll(bool exported);
    // The same, then saved.
    void markAllAndSave(bool exported);

    // Applies the pending changes in one transaction: committed when no row
    // was refused (and "Informações Salvas Com Sucesso!" shown), otherwise
    // rolled back with the changes kept pending and nothing shown. True when
    // committed.
    bool save();
    // "&Voltar": rolls back an open transaction of the connection.
    void rollBack();

    CourtCodeState courtCodeState(int row) const;
    // The header panel's text for a row: 17 blanks, the reference row's code,
    // two blanks and its description; empty when the code is not in the
    // table or there is no table.
    QString courtCodeHeader(int row) const;

    // What the code picker is opened with for a row (F2).
    struct PickerRequest {
        QString kind;
        QString title;
        QString status; // account code and name joined by " - "
        QString code;   // pre-filled code search: the revenue code's first 4 characters
    };
    PickerRequest pickerRequest(int row) const;
    // Puts the picked court code in a row (the database is written on save).
    void relate(int row, const QString& code);

private:
    void load(const QString& statement);
    void reload() { load(statement_); }
    qint64 count(const QString& statement);
    QString text(int row, const QString& field) const;
    void setText(int row, const QString& field, const QString& value);
    // The extra-budget modes: when some account has no court code, the list
    // is opened again and saved.
    void saveWhenCodesMissing(const QString& exclusion);

    Tdm& dm_;
    RelationshipMode mode_;
    const RelationshipModeInfo& info_;
    RelationshipSaveMemory& memory_;
    ClientDataset dataset_;
    SavePattern save_;
    std::optional<CodeTable> reference_;
    QString statement_;
};

} // namespace kvbzu
