#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

namespace kvbzu {

// What a demo installation is made of.
struct DemoOptions {
    QString folder;       // the installation folder, where Vora.ini goes
    int year = 2012;
    int scale = 1;        // multiplies the year's movements, not the structure
    bool replace = false; // an installation already in the folder is removed first
};

// What was installed.
struct DemoSummary {
    QString databasePath;
    QList<QPair<QString, qint64>> rowCounts;
};

// A complete installation the program can work on, built in a folder:
// Vora.ini (local mode) next to where the program would be, the year's
// database under VORA_8 with the whole structure and the demo municipality's
// year, the program's parameter file in the year's data folder with an
// export folder, and the court's four reference tables in TABDEF.
class DemoInstallation {
public:
    explicit DemoInstallation(DemoOptions options);

    const DemoOptions& options() const { return options_; }
    // True when the folder already holds an installation (or part of one).
    bool exists() const;

    // Builds the installation; `progress` hears of each step. Raises
    // kvbzu::Error when the folder holds an installation and replacing was
    // not asked for, or when a step fails.
    DemoSummary install(const std::function<void(const QString&)>& progress = {});

private:
    QString path(const QString& relative) const;
    void removeExisting() const;

    DemoOptions options_;
};

} // namespace kvbzu
