#include "export/ExportFileWriter.h"

#include "util/Error.h"
#include "util/Windows1252.h"
#include "util/funcoes_kvb.h"

namespace kvbzu {

ExportFileWriter::ExportFileWriter(const QString& finalPath) : finalPath_(finalPath), file_(finalPath)
{
    if (!file_.open(QIODevice::WriteOnly))
        throw Error(QStringLiteral("Não foi possível criar o arquivo %1: %2").arg(finalPath_, file_.errorString()));
}

void ExportFileWriter::writeRecord(const QString& record, bool lineBreak)
{
    // A register text with a line break or a tab of its own never splits
    // or shifts a record: the line break is always the writer's.
    QByteArray bytes = toWindows1252(printableText(record));
    if (lineBreak)
        bytes.append("\r\n", 2);
    // A failed write is remembered by the file and reported by commit().
    file_.write(bytes);
    hash_.addData(bytes);
    bytes_ += bytes.size();
    if (lineBreak) {
        ++lineFeeds_;
        endsInsideLine_ = false;
    } else if (!bytes.isEmpty()) {
        endsInsideLine_ = true;
    }
    ++records_;
}

void ExportFileWriter::commit()
{
    if (!file_.commit())
        throw Error(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(finalPath_, file_.errorString()));
}

} // namespace kvbzu
