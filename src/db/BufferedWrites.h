#pragma once

#include <QSqlDatabase>

namespace kvbzu {

// While an instance lives, the database's writes are buffered instead of
// forced to disk at every page write: building a database commits often, and
// with forced writes every commit waits for the disk. The write mode the
// database had is put back when the instance ends, also when the work in
// between failed. Without the right to change the mode the work simply runs
// with the mode the database has.
class BufferedWrites {
public:
    explicit BufferedWrites(const QSqlDatabase& db);
    ~BufferedWrites();
    BufferedWrites(const BufferedWrites&) = delete;
    BufferedWrites& operator=(const BufferedWrites&) = delete;

private:
    QSqlDatabase db_;
    bool restore_ = false;
};

} // namespace kvbzu
