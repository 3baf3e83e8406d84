#pragma once

#include "db/SavePattern.h"

#include <QString>

namespace kvbzu {

class ClientDataset;
class Tdm;

// How the application-link and entity windows save their one code column:
// every changed row is written on the program's connection and what was
// written is committed. A row the server refuses is explained through the
// database error translation and keeps what the user typed, pending for
// the next save; an error that stops the save rolls it back and is
// explained the same way. "Alteração Salva Com Sucesso!" is shown only when
// every change was written.
class CodeMappingSave {
public:
    CodeMappingSave(Tdm& dm, ClientDataset& dataset, UpdateTarget target);

    // True when every change was written and committed.
    bool save();
    // Drops the pending edit and every unsaved change, and rolls back an
    // open transaction.
    void cancel();

private:
    Tdm& dm_;
    ClientDataset& dataset_;
    SavePattern save_;
};

} // namespace kvbzu
