#pragma once

#include "export/RecordDifference.h"
#include "export/RunRecord.h"

#include <QList>
#include <QString>

namespace kvbzu {

class RunHistory;

// One file of two runs of a month: whether it changed and, from the
// copies the history keeps, which records were added, removed or changed.
struct FileComparison {
    enum class State { Same, Changed, OnlyOlder, OnlyNewer };
    int number = 0;
    QString name;
    State state = State::Same;
    bool recordsCompared = false;
    QString problem; // why the records could not be compared
    int added = 0;
    int removed = 0;
    int changed = 0;
    QList<RecordChange> records;
};

struct RunComparison {
    RunRecord older;
    RunRecord newer;
    QList<FileComparison> files; // every file of either run, by number

    bool differs() const;
};

// Compares two runs of the same month and year, the older one first
// whatever the order given. Raises kvbzu::Error when they are of different
// months.
RunComparison compareRuns(const RunHistory& history, const RunRecord& first, const RunRecord& second);

// "alterado", "igual", "só na geração N"...: the state as the user reads it.
QString stateText(const FileComparison& file, const RunComparison& comparison);

} // namespace kvbzu
