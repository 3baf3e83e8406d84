#pragma once

#include "export/ExportSettings.h"
#include "export/RunFile.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace kvbzu {

// One export run as the history keeps it: when, who, the month, entity,
// unit and options, what each file held, how many findings, how it ended,
// and the month's package made from it.
struct RunRecord {
    QString id;          // unique across workstations; names the copy of the files
    int number = 0;      // position of the run in the history, from 1 (set when read)
    QDateTime when;
    QString user;
    QString fiscalYear;
    ExportSettings settings;
    QList<RunFile> files;
    int findings = 0;
    QString outcome;     // outcome code (see ExportRun::outcomeCode)
    int exitStatus = 0;  // as the command line ends: 0, 1 or 2
    QString package;     // file name of the month's package made from the run
    QString filesCopy;   // file name of the copy of the files kept with the history; empty when none

    // A new record with a fresh id.
    static RunRecord started(const QDateTime& when, const QString& user);

    // The start of every file name of the run: unit + month and year.
    QString filePrefix() const;
    // Two-digit month.
    QString monthText() const;
    const RunFile* file(int number) const;

    // The options as the history and the package's manifest write them.
    QJsonObject optionsJson() const;
    QJsonObject toJson() const;
    static RunRecord fromJson(const QJsonObject& object);
};

// An outcome code as the user reads it ("gerado com ocorrências", ...).
QString outcomeText(const QString& code);

// The options of a run in short: consolidated, initial files, chart of
// accounts, each "S" or "N".
QString optionsText(const ExportSettings& settings);

// The login name of whoever runs the program on this workstation.
QString workstationUser();

} // namespace kvbzu
