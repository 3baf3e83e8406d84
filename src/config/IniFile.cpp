/*
 * Reads and rewrites an INI file one line at a time. load decodes the bytes as UTF-8, falls back
 * to Windows-1252 when they are not valid UTF-8, drops a BOM, notes whether lines end in CRLF and
 * splits the text into lines. save joins the lines back with the same line end and encoding.
 * Lookups use sectionRange to find the lines between a header and the next header, then keyIndex
 * to find a key line inside them. Every public call loads the file anew, and writeString changes
 * or adds one line before saving, so all other lines go back unchanged.
 */
#include "config/IniFile.h"

#include "util/Error.h"
#include "util/Windows1252.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <optional>

namespace kvbzu {

namespace {

// A line is a header only when its trimmed text is bracketed at both ends; the name inside is
// trimmed too, so "[ VORA ]" gives "VORA".
std::optional<QString> sectionName(const QString& line)
{
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith(u'[') && trimmed.endsWith(u']'))
        return trimmed.mid(1, trimmed.size() - 2).trimmed();
    return std::nullopt;
}

struct KeyLine {
    QString key;
    QString value;
};

// Splits at the first '=', so "X=a=b" gives key "X" and value "a=b"; lines starting with ';' and
// lines without '=' are not key lines.
std::optional<KeyLine> keyLine(const QString& line)
{
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0 || line.trimmed().startsWith(u';'))
        return std::nullopt;
    QString value = line.mid(eq + 1).trimmed();
    // Only one matching pair is removed: "\"abc\"" gives abc, while "\"abc'" keeps both quote
    // marks.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return KeyLine{line.left(eq).trimmed(), value};
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Index range [first, last) of the lines inside a section, first being the
// line after the header; nullopt when the section is not in the file.
std::optional<std::pair<qsizetype, qsizetype>> sectionRange(const QStringList& lines, const QString& section)
{
    // The first header with a matching name wins; a later section of the same name is never
    // searched or written.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto name = sectionName(lines.at(i));
        if (!name || !sameName(*name, section))
            continue;
        qsizetype end = i + 1;
        while (end < lines.size() && !sectionName(lines.at(end)))
            ++end;
        return std::make_pair(i + 1, end);
    }
    return std::nullopt;
}

// The first matching key in the range wins, for reading and for replacing alike; later duplicates
// stay as they are.
std::optional<qsizetype> keyIndex(const QStringList& lines, std::pair<qsizetype, qsizetype> range, const QString& key)
{
    for (qsizetype i = range.first; i < range.second; ++i) {
        const auto kv = keyLine(lines.at(i));
        if (kv && sameName(kv->key, key))
            return i;
    }
    return std::nullopt;
}

} // namespace

IniFile::IniFile(QString path) : path_(std::move(path)) {}

IniFile::Content IniFile::load() const
{
    Content content;
    QFile file(path_);
    // A file that cannot be opened (for example, one not yet created) reads as no lines, so every
    // key gets its default and the first write creates the file as UTF-8 with LF line ends.
    if (!file.open(QIODevice::ReadOnly))
        return content;
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        text = fromWindows1252(bytes);
        content.windows1252 = true;
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // One CRLF anywhere marks the whole file as CRLF; a lone CR stays inside its line.
    content.crlf = text.contains(QStringLiteral("\r\n"));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    content.lines = text.split(u'\n');
    // A final line end would leave an empty last element; dropping it keeps save, which always
    // appends one line end, from adding a blank line on every write.
    if (!content.lines.isEmpty() && content.lines.back().isEmpty())
        content.lines.removeLast();
    return content;
}

void IniFile::save(const Content& content) const
{
    const QString eol = content.crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    const QString text = content.lines.join(eol) + eol;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old file in place.
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(content.windows1252 ? toWindows1252(text) : text.toUtf8()) < 0
        || !file.commit()) {
        throw Error(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(path_, file.errorString()));
    }
}

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const
{
    return snapshot().readString(section, key, defaultValue);
}

IniFile::Snapshot IniFile::snapshot() const
{
    Snapshot snapshot;
    snapshot.lines_ = load().lines;
    return snapshot;
}

QString IniFile::Snapshot::readString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const auto range = sectionRange(lines_, section);
    if (!range)
        return defaultValue;
    const auto index = keyIndex(lines_, *range, key);
    if (!index)
        return defaultValue;
    // keyIndex matched this line through keyLine, so the optional holds a value here.
    return keyLine(lines_.at(*index))->value;
}

bool IniFile::hasKey(const QString& section, const QString& key) const
{
    const Content content = load();
    const auto range = sectionRange(content.lines, section);
    return range && keyIndex(content.lines, *range, key).has_value();
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    Content content = load();
    // The value is written raw; when it is read back, its surrounding blanks and one pair of
    // enclosing quotes are dropped.
    const QString line = key + u'=' + value;
    const auto range = sectionRange(content.lines, section);
    if (!range) {
        // A new section is appended at the end, preceded by a blank line unless the file is empty
        // or already ends with a blank line.
        if (!content.lines.isEmpty() && !content.lines.back().trimmed().isEmpty())
            content.lines.append(QString());
        content.lines.append(u'[' + section + u']');
        content.lines.append(line);
    } else if (const auto index = keyIndex(content.lines, *range, key)) {
        content.lines[*index] = line;
    } else {
        // After the section's last non-blank line, so a blank line before the
        // next section stays where it was.
        qsizetype insertAt = range->second;
        while (insertAt > range->first && content.lines.at(insertAt - 1).trimmed().isEmpty())
            --insertAt;
        content.lines.insert(insertAt, line);
    }
    save(content);
}

} // namespace kvbzu
