#include "export/RunHistoryCopy.h"

#include "util/Error.h"

#include <QCryptographicHash>
#include <QFile>

namespace kvbzu {

namespace {

// The file at `path`, deflated, when it still holds what the run wrote;
// raises kvbzu::Error saying why not. The file is read in pieces, so that
// only its compressed form is held whole.
DeflatedContent deflatedAsWritten(const RunFile& file, const QString& path)
{
    // Another workstation exporting the same month into the same folder may
    // have replaced the file since this run wrote it: the copy keeps only
    // what this run wrote.
    QFile opened(path);
    if (!opened.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("o arquivo %1 foi removido ou substituído por outra geração antes da cópia (%2)")
                        .arg(path, opened.errorString()));
    Deflater deflater;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QByteArray piece(256 * 1024, Qt::Uninitialized);
    qint64 read = 0;
    while ((read = opened.read(piece.data(), piece.size())) > 0) {
        const QByteArrayView bytes(piece.constData(), read);
        hash.addData(bytes);
        deflater.add(bytes);
    }
    if (read < 0 || opened.error() != QFileDevice::NoError)
        throw Error(QStringLiteral("o arquivo %1 não pôde ser lido: %2").arg(path, opened.errorString()));
    DeflatedContent content = deflater.finish();
    const RunFile copied{file.number, file.name, 0, content.size,
                         QString::fromLatin1(hash.resultView().toByteArray().toHex())};
    if (!copied.sameContent(file))
        throw Error(QStringLiteral("o arquivo %1 foi substituído por outra geração antes da cópia").arg(path));
    return content;
}

} // namespace

void RunHistoryCopy::add(const QString& name, std::optional<DeflatedContent> content)
{
    if (content)
        files_.push_back({{name, std::move(*content)}, QString()});
    else
        files_.push_back({{name, {}}, QStringLiteral("o arquivo %1 não pôde ser compactado").arg(name)});
}

void RunHistoryCopy::add(const RunFile& file, const QString& path)
{
    try {
        files_.push_back({{file.name, deflatedAsWritten(file, path)}, QString()});
    } catch (const Error& e) {
        files_.push_back({{file.name, {}}, e.message()});
    }
}

std::vector<RunHistoryCopy::Entry> RunHistoryCopy::entries() const
{
    std::vector<Entry> entries;
    entries.reserve(files_.size());
    for (const File& file : files_) {
        if (!file.problem.isEmpty())
            throw Error(file.problem);
        entries.push_back(file.entry);
    }
    return entries;
}

} // namespace kvbzu
