#pragma once

#include "db/Rows.h"
#include "export/ExportFileWriter.h"
#include "export/ExportFiles.h"
#include "export/ExportSettings.h"
#include "export/ReferencePeriod.h"
#include "util/funcoes_kvb.h"

#include <QString>
#include <QVariantList>

namespace kvbzu {

class Tdm;
class ValidationLog;
class ExportObserver;

// Raised by a file builder when the data make the whole run stop (a missing
// code relationship): the run shows the message and ends at once.
struct ExportRunStopped {
    QString caption;
    QString message;
};

// Everything a file builder works with while its file is written: the run's
// settings and period, the database, the file's writer, and the log.
class ExportFileContext {
public:
    ExportFileContext(const ExportFileInfo& file, const ExportSettings& settings, const ReferencePeriod& period,
                      Tdm& dm, ExportFileWriter& writer, ValidationLog& log, ExportObserver& observer);

    const ExportFileInfo& file() const { return file_; }
    const ExportSettings& settings() const { return settings_; }
    const ReferencePeriod& period() const { return period_; }
    // The reference month's first and last days, in that order, once for
    // each period condition "COLUMN >= ? AND COLUMN <= ?" of a statement:
    // the values bound to those conditions.
    QVariantList periodDays(int conditions = 1) const;
    // The fiscal year (four characters).
    const QString& year() const { return period_.fiscalYear(); }
    // The decimal separator of the file's amounts: always the comma, never
    // the workstation's own (see kExportDecimalSeparator).
    QChar decimalSeparator() const { return QChar(kExportDecimalSeparator); }
    Tdm& dm() { return dm_; }

    // " AND " + column + " = " + entity; empty for a consolidated run.
    QString entityFilter(const QString& column) const;

    // Runs a statement with `values` bound to its "?" marks in order and
    // gives its rows before the first (db/Rows.h). Raises DatabaseError when
    // the statement, or later a read, fails: the file is then not put in
    // place.
    Rows select(const QString& sql, const QVariantList& values = {});
    // A look-up prepared once per file and run once per row with the row's
    // values (Rows::run, Rows::firstValue).
    Rows prepare(const QString& sql);
    // Moves the file's main rows to the next row; false after the last one.
    // A file whose main statement returned a row counts as exported even
    // when every row was skipped.
    bool nextRow(Rows& mainRows);
    bool rowFound() const { return rowFound_; }

    void writeRecord(const QString& record) { write(record, true); }
    void writeRecordWithoutLineBreak(const QString& record) { write(record, false); }
    qint64 recordCount() const { return writer_.recordCount(); }

    // A finding that means incorrect data: logged, and the file's status
    // becomes "0".
    void finding(const QString& tipo, const QString& id, const QString& erro, const QString& solucao);
    // A finding logged without touching the file's status.
    void note(const QString& tipo, const QString& id, const QString& erro, const QString& solucao);

    bool incorrect() const { return incorrect_; }

private:
    void write(const QString& record, bool lineBreak);

    const ExportFileInfo& file_;
    const ExportSettings& settings_;
    const ReferencePeriod& period_;
    Tdm& dm_;
    ExportFileWriter& writer_;
    ValidationLog& log_;
    ExportObserver& observer_;
    bool incorrect_ = false;
    bool rowFound_ = false;
};

} // namespace kvbzu
