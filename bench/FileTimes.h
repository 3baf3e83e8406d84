#pragma once

#include "export/ExportObserver.h"

#include <QElapsedTimer>
#include <QList>
#include <QString>

// Times each file of an export run: from the moment the run starts a file
// to the moment it is complete, with its record count.
class FileTimes : public kvbzu::ExportObserver {
public:
    struct Entry {
        int number = 0;
        QString name;
        qint64 records = 0;
        qint64 microseconds = 0;
    };

    void fileStarted(const kvbzu::ExportFileInfo& file) override;
    void fileFinished(qint64 records) override;

    const QList<Entry>& entries() const { return entries_; }
    void clear() { entries_.clear(); }

private:
    QList<Entry> entries_;
    QElapsedTimer timer_;
};
