/*
 * Reads and writes tables in the data-packet XML format. parse walks the elements in order,
 * gathering FIELD columns after DATAPACKET and ROW attributes after ROWDATA, and turns reader
 * errors or missing parts into Error with the file name. serialize writes the same layout back
 * from fields and rows, and save commits it in one step. load reads the whole file and passes it
 * to parse.
 */
#include "util/DataPacket.h"

#include "util/Error.h"
#include "util/Windows1252.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace kvbzu {

namespace {

Error notADataPacket(const QString& fileName, const QString& detail)
{
    return Error(QStringLiteral("O arquivo \"%1\" não é uma tabela XML válida: %2").arg(fileName, detail));
}

// The text of the document: as declared, else UTF-8, else the ANSI code page.
QString documentText(const QByteArray& bytes)
{
    // Any byte sequence that is not valid UTF-8 sets hasError and falls back to Windows-1252.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return fromWindows1252(bytes);
}

} // namespace

DataPacket DataPacket::parse(const QByteArray& bytes, const QString& fileName)
{
    // Only the first 200 bytes are searched. With a declaration the reader decodes the raw bytes
    // itself. Without one, the text is decoded here first.
    const bool declaresEncoding = bytes.left(200).contains("encoding=");
    QXmlStreamReader xml;
    if (declaresEncoding)
        xml.addData(bytes);
    else
        xml.addData(documentText(bytes));

    DataPacket packet;
    // These flags enforce nesting: FIELD counts only after DATAPACKET, and ROW only after ROWDATA.
    bool sawPacket = false;
    bool sawRowData = false;
    while (!xml.atEnd()) {
        // End elements, text and other tokens are skipped.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        const QXmlStreamAttributes attributes = xml.attributes();
        if (name == u"DATAPACKET") {
            sawPacket = true;
        } else if (name == u"FIELD" && sawPacket) {
            // A missing or non-numeric WIDTH reads as 0.
            packet.fields.append({attributes.value(QStringLiteral("attrname")).toString(), attributes.value(QStringLiteral("fieldtype")).toString(),
                                  attributes.value(QStringLiteral("WIDTH")).toInt()});
        } else if (name == u"ROWDATA" && sawPacket) {
            sawRowData = true;
        } else if (name == u"ROW" && sawRowData) {
            Row row;
            // Every attribute is kept, including ones that no FIELD declares.
            for (const QXmlStreamAttribute& a : attributes)
                row.insert(a.name().toString(), a.value().toString());
            packet.rows.append(row);
        }
    }
    if (xml.hasError())
        throw notADataPacket(fileName, xml.errorString());
    // A well-formed file also needs at least one FIELD.
    if (!sawPacket || !sawRowData || packet.fields.isEmpty())
        throw notADataPacket(fileName, QStringLiteral("faltam os elementos DATAPACKET, FIELDS ou ROWDATA."));
    return packet;
}

DataPacket DataPacket::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Não foi possível abrir o arquivo \"%1\": %2").arg(path, file.errorString()));
    return parse(file.readAll(), path);
}

QByteArray DataPacket::serialize() const
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeStartElement(QStringLiteral("DATAPACKET"));
    xml.writeAttribute(QStringLiteral("Version"), QStringLiteral("2.0"));
    xml.writeStartElement(QStringLiteral("METADATA"));
    xml.writeStartElement(QStringLiteral("FIELDS"));
    for (const Field& f : fields) {
        xml.writeEmptyElement(QStringLiteral("FIELD"));
        xml.writeAttribute(QStringLiteral("attrname"), f.name);
        xml.writeAttribute(QStringLiteral("fieldtype"), f.type);
        // A width of 0 is left out and reads back as 0.
        if (f.width > 0)
            xml.writeAttribute(QStringLiteral("WIDTH"), QString::number(f.width));
    }
    xml.writeEndElement(); // FIELDS
    xml.writeEmptyElement(QStringLiteral("PARAMS"));
    xml.writeEndElement(); // METADATA
    xml.writeStartElement(QStringLiteral("ROWDATA"));
    for (const Row& row : rows) {
        xml.writeEmptyElement(QStringLiteral("ROW"));
        for (const Field& f : fields) {
            // Values are written in field order, and only for declared fields. Row keys without a
            // field are dropped, and absent values produce no attribute.
            if (row.contains(f.name))
                xml.writeAttribute(f.name, row.value(f.name));
        }
    }
    xml.writeEndElement(); // ROWDATA
    xml.writeEndElement(); // DATAPACKET
    xml.writeEndDocument();
    return bytes;
}

void DataPacket::save(const QString& path) const
{
    // QSaveFile replaces the target only on commit, so a failed write leaves any existing file as
    // it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(serialize()) < 0 || !file.commit())
        throw Error(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(path, file.errorString()));
}

} // namespace kvbzu
