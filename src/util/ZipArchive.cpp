#include "util/ZipArchive.h"

#include "util/Error.h"
#include "util/SideFile.h"

#include <QFile>

#include <optional>

#include <zip.h>

namespace kvbzu {

namespace {

QString openErrorText(int code)
{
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
    if (zip_source_stat(archive, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) || zip_source_open(archive) != 0)
        return std::nullopt;
    QByteArray bytes(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_source_read(archive, bytes.data(), stat.size);
    zip_source_close(archive);
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size)
        return std::nullopt;
    return bytes;
}

} // namespace

ZipWriter::ZipWriter(QString path) : path_(std::move(path)) {}

ZipWriter::~ZipWriter() = default;

void ZipWriter::add(const QString& name, const QByteArray& content)
{
    entries_.append({name, content, QString()});
}

void ZipWriter::addFile(const QString& name, const QString& path)
{
    entries_.append({name, QByteArray(), path});
}

void ZipWriter::commit()
{
    const auto fail = [this](const QString& reason) {
        return Error(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(path_, reason));
    };
    // The archive is built in memory; SideFile puts it in place whole.
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* archive = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* zip = archive ? zip_open_from_source(archive, ZIP_TRUNCATE, &error) : nullptr;
    if (!zip) {
        const QString reason = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        if (archive)
            zip_source_free(archive);
        throw fail(reason);
    }
    zip_error_fini(&error);
    zip_source_keep(archive); // read after the archive is closed
    const auto discard = [&] {
        const QString reason = QString::fromUtf8(zip_strerror(zip));
        zip_discard(zip);
        zip_source_free(archive);
        return fail(reason);
    };
    for (const Entry& entry : entries_) {
        zip_source_t* source = entry.path.isEmpty()
            ? zip_source_buffer(zip, entry.content.constData(), static_cast<zip_uint64_t>(entry.content.size()), 0)
            : zip_source_file(zip, QFile::encodeName(entry.path).constData(), 0, 0);
        const zip_int64_t index =
            source ? zip_file_add(zip, entry.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE)
                   : -1;
        if (index < 0) {
            if (source)
                zip_source_free(source);
            throw discard();
        }
        // The fastest level: every export run writes the history's copy of
        // its files, and the fixed-width records compress well even so.
        zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 1);
    }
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
    ~Archive()
    {
        if (zip)
            zip_discard(zip);
    }
};

ZipReader::ZipReader(const QString& path) : path_(path), archive_(std::make_unique<Archive>())
{
    int code = 0;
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
    if (zip_stat(archive_->zip, utf8.constData(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        throw fail(QStringLiteral("não está no pacote"));
    zip_file_t* file = zip_fopen(archive_->zip, utf8.constData(), 0);
    if (!file)
        throw fail(QString::fromUtf8(zip_strerror(archive_->zip)));
    QByteArray content(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_fread(file, content.data(), stat.size);
    const QString reason = read < 0 ? QString::fromUtf8(zip_file_strerror(file)) : QString();
    zip_fclose(file);
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size)
        throw fail(reason.isEmpty() ? QStringLiteral("conteúdo incompleto") : reason);
    return content;
}

} // namespace kvbzu
