#pragma once

#include "export/RunRecord.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace kvbzu {

// The month's package: one zip beside the files, named like them by unit,
// month and year ("<unit><MMYYYY>Pacote.zip"), holding the 41 files, the
// validation log and a manifest ("MANIFESTO.JSON": name, lines, bytes and
// SHA-256 of each file, the program's version, the options of the run, the
// date and the user). The files themselves are only read.
class MonthPackage {
public:
    static inline const QString kManifestName = QStringLiteral("MANIFESTO.JSON");

    static QString fileName(const QString& filePrefix) { return filePrefix + QStringLiteral("Pacote.zip"); }

    // What goes into a package.
    struct Contents {
        QString folder;            // where the files are, ending with the separator; the zip goes there
        QString filePrefix;        // unit + month and year
        RunRecord run;             // the run that wrote the files; id empty when unknown
        QString validationLogPath; // empty or missing: the package goes without it
        QString programVersion;
        QDateTime when;
        QString user;
    };

    // The 41 files `folder + filePrefix + name`, described. Raises
    // kvbzu::Error naming the first file missing or unreadable.
    static QList<RunFile> describeFiles(const QString& folder, const QString& filePrefix);

    // Writes the package and returns its path. Raises kvbzu::Error naming
    // the file when one of the 41 is missing, differs from what the run
    // wrote, or the zip cannot be written.
    static QString write(const Contents& contents);

    struct Check {
        QStringList problems; // one line per file that does not match the manifest
        int fileCount = 0;    // files the manifest lists
        bool ok() const { return problems.isEmpty(); }
    };
    // Checks every entry of a package against its manifest. Raises
    // kvbzu::Error when the zip cannot be read or holds no manifest.
    static Check verify(const QString& zipPath);
};

class RunHistory;

// The package of a run that wrote its files, with the validation log of
// the run, noted in the history. Returns the package's path; raises
// kvbzu::Error when it cannot be written. A history that cannot take the
// note leaves its reason in `historyProblem`.
QString packageRun(const RunRecord& run, const QString& validationLogPath, const QString& programVersion,
                   const RunHistory& history, QString* historyProblem);

} // namespace kvbzu
