#pragma once

#include "app/MessageService.h"

#include <QString>

#include <ostream>

// Readable GoogleTest output for Qt and program types.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace kvbzu {
inline void PrintTo(const UserMessage& m, std::ostream* os)
{
    *os << "{caption=\"" << m.caption.toStdString() << "\", icon=" << static_cast<int>(m.icon) << ", text=\""
        << m.text.toStdString() << "\"}";
}
} // namespace kvbzu
