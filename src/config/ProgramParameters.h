#pragma once

#include "config/IniFile.h"

#include <QString>

namespace kvbzu {

class Installation;

// The program's own parameters: "KVBZUPARAM.ini" in the fiscal year's data
// folder, section "PCEZU". The file is created by the first write; until then
// every key reads empty.
class ProgramParameters {
public:
    explicit ProgramParameters(QString filePath);
    static ProgramParameters of(const Installation& installation);

    const QString& filePath() const { return ini_.path(); }

    QString outputFolder() const { return read(QStringLiteral("CAMINHO")); }
    void setOutputFolder(const QString& folder) { write(QStringLiteral("CAMINHO"), folder); }

    QString unitCode() const { return read(QStringLiteral("UNIDADE")); }
    void setUnitCode(const QString& code) { write(QStringLiteral("UNIDADE"), code); }

    // Split position, in percent, of the export window's status/log splitter.
    QString errorPanelSplit() const { return read(QStringLiteral("PNLERRO")); }
    void setErrorPanelSplit(const QString& percent) { write(QStringLiteral("PNLERRO"), percent); }

    // Account prefixes of the transfers to the chamber, left out of the
    // extra-budget relationship lists.
    QString chamberRevenueAccount() const { return read(QStringLiteral("CAM_REC_EXTRA")); }
    void setChamberRevenueAccount(const QString& prefix) { write(QStringLiteral("CAM_REC_EXTRA"), prefix); }
    QString chamberExpenseAccount() const { return read(QStringLiteral("CAM_DEP_EXTRA")); }
    void setChamberExpenseAccount(const QString& prefix) { write(QStringLiteral("CAM_DEP_EXTRA"), prefix); }

private:
    QString read(const QString& key) const;
    void write(const QString& key, const QString& value);

    IniFile ini_;
};

} // namespace kvbzu
