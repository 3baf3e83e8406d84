#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace kvbzu {

class RegisterDataset;
class SavePattern;
class Tdm;

// How a register window saves its record: the data module's save pattern,
// with every failure explained by TrataErro and nothing left half-saved. A
// refused delete is cancelled and comes back silently (the agent is still
// assigned somewhere); an error, or an insert or change the server refused
// (a key that already exists, a row changed or removed by another
// workstation), is explained and the record's pending changes are dropped.
// Every Ok, Delete and Cancel ends in the window's read-only look.
class RegisterSave {
public:
    RegisterSave(Tdm& dm, RegisterDataset& record, std::function<void()> readOnlyLook);
    ~RegisterSave();

    // Ok of the save pattern; true when the record was written.
    bool ok();
    // Delete of the save pattern; true when the delete was saved or came
    // back refused (the list is to be reopened either way).
    bool deleteRecord();
    void cancel();

private:
    // Explains a refused change and drops what is pending unless the save went through.
    bool settle(bool committed);

    Tdm& dm_;
    std::unique_ptr<SavePattern> pattern_;
    QString refusal_;
};

} // namespace kvbzu
