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

RunHistoryCopy::RunHistoryCopy()
{
    // One file at a time, in the background: the run itself keeps the other
    // processor.
    worker_.setMaxThreadCount(1);
}

RunHistoryCopy::~RunHistoryCopy()
{
    worker_.waitForDone();
}

void RunHistoryCopy::add(const RunFile& file, const QString& path)
{
    auto slot = std::make_shared<Slot>();
    slot->entry.name = file.name;
    slots_.push_back(slot);
    worker_.start([slot, file, path] {
        try {
            slot->entry.content = deflatedAsWritten(file, path);
        } catch (const Error& e) {
            slot->problem = e.message();
        } catch (const std::exception& e) {
            slot->problem = QString::fromLocal8Bit(e.what());
        }
    });
}

std::vector<RunHistoryCopy::Entry> RunHistoryCopy::entries()
{
    worker_.waitForDone();
    std::vector<Entry> entries;
    entries.reserve(slots_.size());
    for (const std::shared_ptr<Slot>& slot : slots_) {
        if (!slot->problem.isEmpty())
            throw Error(slot->problem);
        entries.push_back(slot->entry);
    }
    return entries;
}

void RunHistoryCopy::clear()
{
    worker_.waitForDone();
    slots_.clear();
}

} // namespace kvbzu
