#pragma once

#include "config/VoraSettings.h"

#include <QChar>
#include <QString>

namespace kvbzu {

// Turns a folder key ("D", "B", "TD", ...) into the folder or database
// location of the installation, creating the standard sub-folders on demand.
// Keys starting with B give what the database client opens (host:path in
// server mode); keys starting with D give folders reached from this
// workstation.
//
// The separator is the workstation's own (the native one in production); the
// server-side separator follows "SO_Servidor". Raises kvbzu::Error for a
// folder that cannot be created, a malformed "DA"/"BA" key or a year that is
// not a number where a year difference is needed.
class FolderResolver {
public:
    FolderResolver(VoraSettings settings, QChar separator);

    QString resolve(const QString& key) const;

    // The text up to and including the first "VORA_8" (in upper case);
    // the whole text when it holds none.
    static QString root(const QString& path);

private:
    QString resolveLocal(const QString& key) const;
    QString resolveServer(const QString& key) const;
    QString yearMinus(int years) const;
    QString ensure(const QString& folder) const;
    QString tabdefUnder(const QString& root) const;

    VoraSettings s_;
    QChar bs_;
    QChar serverSep_;
};

} // namespace kvbzu
