/*
 * Converts between UTF-16 text and Windows-1252 bytes, one unit or byte at a time. Units and bytes
 * below 0x80 and from 0xA0 to 0xFF map to equal values in both directions. Bytes 0x80 to 0x9F go
 * through kHighControls: by index when decoding, and by a linear search when encoding.
 */
#include "util/Windows1252.h"

#include <array>

namespace kvbzu {

namespace {

// Code points of bytes 0x80 to 0x9F; zero marks the five bytes the code page leaves undefined.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

} // namespace

char windows1252Byte(char16_t unit)
{
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return static_cast<char>(unit);
    // A zero entry can never match here, because unit 0 has already been returned above.
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == unit)
            return static_cast<char>(0x80 + i);
    }
    // Every other unit becomes '?', including units 0x80 to 0x9F themselves and lone surrogates.
    return '?';
}

QByteArray toWindows1252(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // The low half is skipped and the high half, which is outside every range, yields the
        // single '?'.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i; // one character outside the code page, one '?'
        bytes.append(windows1252Byte(c.unicode()));
    }
    return bytes;
}

QString fromWindows1252(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        // An undefined byte in 0x80 to 0x9F keeps its own value as a UTF-16 unit.
        if (byte >= 0x80 && byte <= 0x9F && kHighControls[byte - 0x80] != 0)
            text.append(QChar(kHighControls[byte - 0x80]));
        else
            text.append(QChar(byte));
    }
    return text;
}

} // namespace kvbzu
