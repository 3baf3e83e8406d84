/*
 * Builds zip archives in memory with libzip and writes them through SideFile, reads entries back
 * from existing archives, and deflates content ahead of time with zlib. Deflater feeds pieces
 * through a raw deflate stream while totalling size and CRC-32, producing a DeflatedContent.
 * ZipWriter::addDeflated passes that content to a libzip function source, which reports the entry
 * as already deflated with its size and CRC. ZipWriter only records entries until commit(), which
 * fills a growable buffer source, closes the archive, copies the buffer out and hands it to
 * SideFile::write. ZipReader keeps one read-only handle for its lifetime.
 */
#include "util/ZipArchive.h"

#include "util/Error.h"
#include "util/SideFile.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <optional>

#include <zip.h>
#include <zlib.h>

namespace kvbzu {

namespace {

QString openErrorText(int code)
{
    // zip_open reports failure as a bare int code, so the code is wrapped in a zip_error_t to
    // obtain its text.
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

// The bytes of an archive written to a buffer source; nothing when they
// cannot be read.
std::optional<QByteArray> archiveBytes(zip_source_t* archive)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The size must be known so the buffer can be read in one call. Any failure, or a short read
    // below, gives nothing.
    if (zip_source_stat(archive, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) || zip_source_open(archive) != 0)
        return std::nullopt;
    QByteArray bytes(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_source_read(archive, bytes.data(), stat.size);
    zip_source_close(archive);
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size)
        return std::nullopt;
    return bytes;
}

// A zip source giving an entry's deflated bytes as they are, with the size,
// CRC and method that tell the archive they need no compressing.
struct DeflatedSource {
    // The content is not owned. It lives in ZipWriter::entries_, which outlives the zip_close that
    // reads it.
    const DeflatedContent* content;
    // Read position within the deflated bytes.
    zip_uint64_t offset = 0;
    // Filled by failing commands and handed back to libzip on ZIP_SOURCE_ERROR.
    zip_error_t error;
};

zip_int64_t readDeflated(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto* source = static_cast<DeflatedSource*>(state);
    const QByteArray& bytes = source->content->deflated;
    switch (command) {
    case ZIP_SOURCE_OPEN:
        // Resetting on open lets libzip read the source again from the start.
        source->offset = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        // The count is the request capped at what remains. Returning 0 at the end tells libzip the
        // data is over.
        const zip_uint64_t count = std::min(length, static_cast<zip_uint64_t>(bytes.size()) - source->offset);
        std::memcpy(data, bytes.constData() + source->offset, count);
        source->offset += count;
        return static_cast<zip_int64_t>(count);
    }
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT: {
        // ZIP_SOURCE_GET_ARGS gives null, with the error set, when the buffer is too small for a
        // zip_stat_t.
        auto* stat = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &source->error);
        if (!stat)
            return -1;
        // size is the uncompressed length and comp_size is the deflated length. Together with the
        // method and the CRC, they describe the entry without recompressing it.
        stat->size = static_cast<zip_uint64_t>(source->content->size);
        stat->comp_size = static_cast<zip_uint64_t>(bytes.size());
        stat->comp_method = ZIP_CM_DEFLATE;
        stat->crc = source->content->crc;
        stat->encryption_method = ZIP_EM_NONE;
        stat->valid |= ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC
            | ZIP_STAT_ENCRYPTION_METHOD;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&source->error, data, length);
    // libzip sends FREE when it releases the source, so the state allocated in deflatedSource is
    // deleted here.
    case ZIP_SOURCE_FREE:
        zip_error_fini(&source->error);
        delete source;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        // Only these commands are announced. Any other command reaches the default branch and
        // fails as unsupported.
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        zip_error_set(&source->error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

zip_source_t* deflatedSource(zip_t* zip, const DeflatedContent& content)
{
    auto* state = new DeflatedSource{&content, 0, {}};
    zip_error_init(&state->error);
    zip_source_t* source = zip_source_function(zip, readDeflated, state);
    // When libzip did not take the state, nothing else will free it, so it is freed here. The null
    // return makes commit() fail the entry.
    if (!source) {
        zip_error_fini(&state->error);
        delete state;
    }
    return source;
}

} // namespace

// Keeps zlib's z_stream out of the header.
struct Deflater::Stream {
    z_stream z{};
};

Deflater::Deflater() : stream_(std::make_unique<Stream>())
{
    // Raw deflate data (no zlib header), as zip entries hold it.
    if (deflateInit2(&stream_->z, 1, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw Error(QStringLiteral("o compactador não pôde ser iniciado"));
    // crc32 with a null buffer returns the starting value that crc32_z then extends.
    content_.crc = static_cast<quint32>(crc32(0, nullptr, 0));
}

Deflater::~Deflater()
{
    // Releases zlib's state whether or not finish() was called.
    deflateEnd(&stream_->z);
}

void Deflater::add(QByteArrayView piece)
{
    // Size and CRC are taken over the raw input, which is what the zip entry records.
    content_.size += piece.size();
    content_.crc = static_cast<quint32>(
        crc32_z(content_.crc, reinterpret_cast<const Bytef*>(piece.data()), static_cast<z_size_t>(piece.size())));
    while (!piece.isEmpty()) {
        // Pieces are fed at most 2^30 bytes at a time, so the length fits zlib's uInt avail_in.
        const qsizetype chunk = std::min<qsizetype>(piece.size(), 1 << 30);
        stream_->z.next_in = const_cast<Bytef*>(reinterpret_cast<const Bytef*>(piece.data()));
        stream_->z.avail_in = static_cast<uInt>(chunk);
        // deflateInput returns only when the chunk is fully consumed, so the view can advance past
        // it.
        deflateInput(Z_NO_FLUSH);
        piece = piece.sliced(chunk);
    }
}

DeflatedContent Deflater::finish()
{
    deflateInput(Z_FINISH);
    // content_ is moved out, so the Deflater is spent after this call.
    return std::move(content_);
}

void Deflater::deflateInput(int flush)
{
    z_stream& z = stream_->z;
    QByteArray& out = content_.deflated;
    int status = Z_OK;
    // Until the input is taken (and, when finishing, the data ended), the
    // output grows by what deflate asks room for.
    do {
        // The buffer grows when less than 16 KiB is free, doubling with a 64 KiB minimum: an empty
        // buffer first reserves 65536 bytes.
        if (out.capacity() - out.size() < 16 * 1024)
            out.reserve(std::max<qsizetype>(2 * out.capacity(), 64 * 1024));
        const qsizetype before = out.size();
        const uInt room = static_cast<uInt>(std::min<qsizetype>(out.capacity() - before, 1 << 30));
        // The size is raised to expose the free room as deflate's output window and cut back to
        // what deflate wrote.
        out.resize(before + room);
        z.next_out = reinterpret_cast<Bytef*>(out.data() + before);
        z.avail_out = room;
        status = deflate(&z, flush);
        out.resize(before + (room - z.avail_out));
        if (status == Z_STREAM_ERROR)
            throw Error(QStringLiteral("o conteúdo não pôde ser compactado"));
    } while (flush == Z_FINISH ? status != Z_STREAM_END : z.avail_in > 0 || z.avail_out == 0);
}

DeflatedContent DeflatedContent::of(QByteArrayView content)
{
    Deflater deflater;
    deflater.add(content);
    return deflater.finish();
}

ZipWriter::ZipWriter(QString path) : path_(std::move(path)) {}

ZipWriter::~ZipWriter() = default;

void ZipWriter::add(const QString& name, const QByteArray& content)
{
    // The bytes are kept until commit(). The buffer source added there reads them without copying,
    // so they must stay in entries_.
    entries_.append({name, content, QString(), std::nullopt});
}

void ZipWriter::addDeflated(const QString& name, const DeflatedContent& content)
{
    entries_.append({name, QByteArray(), QString(), content});
}

void ZipWriter::addFile(const QString& name, const QString& path)
{
    // The file is not opened until commit(), so it must exist and be readable then.
    entries_.append({name, QByteArray(), path, std::nullopt});
}

void ZipWriter::commit()
{
    const auto fail = [this](const QString& reason) {
        return Error(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(path_, reason));
    };
    // The archive is built in memory; SideFile puts it in place whole.
    zip_error_t error;
    zip_error_init(&error);
    // An empty buffer source, opened with ZIP_TRUNCATE, becomes a new archive held entirely in
    // memory.
    zip_source_t* archive = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* zip = archive ? zip_open_from_source(archive, ZIP_TRUNCATE, &error) : nullptr;
    if (!zip) {
        const QString reason = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        // On failure the source was not taken by zip_open_from_source, so it is freed here.
        if (archive)
            zip_source_free(archive);
        throw fail(reason);
    }
    zip_error_fini(&error);
    // The extra reference keeps zip_close and zip_discard from freeing the buffer. Each path
    // afterwards drops it with zip_source_free.
    zip_source_keep(archive); // read after the archive is closed
    const auto discard = [&] {
        // The error text is read before zip_discard destroys the handle.
        const QString reason = QString::fromUtf8(zip_strerror(zip));
        zip_discard(zip);
        zip_source_free(archive);
        return fail(reason);
    };
    for (const Entry& entry : entries_) {
        zip_source_t* source = entry.deflated ? deflatedSource(zip, *entry.deflated)
            : entry.path.isEmpty()
            ? zip_source_buffer(zip, entry.content.constData(), static_cast<zip_uint64_t>(entry.content.size()), 0)
            : zip_source_file(zip, QFile::encodeName(entry.path).constData(), 0, 0);
        const zip_int64_t index =
            source ? zip_file_add(zip, entry.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE)
                   : -1;
        if (index < 0) {
            // A source that zip_file_add refused still belongs to the caller.
            if (source)
                zip_source_free(source);
            throw discard();
        }
        // The fastest level: every export run writes the history's copy of
        // its files, and the fixed-width records compress well even so. An
        // entry deflated beforehand keeps its method and is copied as it is.
        if (!entry.deflated)
            zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 1);
    }
    // Compression and the reading of every source happen inside zip_close, so their failures
    // surface here.
    if (zip_close(zip) != 0)
        throw discard();
    const std::optional<QByteArray> bytes = archiveBytes(archive);
    zip_source_free(archive);
    if (!bytes)
        throw fail(QStringLiteral("o arquivo compactado não pôde ser lido da memória"));
    SideFile::write(path_, *bytes);
}

struct ZipReader::Archive {
    zip_t* zip = nullptr;
    // zip_discard closes the read-only handle without writing anything.
    ~Archive()
    {
        if (zip)
            zip_discard(zip);
    }
};

ZipReader::ZipReader(const QString& path) : path_(path), archive_(std::make_unique<Archive>())
{
    int code = 0;
    // ZIP_CHECKCONS adds libzip's consistency checks, so a damaged archive fails here rather than
    // on a later read.
    archive_->zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive_->zip)
        throw Error(QStringLiteral("Não foi possível abrir o pacote %1: %2").arg(path, openErrorText(code)));
}

ZipReader::~ZipReader() = default;

QStringList ZipReader::names() const
{
    QStringList names;
    const zip_int64_t count = zip_get_num_entries(archive_->zip, 0);
    for (zip_int64_t i = 0; i < count; ++i)
        if (const char* name = zip_get_name(archive_->zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS))
            names.append(QString::fromUtf8(name));
    return names;
}

QByteArray ZipReader::read(const QString& name) const
{
    const auto fail = [&](const QString& reason) {
        return Error(QStringLiteral("Não foi possível ler %1 do pacote %2: %3").arg(name, path_, reason));
    };
    const QByteArray utf8 = name.toUtf8();
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The uncompressed size from stat sizes the buffer, so an entry without one is treated as
    // absent.
    if (zip_stat(archive_->zip, utf8.constData(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        throw fail(QStringLiteral("não está no pacote"));
    zip_file_t* file = zip_fopen(archive_->zip, utf8.constData(), 0);
    if (!file)
        throw fail(QString::fromUtf8(zip_strerror(archive_->zip)));
    QByteArray content(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_fread(file, content.data(), stat.size);
    // The error text is taken before zip_fclose frees the file handle.
    const QString reason = read < 0 ? QString::fromUtf8(zip_file_strerror(file)) : QString();
    zip_fclose(file);
    // A short read also fails, reported as incomplete when libzip gave no reason.
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size)
        throw fail(reason.isEmpty() ? QStringLiteral("conteúdo incompleto") : reason);
    return content;
}

} // namespace kvbzu
