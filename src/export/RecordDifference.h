#pragma once

#include "export/RecordLayout.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace kvbzu {

// One record that differs between two versions of an export file.
struct RecordChange {
    enum class Kind { Added, Removed, Changed };
    Kind kind = Kind::Changed;
    QString key;          // the values of the layout's key fields
    int oldLine = 0;      // line in the older file, from 1; 0 when added
    int newLine = 0;      // line in the newer file, from 1; 0 when removed
    QString oldRecord;
    QString newRecord;
    QList<int> changedFields; // numbers of the fields whose values differ (changed records)
};

// The records of a written file (Windows-1252, records ended by CR LF; a
// last record without line break counts too).
QStringList fileRecords(const QByteArray& content);

// The records that differ between two versions of a file. Records are
// matched by the layout's key fields; among records of the same key the
// identical ones match first, the rest pair in the order of the files as
// changed, and what is left over was added or removed. Ordered by line of
// the newer file, removed records after the record they followed.
QList<RecordChange> compareRecords(const RecordLayout& layout, const QByteArray& older, const QByteArray& newer);

} // namespace kvbzu
