#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace kvbzu {

// Status codes of an export file, as shown by the state images of the list.
namespace FileStatus {
inline const QString kIncorrect = QStringLiteral("0"); // written, with findings
inline const QString kWritten = QStringLiteral("1");   // written without findings
inline const QString kWriting = QStringLiteral("2");   // being written
inline const QString kNothing = QStringLiteral("3");   // nothing found, skipped, or no line
inline const QString kFailed = QStringLiteral("4");    // an error stopped it; not put in place

// Legend text of a code, as under the status list.
QString legend(const QString& code);
} // namespace FileStatus

// One row of the status list: one export file and its outcome.
struct StatusRow {
    QString listName; // "Arquivo Gerado": file prefix + name ending
    QString code;     // state image
    QString lines;    // "Linhas"
    QString date;     // "Data"
    QString size;     // "Tamanho": kilobytes + " Kb"
    QString fullPath; // "Arquivo Gerado em..."
};

// The status list of an export run, one row per file.
class StatusList {
public:
    // A row with code "2" at the end, which becomes the current row.
    void addWriting(const QString& listName);
    // The current row's file was stopped by an error and not put in place.
    void fail();
    // The current row reaches its final code. For "0" and "1" the written
    // file's line count, the day, its size and full path complete the row;
    // a file without lines gets code "3" instead.
    void finish(const QString& code, qint64 lineCount, qint64 byteCount, const QString& fullPath, const QDate& day,
                QChar decimalSeparator);

    const QList<StatusRow>& rows() const { return rows_; }
    bool isEmpty() const { return rows_.isEmpty(); }
    void clear() { rows_.clear(); }

    // Kilobytes rounded to two decimals, in the shortest form, plus " Kb".
    static QString sizeText(qint64 bytes, QChar decimalSeparator);

private:
    QList<StatusRow> rows_;
};

} // namespace kvbzu
