/*
 * Holds the installation folder with native separators and a trailing separator, so fileInFolder
 * can append a bare name; the folder resolver and the editor setting both read Vora.ini anew on
 * every call.
 */
#include "config/Installation.h"

#include <QDir>

namespace kvbzu {

namespace {
const QString kKvbzuSection = QStringLiteral("KVBZU");
const QString kEditorKey = QStringLiteral("BLOCO_NOTAS");
} // namespace

Installation::Installation(QString folder) : folder_(QDir::toNativeSeparators(std::move(folder)))
{
    if (!folder_.endsWith(QDir::separator()))
        folder_ += QDir::separator();
}

QString Installation::RetornaCaminho(const QString& key) const
{
    // The resolver gets the native separator as the workstation separator.
    return FolderResolver(voraSettings(), QDir::separator()).resolve(key);
}

QString Installation::textEditorPath() const
{
    return voraIni().readString(kKvbzuSection, kEditorKey);
}

void Installation::setTextEditorPath(const QString& path)
{
    voraIni().writeString(kKvbzuSection, kEditorKey, path);
}

} // namespace kvbzu
