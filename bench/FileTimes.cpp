/*
 * fileStarted appends an entry and restarts the one shared timer, and fileFinished fills in the
 * last entry, so files are timed correctly only when they do not overlap.
 */
#include "FileTimes.h"

void FileTimes::fileStarted(const kvbzu::ExportFileInfo& file)
{
    entries_.append(Entry{file.number, file.name(), 0, 0});
    timer_.start();
}

void FileTimes::fileFinished(qint64 records)
{
    if (entries_.isEmpty())
        return;
    entries_.last().records = records;
    entries_.last().microseconds = timer_.nsecsElapsed() / 1000;
}
