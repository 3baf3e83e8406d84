#pragma once

#include "export/RunFile.h"
#include "util/ZipArchive.h"

#include <QString>

#include <optional>
#include <vector>

namespace kvbzu {

// The run history's copy of a run's files, gathered as the run places them:
// each file's bytes deflated as the run wrote them, so that the history's
// archive at the end of the run only stores what is ready.
class RunHistoryCopy {
public:
    // A file deflated while it was written (ExportFileWriter); nothing when
    // its copy could not be made.
    void add(const QString& name, std::optional<DeflatedContent> content);
    // The file at `path`, read back and deflated when it still holds what
    // `file` describes; otherwise the copy notes why not.
    void add(const RunFile& file, const QString& path);

    struct Entry {
        QString name;
        DeflatedContent content;
    };
    // The entries in the order the files came; raises kvbzu::Error, saying
    // why, for the first file that was not copied as the run wrote it
    // (replaced by another workstation's run, unreadable).
    std::vector<Entry> entries() const;

    void clear() { files_.clear(); }

private:
    struct File {
        Entry entry;
        QString problem; // why the file could not be copied; empty when it was
    };
    std::vector<File> files_;
};

} // namespace kvbzu
