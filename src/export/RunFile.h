#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace kvbzu {

// One written export file as a run and a package describe it: its number
// (1 to 41), name, lines, bytes and SHA-256.
struct RunFile {
    int number = 0;
    QString name;
    qint64 lines = 0;
    qint64 bytes = 0;
    QString sha256; // lower-case hex

    static RunFile of(int number, const QString& name, const QByteArray& content);
    // The file at `path`, read in pieces; raises kvbzu::Error when it cannot be read.
    static RunFile ofFile(int number, const QString& path);

    QJsonObject toJson() const;
    static RunFile fromJson(const QJsonObject& object);

    bool sameContent(const RunFile& other) const { return bytes == other.bytes && sha256 == other.sha256; }
};

// Lines as a text reader counts them: one per line feed, and one more for
// text after the last line feed.
qint64 textLineCount(const QByteArray& content);

QString sha256Hex(const QByteArray& content);

} // namespace kvbzu
