/*
 * Reads and writes keys of section PCEZU in KVBZUPARAM.ini. The file's folder is resolved from key
 * "D" when the object is built, and each read or write goes straight to the file.
 */
#include "config/ProgramParameters.h"

#include "config/Installation.h"

namespace kvbzu {

namespace {
const QString kSection = QStringLiteral("PCEZU");
} // namespace

ProgramParameters::ProgramParameters(QString filePath) : ini_(std::move(filePath)) {}

ProgramParameters ProgramParameters::of(const Installation& installation)
{
    return ProgramParameters(installation.RetornaCaminho(QStringLiteral("D")) + QStringLiteral("KVBZUPARAM.ini"));
}

QString ProgramParameters::read(const QString& key) const
{
    return ini_.readString(kSection, key);
}

void ProgramParameters::write(const QString& key, const QString& value)
{
    ini_.writeString(kSection, key, value);
}

} // namespace kvbzu
