#pragma once

#include <QString>
#include <QStringList>

namespace kvbzu {

// A plain INI file as the installation shares it between programs.
// Section and key names are case-insensitive; a missing key reads as the
// given default; values are read as written (no escape processing, only
// surrounding blanks and one pair of enclosing quotes are dropped); every
// write goes to disk at once and leaves all other lines of the file as they
// were. The file is read on every call, so changes made by other programs are
// seen at the next read. Files in the ANSI code page and in UTF-8 are both
// read, and a rewritten file keeps the encoding and line ends it had.
class IniFile {
public:
    explicit IniFile(QString path);

    const QString& path() const { return path_; }

    QString readString(const QString& section, const QString& key,
                       const QString& defaultValue = QString()) const;

    // The file as read once, for taking several keys from it without
    // reading it again; read as readString reads.
    class Snapshot {
    public:
        QString readString(const QString& section, const QString& key,
                           const QString& defaultValue = QString()) const;

    private:
        friend class IniFile;
        QStringList lines_;
    };
    Snapshot snapshot() const;

    bool hasKey(const QString& section, const QString& key) const;

    // Raises kvbzu::Error when the file cannot be written.
    void writeString(const QString& section, const QString& key, const QString& value);

private:
    struct Content {
        QStringList lines;
        bool windows1252 = false;
        bool crlf = false;
    };
    Content load() const;
    void save(const Content& content) const;

    QString path_;
};

} // namespace kvbzu
