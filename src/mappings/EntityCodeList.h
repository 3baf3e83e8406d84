#pragma once

#include "db/ClientDataset.h"
#include "mappings/CodeMappingSave.h"

namespace kvbzu {

class Tdm;

// The accounting entities with the court's code of each (CODAUDESP), the
// managing unit code that the export puts before every file name. Only
// CODAUDESP is written back, each row located by EMPRESA; rows are never
// inserted or deleted.
class EntityCodeList {
public:
    explicit EntityCodeList(Tdm& dm);

    ClientDataset& dataset() { return dataset_; }

    // Reads every entity, at the first row. Raises kvbzu::Error with the
    // server's text when the statement fails.
    void open();

    // See CodeMappingSave.
    bool save() { return save_.save(); }
    void cancel() { save_.cancel(); }

private:
    Tdm& dm_;
    ClientDataset dataset_;
    CodeMappingSave save_;
};

} // namespace kvbzu
