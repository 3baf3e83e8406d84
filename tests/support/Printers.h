/*
 * GoogleTest finds PrintTo overloads by argument-dependent lookup, so each overload sits in the
 * namespace of its type: Qt's namespace for the Qt types and kvbzu for UserMessage.
 */
#pragma once

#include "util/MessageService.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <ostream>

// Readable GoogleTest output for Qt and program types.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QByteArray& bytes, std::ostream* os)
{
    *os << '"' << bytes.toStdString() << '"';
}
// Printing the type name keeps apart variants of different types whose text is equal.
inline void PrintTo(const QVariant& value, std::ostream* os)
{
    *os << value.typeName() << '(' << value.toString().toStdString() << ')';
}
QT_END_NAMESPACE

namespace kvbzu {
inline void PrintTo(const UserMessage& m, std::ostream* os)
{
    *os << "{caption=\"" << m.caption.toStdString() << "\", icon=" << static_cast<int>(m.icon) << ", text=\""
        << m.text.toStdString() << "\"}";
}
} // namespace kvbzu
