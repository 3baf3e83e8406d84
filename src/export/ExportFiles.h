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

} // namespace kvbzu
