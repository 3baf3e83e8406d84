/*
 * Describes a written export file by its line count, byte size and SHA-256 hex digest, either from
 * content held in memory or by streaming the file from disk. The JSON form is what the run history
 * stores for each file and reads back.
 */
#include "export/RunFile.h"

#include "util/Error.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace kvbzu {

qint64 textLineCount(const QByteArray& content)
{
    const qint64 feeds = content.count('\n');
    // "a\nb" has one feed plus trailing text, so it counts 2; "a\nb\n" also counts 2; empty
    // content counts 0.
    return feeds + (!content.isEmpty() && !content.endsWith('\n') ? 1 : 0);
}

QString sha256Hex(const QByteArray& content)
{
    return QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex());
}

RunFile RunFile::of(int number, const QString& name, const QByteArray& content)
{
    return {number, name, textLineCount(content), content.size(), sha256Hex(content)};
}

RunFile RunFile::ofFile(int number, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(path, file.errorString()));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    RunFile described{number, QFileInfo(path).fileName(), 0, 0, QString()};
    // Only the last piece decides this, so it ends up reflecting whether the whole file ends with
    // a line feed.
    bool endsInsideLine = false;
    while (!file.atEnd()) {
        const QByteArray piece = file.read(1 << 20);
        // An empty read ends the loop even before atEnd turns true, and the error check below then
        // tells a failure apart from the end of the file.
        if (piece.isEmpty())
            break;
        hash.addData(piece);
        described.bytes += piece.size();
        described.lines += piece.count('\n');
        endsInsideLine = !piece.endsWith('\n');
    }
    if (file.error() != QFileDevice::NoError)
        throw Error(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(path, file.errorString()));
    // This matches textLineCount, which adds one line for text after the last feed.
    if (endsInsideLine)
        ++described.lines;
    described.sha256 = QString::fromLatin1(hash.result().toHex());
    return described;
}

QJsonObject RunFile::toJson() const
{
    return {{QStringLiteral("number"), number},
            {QStringLiteral("name"), name},
            {QStringLiteral("lines"), lines},
            {QStringLiteral("bytes"), bytes},
            {QStringLiteral("sha256"), sha256}};
}

RunFile RunFile::fromJson(const QJsonObject& object)
{
    // Missing keys read as 0 or as an empty text, so an incomplete entry never compares as the
    // same content as a real file.
    return {object.value(QStringLiteral("number")).toInt(), object.value(QStringLiteral("name")).toString(),
            object.value(QStringLiteral("lines")).toInteger(), object.value(QStringLiteral("bytes")).toInteger(),
            object.value(QStringLiteral("sha256")).toString()};
}

} // namespace kvbzu
