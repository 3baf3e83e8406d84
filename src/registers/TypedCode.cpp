/*
 * Turns typed text into a code only when the trimmed text is one to nine ASCII digits.
 */
#include "registers/TypedCode.h"

namespace kvbzu {

std::optional<int> typedCode(const QString& text)
{
    const QString trimmed = text.trimmed();
    // With at most nine digits, toInt always fits in an int, since 999999999 is below the int
    // limit.
    if (trimmed.isEmpty() || trimmed.size() > 9)
        return std::nullopt;
    for (const QChar c : trimmed) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    return trimmed.toInt();
}

} // namespace kvbzu
