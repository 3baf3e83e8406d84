/*
 * Turns recorded statements into a script for the engine's command-line client. Each "?" outside
 * quotes is replaced by a literal of the same type as its bound value, and each statement ends
 * with exactly one semicolon. Rows go to /dev/null, and a rollback closes the script. withLiterals
 * walks the text character by character, tracking quotes, and asks sqlLiteral for each value.
 */
#include "IsqlScript.h"

#include "RecordedStatements.h"
#include "util/Error.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace kvbzu {

QString sqlLiteral(const QVariant& value)
{
    if (value.isNull())
        return QStringLiteral("NULL");
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        // Integers become plain decimal text.
        return value.toString();
    case QMetaType::Double:
    case QMetaType::Float: {
        // A floating-point literal needs its exponent: without one the engine
        // reads an exact numeric.
        QString text = QString::number(value.toDouble(), 'g', 17);
        if (!text.contains(u'e'))
            text += QStringLiteral("e0");
        return text;
    }
    case QMetaType::QDate:
        return QStringLiteral("DATE '%1'").arg(value.toDate().toString(Qt::ISODate));
    case QMetaType::QTime:
        return QStringLiteral("TIME '%1'").arg(value.toTime().toString(QStringLiteral("HH:mm:ss.zzz")));
    case QMetaType::QDateTime:
        return QStringLiteral("TIMESTAMP '%1'")
            .arg(value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")));
    case QMetaType::QString:
    case QMetaType::QChar:
        // Embedded quotes are doubled: it's becomes 'it''s'.
        return u'\'' + value.toString().replace(u'\'', QStringLiteral("''")) + u'\'';
    default:
        throw Error(QStringLiteral("no SQL literal for a bound value of type %1").arg(value.typeName()));
    }
}

QString withLiterals(const QString& sql, const QVariantList& boundValues)
{
    QString result;
    result.reserve(sql.size());
    qsizetype next = 0;
    QChar quote; // the quote character of the literal or identifier being read
    for (const QChar c : sql) {
        // Inside quotes only the same character ends the quote, so a "?" in a string or a quoted
        // identifier is copied as it is. A doubled quote closes and reopens, which gives the same
        // result.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            result += c;
        } else if (c == u'\'' || c == u'"') {
            quote = c;
            result += c;
        } else if (c == u'?') {
            // Placeholders and values must match exactly; an excess on either side raises an
            // error.
            if (next >= boundValues.size())
                throw Error(QStringLiteral("more placeholders than bound values in: %1").arg(sql));
            result += sqlLiteral(boundValues.at(next++));
        } else {
            result += c;
        }
    }
    if (next != boundValues.size())
        throw Error(QStringLiteral("fewer placeholders than bound values in: %1").arg(sql));
    return result;
}

QByteArray isqlScript(const RecordedStatements& statements)
{
    // Headings are turned off and rows are sent to /dev/null. "OUTPUT;" at the end restores the
    // output before the rollback.
    QString script = QStringLiteral("SET HEADING OFF;\nOUTPUT /dev/null;\n");
    for (const RecordedStatements::Statement& statement : statements.statements()) {
        QString sql = withLiterals(statement.sql, statement.boundValues).trimmed();
        // Trailing semicolons are removed so that each statement gets exactly one.
        while (sql.endsWith(u';'))
            sql.chop(1);
        script += sql + QStringLiteral(";\n");
    }
    script += QStringLiteral("OUTPUT;\nROLLBACK;\n");
    return script.toUtf8();
}

} // namespace kvbzu
