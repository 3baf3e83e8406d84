#pragma once

#include <QList>
#include <QMap>
#include <QString>

namespace kvbzu {

// A table kept in the XML data-packet format of the installation's files
// (the court's code tables, the validation log of an export run): a
// DATAPACKET element holding METADATA with one FIELD per column, and ROWDATA
// with one ROW per row whose attributes carry the values.
struct DataPacket {
    struct Field {
        QString name;
        QString type = QStringLiteral("string"); // "string", "i4", "date", ...
        int width = 0;                          // for text fields
    };
    using Row = QMap<QString, QString>;

    QList<Field> fields;
    QList<Row> rows;

    // Raises kvbzu::Error naming the file when it cannot be read or is not a
    // data packet. A file without an encoding declaration whose bytes are not
    // UTF-8 is read in the ANSI code page.
    static DataPacket load(const QString& path);
    // Raises kvbzu::Error naming the file when it cannot be written.
    void save(const QString& path) const;

    static DataPacket parse(const QByteArray& bytes, const QString& fileName);
    QByteArray serialize() const;
};

} // namespace kvbzu
