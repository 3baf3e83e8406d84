#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace kvbzu {

// A file's bytes deflated (at the fastest level) ahead of the archive that
// will hold them, so that the compressing can be done elsewhere, on another
// thread, than the writing of the archive.
struct DeflatedContent {
    QByteArray deflated; // raw deflate data, as a zip entry stores it
    qint64 size = 0;     // bytes before compressing
    quint32 crc = 0;     // CRC-32 of those bytes

    static DeflatedContent of(QByteArrayView content);
};

// Deflates a content handed over piece by piece, so that only its
// compressed form is ever held whole. Raises kvbzu::Error when zlib fails.
class Deflater {
public:
    Deflater();
    ~Deflater();
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    void add(QByteArrayView piece);
    DeflatedContent finish();

private:
    void deflateInput(int flush);

    struct Stream;
    std::unique_ptr<Stream> stream_;
    DeflatedContent content_;
};

// A zip file written in one go: entries are collected, then commit() builds
// the archive and writes it as a side file (SideFile): beside its final name
// and put in place complete, so a half-written archive never stands under the
// name and a temporary left by a killed process goes with the next one.
// Raises kvbzu::Error, naming the file, when it cannot be written.
class ZipWriter {
public:
    explicit ZipWriter(QString path);
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    void add(const QString& name, const QByteArray& content);
    // An entry compressed beforehand: stored as it is, never compressed again.
    void addDeflated(const QString& name, const DeflatedContent& content);
    // The file at `path`, read when the archive is written.
    void addFile(const QString& name, const QString& path);
    void commit();

private:
    QString path_;
    struct Entry {
        QString name;
        QByteArray content;
        QString path; // read from this file when not empty
        std::optional<DeflatedContent> deflated; // stored as it is when given
    };
    QList<Entry> entries_;
};

// The entries of a zip file, read whole. Raises kvbzu::Error, naming the
// file, when it is missing, not a zip file or damaged.
class ZipReader {
public:
    explicit ZipReader(const QString& path);
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    QStringList names() const;
    bool contains(const QString& name) const { return names().contains(name); }
    // Raises kvbzu::Error when the entry is missing or cannot be read.
    QByteArray read(const QString& name) const;

private:
    struct Archive;
    QString path_;
    std::unique_ptr<Archive> archive_;
};

} // namespace kvbzu
