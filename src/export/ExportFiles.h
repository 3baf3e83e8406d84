#pragma once

#include <QString>

#include <array>

namespace kvbzu {

// One of the files of a run: its number (1 to 41), the ending of its name
// and the caption shown while it is written.
struct ExportFileInfo {
    int number;
    const char* nameEnding;
    const char* caption;

    QString name() const { return QString::fromUtf8(nameEnding); }
    QString captionText() const { return QString::fromUtf8(caption); }
};

inline constexpr int kExportFileCount = 41;

// The files of a run, in the order they are written.
extern const std::array<ExportFileInfo, kExportFileCount> kExportFiles;

const ExportFileInfo& exportFile(int number);

// The file a written file's name stands for: the file whose name ending the
// name ends with, the longest one when several do
// ("201001032011RelacionamentoReceitaExtra.txt" is file 9, not file 20).
// Letter case is not looked at. Nothing for a name of no export file.
const ExportFileInfo* exportFileOfName(const QString& fileName);

} // namespace kvbzu
