#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace kvbzu {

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
    // The file at `path`, read when the archive is written.
    void addFile(const QString& name, const QString& path);
    void commit();

private:
    QString path_;
    struct Entry {
        QString name;
        QByteArray content;
        QString path; // read from this file when not empty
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
