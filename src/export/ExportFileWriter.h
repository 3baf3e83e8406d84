#pragma once

#include "util/ZipArchive.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QSaveFile>
#include <QString>
#include <QThreadPool>

#include <memory>
#include <optional>
#include <utility>

namespace kvbzu {

// Writes one reporting file: Windows-1252 bytes, each record ended by
// carriage return and line feed unless asked otherwise. Records go to a
// temporary file beside the final one; commit() puts the complete file in
// place of any earlier one in one step. A writer destroyed without commit
// leaves the final name as it was, so no half-written file ever stands under
// it. Characters outside the code page are written as '?', control
// characters inside a record as spaces: each record is one line.
class ExportFileWriter {
public:
    // Raises kvbzu::Error when the temporary file cannot be created. With
    // `deflatedCopy`, the writer also deflates the file's bytes as it writes
    // them, for the run history's copy (takeDeflatedCopy).
    explicit ExportFileWriter(const QString& finalPath, bool deflatedCopy = false);

    void writeRecord(const QString& record, bool lineBreak = true);

    // Raises kvbzu::Error (naming the file) when the file cannot be put in place.
    void commit();

    qint64 recordCount() const { return records_; }
    qint64 byteCount() const { return bytes_; }
    // Lines of the file as a text reader counts them: one per line feed, and
    // one more for text after the last line feed.
    qint64 lineCount() const { return lineFeeds_ + (endsInsideLine_ ? 1 : 0); }
    // SHA-256 of the bytes written, lower-case hex, once committed: what the
    // run wrote, whatever happens to the file afterwards.
    QString sha256() const { return QString::fromLatin1(hash_.resultView().toByteArray().toHex()); }
    // The file's bytes deflated, once committed; nothing when no copy was
    // asked for or it could not be made.
    std::optional<DeflatedContent> takeDeflatedCopy() { return std::exchange(deflatedCopy_, std::nullopt); }

private:
    // Hands the gathered records to the file and the hash.
    void flush();

    QString finalPath_;
    QByteArray buffer_;
    QSaveFile file_;
    qint64 records_ = 0;
    qint64 bytes_ = 0;
    qint64 lineFeeds_ = 0;
    bool endsInsideLine_ = false;
    QCryptographicHash hash_{QCryptographicHash::Sha256};
    std::unique_ptr<Deflater> deflater_; // while a copy is being deflated
    std::optional<DeflatedContent> deflatedCopy_;
    // Hashes (and deflates) the written blocks in order on a thread of its
    // own, while the next records are made (declared last: finishes before
    // what it works on goes).
    QThreadPool hashing_;
};

} // namespace kvbzu
