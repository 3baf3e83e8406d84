#pragma once

#include "config/Installation.h"
#include "mappings/CodeTable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace kvbzu::test {

// An installation without database: Vora.ini naming the fiscal year and the
// base folder, so that the TABDEF folder ("TD") and the year's data folder
// ("D") resolve inside a temporary folder.
class TabdefInstallation {
public:
    TabdefInstallation()
    {
        QDir(dir_.path()).mkpath(QStringLiteral("VORA_8/ARQ2010"));
        IniFile ini = installation_.voraIni();
        ini.writeString(QStringLiteral("VORA"), QStringLiteral("Ano"), QStringLiteral("2010"));
        ini.writeString(QStringLiteral("VORA"), QStringLiteral("Caminho_Base_Dados"), dir_.path() + QStringLiteral("/VORA_8/"));
    }

    const Installation& installation() const { return installation_; }
    QString tabdef() const { return installation_.RetornaCaminho(QStringLiteral("TD")); }
    QString yearFolder() const { return installation_.RetornaCaminho(QStringLiteral("D")); }

private:
    QTemporaryDir dir_;
    Installation installation_{dir_.path()};
};

// Puts a reference table of a kind into an installation's TABDEF folder.
inline void putInTabdef(const Installation& installation, const QString& kind, const QList<CodeTable::Row>& rows)
{
    const QString tabdef = installation.RetornaCaminho(QStringLiteral("TD"));
    QDir().mkpath(tabdef);
    CodeTable(rows).save(tabdef + CodeTable::fileName(kind));
}

} // namespace kvbzu::test
