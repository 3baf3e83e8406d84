/*
 * Maps short folder keys to paths built from the installation settings, with one table for a local
 * installation and another for server mode. The constructor fills the table-definition server and
 * base path from the main ones when they are empty, and picks the server separator from serverOs.
 * Keys are upper-cased before lookup. Year keys subtract from the configured year, and several
 * keys create their folder through ensure before returning it. An unknown key gives the local
 * table-definition folder, or an empty string in server mode.
 */
#include "config/FolderResolver.h"
#include "util/funcoes.h"

#include "util/Error.h"

#include <QDir>

#include <optional>

namespace kvbzu {

namespace {

const QString kRootMarker = QStringLiteral("VORA_8");

// For keys "DA" and "BA" followed by an optional whole number: that number
// (1 when absent). Nullopt when the key does not start with the prefix.
std::optional<int> yearsBack(const QString& key, QStringView prefix)
{
    if (!key.startsWith(prefix))
        return std::nullopt;
    const QString rest = key.mid(prefix.size());
    // A bare "DA" or "BA" means one year back.
    if (rest.isEmpty())
        return 1;
    bool ok = false;
    // toInt accepts a sign, so the digit check is what refuses "DA-1" or "DA+2". "DA3" gives 3.
    // Any key that starts with the prefix but is followed by other text throws rather than falling
    // through to another key.
    const int n = rest.toInt(&ok);
    bool digitsOnly = true;
    for (const QChar c : rest)
        digitsOnly = digitsOnly && c >= u'0' && c <= u'9';
    if (!ok || !digitsOnly)
        throw Error(QStringLiteral("\"%1\" não é uma chave de pasta válida: depois de \"%2\" só podem vir algarismos.")
                        .arg(key, prefix.toString()));
    return n;
}

} // namespace

// bs_ separates workstation paths; server paths use "/" only when serverOs is exactly "LINUX",
// otherwise a backslash.
FolderResolver::FolderResolver(VoraSettings settings, QChar separator)
    : s_(std::move(settings)), bs_(separator),
      serverSep_(s_.serverOs == QStringLiteral("LINUX") ? u'/' : u'\\')
{
    if (s_.tabdefServer.isEmpty())
        s_.tabdefServer = s_.server;
    if (s_.tabdefBasePath.isEmpty())
        s_.tabdefBasePath = root(s_.basePath);
}

QString FolderResolver::root(const QString& path)
{
    // Cuts the path just after the first marker, matched case-insensitively but written back in
    // the marker's own case. A path without the marker is returned whole.
    const qsizetype at = path.indexOf(kRootMarker, 0, Qt::CaseInsensitive);
    return at < 0 ? path : path.left(at) + kRootMarker;
}

// For example, year "2025" and 2 give "2023"; a year that is not a number throws.
QString FolderResolver::yearMinus(int years) const
{
    bool ok = false;
    const int year = s_.year.toInt(&ok);
    if (!ok)
        throw Error(QStringLiteral("O ano \"%1\" informado no Vora.ini não é um número válido.").arg(s_.year));
    return QString::number(year - years);
}

QString FolderResolver::ensure(const QString& folder) const
{
    // QDir::mkdir creates only the last level, so a missing parent makes it fail and throw.
    if (!QDir(folder).exists() && !QDir().mkdir(folder))
        throw Error(QStringLiteral("Não é possível criar o diretório: ") + folder);
    return folder;
}

QString FolderResolver::tabdefUnder(const QString& rootPath) const
{
    const QString tabdef = QStringLiteral("TABDEF") + bs_;
    // Adds a separator only when rootPath lacks one, so none is doubled.
    return rootPath.endsWith(bs_) ? rootPath + tabdef : rootPath + bs_ + tabdef;
}

QString FolderResolver::resolve(const QString& key) const
{
    const QString upper = UpperAscii(key);
    return s_.serverMode() ? resolveServer(upper) : resolveLocal(upper);
}

QString FolderResolver::resolveLocal(const QString& key) const
{
    const QString& rb = s_.basePath;
    // basePath is joined with no separator, so it must end with one: "C:\B\" and year 2025 give
    // "C:\B\ARQ2025\".
    const QString year = rb + QStringLiteral("ARQ") + s_.year + bs_;

    if (key == u"B" || key == u"D" || key == u"BK")
        return year;
    for (const auto prefix : {u"BA", u"DA"}) {
        if (const auto n = yearsBack(key, prefix))
            return rb + QStringLiteral("ARQ") + yearMinus(*n) + bs_;
    }
    // The key's digit is the number of years back: "B3A" gives the year minus 3.
    if (key == u"B2A" || key == u"B3A" || key == u"B4A")
        return rb + QStringLiteral("ARQ") + yearMinus(key.at(1).digitValue()) + bs_;
    if (key == u"AP")
        return rb;
    if (key == u"BKAD" || key == u"BKAB")
        return ensure(year + QStringLiteral("BCK") + bs_);
    if (key == u"TPB" || key == u"TPD")
        return ensure(year + QStringLiteral("TEMP") + bs_);
    if (key == u"DE")
        return ensure(year + QStringLiteral("EXPORTA") + bs_);
    if (key == u"DI")
        return ensure(year + QStringLiteral("IMPORTA") + bs_);
    if (key == u"RTM")
        return ensure(rb + QStringLiteral("RTM") + bs_);
    if (key == u"EXE") {
        const QString r = root(rb);
        return r.endsWith(bs_) ? r : r + bs_;
    }
    // Any key not listed above gives the table-definition folder under the root.
    return tabdefUnder(root(rb));
}

QString FolderResolver::resolveServer(const QString& key) const
{
    const QString& rb = s_.basePath;
    const QString& rd = s_.serverDirectory;
    const QChar sep = serverSep_;
    const QString arq = QStringLiteral("ARQ");
    // Server-side paths are prefixed with the server name and a colon; "BK", "BKT", "BKAB" and
    // "TPB" leave the prefix off.
    const QString host = s_.server + u':';
    // Workstation paths sit under serverDirectory with bs_; server paths sit under basePath with
    // the server separator.
    const QString workstationYear = rd + arq + s_.year + bs_;
    const QString serverYear = rb + arq + s_.year + sep;

    if (key == u"D")
        return workstationYear;
    if (key == u"B")
        return host + serverYear;
    // Here "DA" is tried before "BA", and both throw on a malformed suffix.
    if (const auto n = yearsBack(key, u"DA"))
        return rd + arq + yearMinus(*n) + bs_;
    if (const auto n = yearsBack(key, u"BA"))
        return host + rb + arq + yearMinus(*n) + sep;
    if (key == u"B2A" || key == u"B3A" || key == u"B4A")
        return host + rb + arq + yearMinus(key.at(1).digitValue()) + sep;
    if (key == u"TD")
        return tabdefUnder(root(rd));
    if (key == u"TB") {
        const QString& t = s_.tabdefBasePath;
        const QString tabdef = QStringLiteral("TABDEF") + sep;
        return s_.tabdefServer + u':' + (t.endsWith(bs_) ? t + tabdef : t + sep + tabdef);
    }
    if (key == u"BK")
        return serverYear;
    if (key == u"BKT")
        return serverYear + QStringLiteral("TEMP") + sep;
    if (key == u"BKAD")
        return ensure(workstationYear + QStringLiteral("BCK") + bs_);
    if (key == u"BKAB") {
        // Creates the workstation backup folder but returns the server's backup path.
        ensure(workstationYear + QStringLiteral("BCK") + bs_);
        return serverYear + QStringLiteral("BCK") + sep;
    }
    if (key == u"AP")
        return rd;
    if (key == u"TPD")
        return ensure(workstationYear + QStringLiteral("TEMP") + bs_);
    if (key == u"TPB") {
        ensure(workstationYear + QStringLiteral("TEMP") + bs_);
        return serverYear + QStringLiteral("TEMP") + sep;
    }
    if (key == u"DE")
        return ensure(workstationYear + QStringLiteral("EXPORTA") + bs_);
    if (key == u"DI")
        return ensure(workstationYear + QStringLiteral("IMPORTA") + bs_);
    if (key == u"RTM")
        return ensure(rd + QStringLiteral("RTM") + bs_);
    if (key == u"EXE") {
        const QString r = root(rd);
        return r.endsWith(bs_) ? r : r + bs_;
    }
    // In server mode, an unknown key gives an empty string rather than a folder.
    return QString();
}

} // namespace kvbzu
