#pragma once

#include "export/RunFile.h"
#include "util/ZipArchive.h"

#include <QString>
#include <QThreadPool>

#include <memory>
#include <vector>

namespace kvbzu {

// The run history's copy of a run's files, made while the run goes on: each
// file is handed over as soon as it is in place, then read back, checked
// against what the run wrote and deflated on a worker thread of its own, so
// that the next files are written meanwhile and the history's archive at the
// end of the run only gathers what is ready.
class RunHistoryCopy {
public:
    RunHistoryCopy();
    // Waits for the files still being copied.
    ~RunHistoryCopy();
    RunHistoryCopy(const RunHistoryCopy&) = delete;
    RunHistoryCopy& operator=(const RunHistoryCopy&) = delete;

    // Starts copying the file at `path`, which `file` describes as the run
    // wrote it.
    void add(const RunFile& file, const QString& path);

    struct Entry {
        QString name;
        DeflatedContent content;
    };
    // Waits for every file handed over and gives their entries in the order
    // they came; raises kvbzu::Error, saying why, for the first file that was
    // not copied as the run wrote it (replaced by another workstation's run,
    // unreadable).
    std::vector<Entry> entries();

    // Forgets every file handed over (waiting for those still being copied).
    void clear();

private:
    struct Slot {
        Entry entry;
        QString problem; // why the file could not be copied; empty when it was
    };
    QThreadPool worker_;
    std::vector<std::shared_ptr<Slot>> slots_;
};

} // namespace kvbzu
