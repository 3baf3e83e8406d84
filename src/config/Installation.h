#pragma once

#include "config/FolderResolver.h"
#include "config/IniFile.h"

#include <QString>

namespace kvbzu {

// The program's folder, where Vora.ini, Duzevoz.ini, the help file and the
// validation log sit next to the program. The folder of the running
// executable, or for an installed program the folder its configuration
// names (InstallationLookup); the command line may name another one.
class Installation {
public:
    explicit Installation(QString folder);

    // Folder path ending with the native separator.
    const QString& folder() const { return folder_; }
    QString fileInFolder(const QString& name) const { return folder_ + name; }

    IniFile voraIni() const { return IniFile(fileInFolder(QStringLiteral("Vora.ini"))); }
    VoraSettings voraSettings() const { return VoraSettings::read(voraIni()); }

    // The folder resolver over the current contents of Vora.ini (read anew on
    // every call, so a changed file takes effect at once).
    QString RetornaCaminho(const QString& key) const;

    // Section "KVBZU", key "BLOCO_NOTAS": the text editor that opens generated files.
    QString textEditorPath() const;
    void setTextEditorPath(const QString& path);

private:
    QString folder_;
};

} // namespace kvbzu
