/*
 * Converts values typed or read for a dataset field into the field's Qt type, and orders two
 * values of a field. toFieldValue turns null and empty text into a null value, then dispatches on
 * the field's type: integer, floating, date, date-time, text or bool. Unparseable input raises
 * Error naming the value and the field. compareFieldValues puts nulls first, compares numbers as
 * doubles and text as strings, and leaves everything else to QVariant::compare.
 */
#include "db/FieldValue.h"

#include "util/Error.h"

#include <QDate>
#include <QDateTime>

namespace kvbzu {

namespace {

bool isIntegerType(QMetaType type)
{
    switch (type.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

bool isFloatingType(QMetaType type)
{
    return type.id() == QMetaType::Double || type.id() == QMetaType::Float;
}

QVariant converted(QVariant value, QMetaType type)
{
    value.convert(type);
    return value;
}

QVariant toInteger(const DatasetField& field, const QVariant& value)
{
    bool ok = false;
    // Text is trimmed before parsing, so " 42 " gives 42, while "4.2" or text made only of spaces
    // fails.
    const qlonglong number
        = value.typeId() == QMetaType::QString ? value.toString().trimmed().toLongLong(&ok) : value.toLongLong(&ok);
    if (!ok)
        throw Error(
            QStringLiteral("'%1' não é um número inteiro válido para o campo %2.").arg(value.toString(), field.name));
    // The parsed qlonglong is then converted to the field's own width, such as Short or UInt.
    return converted(QVariant(number), field.type);
}

QVariant toFloating(const DatasetField& field, const QVariant& value)
{
    bool ok = false;
    // Commas become points, so "3,5" gives 3.5. Every comma is replaced, so "1.234,5" becomes
    // "1.234.5" and is rejected.
    const double number = value.typeId() == QMetaType::QString
        ? value.toString().trimmed().replace(u',', u'.').toDouble(&ok)
        : value.toDouble(&ok);
    if (!ok)
        throw Error(QStringLiteral("'%1' não é um número válido para o campo %2.").arg(value.toString(), field.name));
    return converted(QVariant(number), field.type);
}

QDate dateFromText(const QString& text)
{
    const QString trimmed = text.trimmed();
    // The day-first format is tried first. The ISO fallback reads only the first ten characters,
    // so an ISO timestamp yields its date.
    QDate date = QDate::fromString(trimmed, QStringLiteral("dd/MM/yyyy"));
    if (!date.isValid())
        date = QDate::fromString(trimmed.left(10), Qt::ISODate);
    return date;
}

QVariant toDate(const DatasetField& field, const QVariant& value)
{
    QDate date;
    if (value.typeId() == QMetaType::QDate)
        date = value.toDate();
    else if (value.typeId() == QMetaType::QDateTime)
        date = value.toDateTime().date();
    else
        date = dateFromText(value.toString());
    if (!date.isValid())
        throw Error(QStringLiteral("'%1' não é uma data válida para o campo %2.").arg(value.toString(), field.name));
    return date;
}

QVariant toDateTime(const DatasetField& field, const QVariant& value)
{
    QDateTime moment;
    if (value.typeId() == QMetaType::QDateTime) {
        moment = value.toDateTime();
    } else if (value.typeId() == QMetaType::QDate) {
        // A date alone becomes the start of that day in local time.
        moment = value.toDate().startOfDay();
    } else {
        const QString text = value.toString().trimmed();
        // Tried in order: day-first with seconds, ISO date-time, then a date alone at the start of
        // its day.
        moment = QDateTime::fromString(text, QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        if (!moment.isValid())
            moment = QDateTime::fromString(text, Qt::ISODate);
        if (!moment.isValid())
            moment = dateFromText(text).startOfDay();
    }
    if (!moment.isValid())
        throw Error(QStringLiteral("'%1' não é uma data válida para o campo %2.").arg(value.toString(), field.name));
    return moment;
}

} // namespace

bool isNumericType(QMetaType type)
{
    return isIntegerType(type) || isFloatingType(type);
}

QVariant toFieldValue(const DatasetField& field, const QVariant& value)
{
    // Only a truly empty string becomes null. Whitespace still reaches the converters, where
    // number and date fields reject it and text fields keep it.
    if (value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isEmpty()))
        return {};
    if (isIntegerType(field.type))
        return toInteger(field, value);
    if (isFloatingType(field.type))
        return toFloating(field, value);
    switch (field.type.id()) {
    case QMetaType::QDate:
        return toDate(field, value);
    case QMetaType::QDateTime:
        return toDateTime(field, value);
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Bool:
        return converted(value, field.type);
    default:
        // Types not handled here pass through unconverted.
        return value;
    }
}

int compareFieldValues(const DatasetField& field, const QVariant& left, const QVariant& right)
{
    if (left.isNull() || right.isNull())
        return int(right.isNull()) - int(left.isNull());
    if (isNumericType(field.type)) {
        const double a = left.toDouble();
        const double b = right.toDouble();
        return a < b ? -1 : (b < a ? 1 : 0);
    }
    if (left.typeId() == QMetaType::QString || right.typeId() == QMetaType::QString)
        return left.toString().compare(right.toString());
    // An unordered result, such as values that cannot be compared, falls through to 0, the same as
    // equal.
    const QPartialOrdering order = QVariant::compare(left, right);
    if (order == QPartialOrdering::Less)
        return -1;
    if (order == QPartialOrdering::Greater)
        return 1;
    return 0;
}

} // namespace kvbzu
