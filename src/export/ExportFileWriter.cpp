#include "export/ExportFileWriter.h"

#include "util/Error.h"
#include "util/Windows1252.h"
#include "util/funcoes_kvb.h"

namespace kvbzu {

namespace {
// Records are gathered and handed to the file and the hash this many bytes
// at a time, rather than one small write per record.
constexpr qsizetype kBufferSize = 64 * 1024;
} // namespace

ExportFileWriter::ExportFileWriter(const QString& finalPath, bool deflatedCopy)
    : finalPath_(finalPath), file_(finalPath), deflater_(deflatedCopy ? std::make_unique<Deflater>() : nullptr)
{
    if (!file_.open(QIODevice::WriteOnly))
        throw Error(QStringLiteral("Não foi possível criar o arquivo %1: %2").arg(finalPath_, file_.errorString()));
    buffer_.reserve(kBufferSize + 1024);
    hashing_.setMaxThreadCount(1);
}

void ExportFileWriter::writeRecord(const QString& record, bool lineBreak)
{
    // Each character becomes one byte: the record's printable text
    // (printableText) in the code page. A register text with a line break or
    // a tab of its own never splits or shifts a record: the line break is
    // always the writer's.
    const qsizetype start = buffer_.size();
    buffer_.resize(start + record.size() + 2);
    char* const first = buffer_.data() + start;
    char* out = first;
    const char16_t* units = reinterpret_cast<const char16_t*>(record.utf16());
    const qsizetype size = record.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = units[i];
        if (c >= 0x20 && c < 0x7F) {
            *out++ = static_cast<char>(c);
        } else if (QChar::isSurrogate(c)) {
            // A pair is one character outside the code page: one '?'.
            if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(units[i + 1]))
                ++i;
            *out++ = '?';
        } else {
            *out++ = isControlCharacter(c) ? ' ' : windows1252Byte(c);
        }
    }
    if (lineBreak) {
        *out++ = '\r';
        *out++ = '\n';
    }
    const qsizetype written = out - first;
    buffer_.resize(start + written);
    bytes_ += written;
    if (lineBreak) {
        ++lineFeeds_;
        endsInsideLine_ = false;
    } else if (written > 0) {
        endsInsideLine_ = true;
    }
    ++records_;
    if (buffer_.size() >= kBufferSize)
        flush();
}

void ExportFileWriter::flush()
{
    // A failed write is remembered by the file and reported by commit().
    file_.write(buffer_);
    hashing_.start([this, block = std::move(buffer_)] {
        hash_.addData(block);
        if (deflater_) {
            try {
                deflater_->add(block);
            } catch (const Error&) {
                deflater_.reset(); // no copy; the file itself is unaffected
            }
        }
    });
    buffer_ = QByteArray();
    buffer_.reserve(kBufferSize + 1024);
}

void ExportFileWriter::commit()
{
    flush();
    hashing_.start([this] {
        if (!deflater_)
            return;
        try {
            deflatedCopy_ = deflater_->finish();
        } catch (const Error&) {
        }
        deflater_.reset();
    });
    hashing_.waitForDone();
    if (!file_.commit())
        throw Error(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(finalPath_, file_.errorString()));
}

} // namespace kvbzu
