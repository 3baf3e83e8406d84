/*
 * Serializes recorded statements into the length-prefixed text that the floor client reads. Each
 * statement gets a header with its value count and the byte count of its text, then its UTF-8
 * text, then each bound value tagged with a one-letter kind. Byte counts rather than delimiters
 * let texts and values hold newlines and spaces.
 */
#include "ClientStatements.h"

#include "RecordedStatements.h"
#include "util/Error.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QVariant>

namespace kvbzu {

namespace {

void append(QByteArray& out, char kind, const QByteArray& bytes)
{
    out += kind;
    // The size counts bytes, matching the reader. A text "abc" becomes "x 3\nabc\n".
    out += ' ' + QByteArray::number(bytes.size()) + '\n' + bytes + '\n';
}

void appendValue(QByteArray& out, const QVariant& value)
{
    if (value.isNull())
        return append(out, 'n', {});
    switch (value.typeId()) {
    case QMetaType::Bool:
        return append(out, 'b', value.toBool() ? "1" : "0");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return append(out, 'i', value.toString().toUtf8());
    case QMetaType::Double:
    case QMetaType::Float:
        // Seventeen significant digits in 'g' form are enough to read any double back exactly.
        return append(out, 'f', QByteArray::number(value.toDouble(), 'g', 17));
    case QMetaType::QDate:
        return append(out, 'd', value.toDate().toString(Qt::ISODate).toUtf8());
    case QMetaType::QTime:
        return append(out, 't', value.toTime().toString(QStringLiteral("HH:mm:ss.zzz")).toUtf8());
    case QMetaType::QDateTime:
        return append(out, 's',
                      value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toUtf8());
    case QMetaType::QString:
    case QMetaType::QChar:
        return append(out, 'x', value.toString().toUtf8());
    default:
        // Any other type stops the export with an error, so no value is written that the reader
        // cannot decode.
        throw Error(QStringLiteral("no client value for a bound value of type %1").arg(value.typeName()));
    }
}

} // namespace

QByteArray clientStatements(const RecordedStatements& statements)
{
    QByteArray out;
    for (const RecordedStatements::Statement& statement : statements.statements()) {
        const QByteArray sql = statement.sql.toUtf8();
        out += QByteArray::number(statement.boundValues.size()) + ' ' + QByteArray::number(sql.size()) + '\n' +
               sql + '\n';
        for (const QVariant& value : statement.boundValues)
            appendValue(out, value);
    }
    return out;
}

} // namespace kvbzu
