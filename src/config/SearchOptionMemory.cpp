/*
 * Stores the destination search option index in Duzevoz.ini in the installation folder, reading it
 * with a range check and a fallback to option 1.
 */
#include "config/SearchOptionMemory.h"

#include "config/Installation.h"

namespace kvbzu {

namespace {
const QString kSection = QStringLiteral("FrmPesqDestino");
const QString kKey = QStringLiteral("OPC");
} // namespace

SearchOptionMemory::SearchOptionMemory(const Installation& installation)
    : ini_(installation.fileInFolder(QStringLiteral("Duzevoz.ini")))
{
}

int SearchOptionMemory::destinationOption() const
{
    bool ok = false;
    const int option = ini_.readString(kSection, kKey).trimmed().toInt(&ok);
    // Examples: "2" gives 2; "3" or "-1" gives 1 (out of range); "" or "x" gives 1 because toInt
    // fails.
    return ok && option >= 0 && option <= 2 ? option : 1;
}

void SearchOptionMemory::setDestinationOption(int option)
{
    // No range check on writing; a value outside 0..2 reads back as 1.
    ini_.writeString(kSection, kKey, QString::number(option));
}

} // namespace kvbzu
