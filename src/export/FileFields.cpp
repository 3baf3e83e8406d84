/*
 * Reads an exported file back into records and fields by the layout of its file number. read finds
 * the file from its name, loads its bytes and hands them to the constructor. The constructor cuts
 * the bytes at line feeds, decodes each record from Windows-1252, notes line-break and width
 * problems, and counts the marked fields per record. The machine keys are computed once per layout
 * and used by fields(), find() and splitRecord alike. Field values are not stored: they are split
 * again from the record text each time they are asked for.
 */
#include "export/FileFields.h"

#include "export/FieldRule.h"
#include "export/files/ExportFileLayouts.h"
#include "util/Error.h"
#include "util/Windows1252.h"
#include "util/funcoes_kvb.h"

#include <QFile>
#include <QFileInfo>

namespace kvbzu {

namespace {

// The name in lower-case ASCII words joined by "_" ("Número do Empenho"
// gives "numero_do_empenho").
QString machineName(const QString& name)
{
    // Each run of other characters becomes a single "_", and none comes before the first letter or
    // digit, so "(Valor) Pago" gives "valor_pago".
    QString key;
    for (const QChar c : RemoveAcentos(name).toLower()) {
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            key += c;
        else if (!key.isEmpty() && !key.endsWith(u'_'))
            key += u'_';
    }
    // Punctuation at the end leaves a separator: "Data (ddmmaaaa)" gives "data_ddmmaaaa_" before
    // this trim.
    while (key.endsWith(u'_'))
        key.chop(1);
    return key;
}

QStringList machineKeys(const RecordLayout& layout)
{
    QStringList names;
    for (const FieldLayout& f : layout.fields())
        names.append(machineName(QString::fromUtf8(f.name)));
    QStringList keys;
    for (std::size_t i = 0; i < layout.fields().size(); ++i) {
        const QString& name = names.at(qsizetype(i));
        // A key shared by several fields gets each field's number appended, so two "valor" fields
        // numbered 5 and 9 become "valor_5" and "valor_9".
        keys.append(names.count(name) > 1 ? name + u'_' + QString::number(layout.fields()[i].number) : name);
    }
    return keys;
}

QList<FieldValue> split(const RecordLayout& layout, const QStringList& keys, const QString& record)
{
    QList<FieldValue> values;
    for (std::size_t i = 0; i < layout.fields().size(); ++i) {
        const FieldLayout& f = layout.fields()[i];
        FieldValue v{f.number, QString::fromUtf8(f.name), keys.at(qsizetype(i)), f.first, f.last,
                     record.mid(f.first - 1, f.width()), {}};
        // With a 100-position record, a field at 101–110 is absent and one at 95–104 is incomplete
        // at position 100.
        if (record.size() < f.first)
            v.problem = QStringLiteral("campo ausente: o registro acaba antes dele");
        else if (record.size() < f.last)
            v.problem = QStringLiteral("campo incompleto: o registro acaba na posição %1").arg(record.size());
        else
            v.problem = fieldProblem(f, v.content);
        values.append(v);
    }
    return values;
}

} // namespace

QList<FieldValue> splitRecord(const RecordLayout& layout, const QString& record)
{
    return split(layout, machineKeys(layout), record);
}

FileFields::FileFields(const ExportFileInfo& file, const QByteArray& bytes)
    : file_(&file), layout_(&exportFileLayout(file.number)), keys_(machineKeys(*layout_))
{
    // File 1 is one record without a line break; every other record ends
    // with CR LF.
    const bool lineBreaks = file.number != 1;
    qsizetype start = 0;
    while (start < bytes.size()) {
        // Records are cut at '\n' only: a '\r' just before it is dropped, a bare '\n' is reported,
        // and a last piece without '\n' is reported unless this is file 1.
        const qsizetype lineFeed = bytes.indexOf('\n', start);
        const qsizetype end = lineFeed < 0 ? bytes.size() : lineFeed;
        QStringList problems;
        qsizetype textEnd = end;
        // end > start keeps an empty line from reading the previous record's byte at end - 1.
        if (lineFeed >= 0 && end > start && bytes.at(end - 1) == '\r')
            --textEnd;
        else if (lineFeed >= 0)
            problems << QStringLiteral("quebra de linha sem CR");
        else if (lineBreaks)
            problems << QStringLiteral("registro sem quebra de linha (CR LF) no fim");

        FileRecord record;
        record.line = static_cast<int>(records_.size()) + 1;
        // Decoded after the CR is excluded, so the width check counts only the record's own
        // characters.
        record.text = fromWindows1252(bytes.mid(start, textEnd - start));
        // Put first, so the width problem leads the joined text.
        if (record.text.size() != layout_->width())
            problems.prepend(QStringLiteral("registro com %1 posições; o leiaute tem %2")
                                 .arg(record.text.size())
                                 .arg(layout_->width()));
        record.problem = problems.join(QStringLiteral("; "));
        for (const FieldValue& v : split(*layout_, keys_, record.text))
            record.markedFields += v.isMarked() ? 1 : 0;
        records_.append(record);
        // After a final CR LF, start reaches bytes.size(), so the file's end adds no empty record;
        // an empty file has no records.
        start = end + 1;
    }
}

FileFields FileFields::read(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const ExportFileInfo* file = exportFileOfName(name);
    if (!file)
        throw Error(QStringLiteral("O arquivo %1 não é um dos arquivos do MORVEX: o nome deve terminar como um deles "
                                   "(por exemplo \"Empenhos.txt\").")
                        .arg(name));
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(path, input.errorString()));
    const QByteArray bytes = input.readAll();
    // readAll alone does not tell a failed read, so the device error is checked afterwards.
    if (input.error() != QFileDevice::NoError)
        throw Error(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(path, input.errorString()));
    return FileFields(*file, bytes);
}

QList<FieldValue> FileFields::fields(int record) const
{
    // record is a 0-based index into the records.
    return split(*layout_, keys_, records_.at(record).text);
}

int FileFields::markedRecords() const
{
    return static_cast<int>(std::count_if(records_.begin(), records_.end(), [](const FileRecord& r) { return r.isMarked(); }));
}

QList<FieldPlace> FileFields::find(const QString& text) const
{
    QList<FieldPlace> places;
    // An empty search finds nothing instead of matching every field.
    if (text.isEmpty())
        return places;
    for (int r = 0; r < records_.size(); ++r) {
        // The whole record is tested first to avoid splitting records that cannot match; text that
        // spans two fields matches the record but no field, so it yields no place.
        if (!records_.at(r).text.contains(text, Qt::CaseInsensitive))
            continue;
        const QList<FieldValue> values = fields(r);
        for (int f = 0; f < values.size(); ++f) {
            if (values.at(f).content.contains(text, Qt::CaseInsensitive))
                places.append({r, f});
        }
    }
    return places;
}

std::optional<FieldPlace> FileFields::at(int line, int position) const
{
    // line is 1-based as in FileRecord::line; the returned record index is 0-based.
    if (line < 1 || line > records_.size())
        return std::nullopt;
    const auto& fields = layout_->fields();
    for (std::size_t f = 0; f < fields.size(); ++f) {
        if (position >= fields[f].first && position <= fields[f].last)
            return FieldPlace{line - 1, static_cast<int>(f)};
    }
    // A position outside every field still names the record, with field -1.
    return FieldPlace{line - 1, -1};
}

} // namespace kvbzu
