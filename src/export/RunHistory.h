#pragma once

#include "export/RunRecord.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kvbzu {

class Installation;
class RunHistoryCopy;

// The history of export runs, kept in the fiscal year's data folder so that
// every workstation of the year sees the same: the folder "HISTORICO_KVBZU"
// with "HISTORICO.JSONL" (one JSON object per line, each appended with a
// single write, so workstations appending at once never mix their lines;
// a line torn by a failed write is skipped by the reader and never hides
// the lines after it) and, per run, a zip copy of its files named by the
// run's id, from which two runs are compared record by record.
class RunHistory {
public:
    static inline const QString kFolderName = QStringLiteral("HISTORICO_KVBZU");
    static inline const QString kFileName = QStringLiteral("HISTORICO.JSONL");

    // `folder` ends with the separator.
    explicit RunHistory(QString folder);
    // The history of the installation's fiscal year; raises kvbzu::Error when
    // the data folder cannot be resolved.
    static RunHistory of(const Installation& installation);

    const QString& folder() const { return folder_; }
    QString filePath() const { return folder_ + kFileName; }

    // Keeps a copy of the run's files (`paths`, in the order of
    // record.files, which describe them as the run wrote them), sets
    // record.filesCopy and appends the record. A copy that cannot be written
    // whole (a file since replaced by another workstation's run, a full disk)
    // leaves filesCopy empty and its reason in `copyProblem`; raises
    // kvbzu::Error when the line cannot be appended.
    void append(RunRecord& record, const QStringList& paths, QString* copyProblem = nullptr) const;
    // The same with the copy gathered while the run went on (`copy` was
    // handed the files of record.files, in that order).
    void append(RunRecord& record, const RunHistoryCopy& copy, QString* copyProblem = nullptr) const;
    // Notes the month's package made from a run.
    void appendPackage(const RunRecord& run, const QString& packageName, const QDateTime& when,
                       const QString& user) const;

    struct Contents {
        QList<RunRecord> runs;      // oldest first, numbered from 1, each with its package
        int unreadableLines = 0;    // lines that are not a history entry (a torn write)
    };
    // A history not yet written reads empty; raises kvbzu::Error when it
    // cannot be read.
    Contents read() const;

    // A run by its number or id; null when there is none.
    static const RunRecord* find(const QList<RunRecord>& runs, const QString& numberOrId);

    // A run's file as it was written, from the run's copy; raises
    // kvbzu::Error when the history has no copy of it.
    QByteArray fileContent(const RunRecord& run, const RunFile& file) const;

private:
    // Appends the line with one write; raises kvbzu::Error when it fails.
    void appendLine(const QByteArray& line) const;

    QString folder_;
};

} // namespace kvbzu
