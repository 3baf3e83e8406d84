#pragma once

#include "export/ExportFiles.h"
#include "export/RecordLayout.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace kvbzu {

// One field of one written record: where its layout table puts it, what
// the record holds there and, when that breaks the field's format, why.
struct FieldValue {
    int number = 0;
    QString name; // as the court's layout calls the field
    QString key;  // a stable machine key: the name in lower-case ASCII words
                  // joined by "_", with "_" and the field's number after it
                  // when the layout has another field of the same name
    int first = 0;
    int last = 0;
    QString content;
    QString problem; // empty when the content fits

    int width() const { return last - first + 1; }
    bool isMarked() const { return !problem.isEmpty(); }
};

// The fields of one record (a line without its line break), split by the
// layout's positions and checked against each field's format. A record
// shorter than the layout leaves its last fields incomplete or empty, and
// they are marked so.
QList<FieldValue> splitRecord(const RecordLayout& layout, const QString& record);

// One line of a written file.
struct FileRecord {
    int line = 0;     // counted from 1
    QString text;     // the record, without its line break
    QString problem;  // what is wrong with the record as a whole (its width, its line break)
    int markedFields = 0;

    bool isMarked() const { return !problem.isEmpty() || markedFields > 0; }
};

// Where a search or a position lands: a record and, inside it, a field
// (-1 when the position lies past the last field).
struct FieldPlace {
    int record = 0;
    int field = -1;
    friend bool operator==(const FieldPlace&, const FieldPlace&) = default;
};

// A written export file read back record by record with its layout table.
// Records are checked when the file is read; their fields are split again
// when asked for, so a large file costs its text only.
class FileFields {
public:
    // The file's bytes (Windows-1252, records ended by CR LF; file 1 holds
    // one record without line break).
    FileFields(const ExportFileInfo& file, const QByteArray& bytes);

    // Reads the file at `path`; its name tells which export file it is.
    // Raises kvbzu::Error when the name is of no export file or the file
    // cannot be read.
    static FileFields read(const QString& path);

    const ExportFileInfo& file() const { return *file_; }
    const RecordLayout& layout() const { return *layout_; }
    const QList<FileRecord>& records() const { return records_; }
    QList<FieldValue> fields(int record) const;
    // Records with a mark of their own or on a field.
    int markedRecords() const;

    // Every field whose content holds `text` (letter case not looked at),
    // record by record.
    QList<FieldPlace> find(const QString& text) const;
    // The field at position `position` (from 1) of line `line` (from 1);
    // nothing when the file has no such line.
    std::optional<FieldPlace> at(int line, int position) const;

private:
    const ExportFileInfo* file_;
    const RecordLayout* layout_;
    QStringList keys_; // the machine key of each field
    QList<FileRecord> records_;
};

} // namespace kvbzu
