/*
 * Turns a failed or unanswered attach to the fiscal year's database into a Portuguese explanation
 * for the user. whatIsWrong checks causes in a fixed order: Vora.ini present and readable, a
 * four-digit year, server mode, then the local file's folder, existence, readability and header.
 * Only after those checks pass does it match the engine's text against the held and damaged marker
 * lists. describeUnopenableDatabase adds the engine's trimmed text as a detail.
 * describeUnansweredAttach handles a timed-out attach, and in local mode it points at the folder
 * engineLockFolder returns.
 */
#include "db/DatabaseDiagnosis.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace kvbzu {

namespace {

// Starts with a blank line so the engine's text reads as a separate paragraph. It is added only
// when that text is not blank.
const QString kDetail = QStringLiteral("\n\nDetalhe do banco de dados: ");

bool isFourDigitYear(const QString& year)
{
    // Takes no trimming, so exactly four ASCII digits pass; "123", "12345" and a year padded with
    // a space are all rejected.
    return year.size() == 4 && std::all_of(year.begin(), year.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The first bytes of a database file: a Firebird database begins with a
// header page whose first byte is the header page type (1).
bool looksLikeDatabase(const QString& path)
{
    // A file that cannot be opened counts as not a database, so the caller reports it as not a
    // database or truncated.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray start = file.read(1024);
    // A file shorter than 1024 bytes fails here even if its first byte is right; the caller
    // reports that as truncated.
    return start.size() == 1024 && start.at(0) == 1;
}

// Texts of the engine for a database file that another process opened
// alone (the embedded engine keeps a database for one process).
const QStringList kHeldMarkers = {
    QStringLiteral("already opened with engine instance"),
    QStringLiteral("I/O error during \"lock\" operation"),
};

// Texts of the engine for a database file whose pages are not what they
// should be.
const QStringList kDamagedMarkers = {
    QStringLiteral("is not a valid database"),
    QStringLiteral("appears corrupt"),
    QStringLiteral("page appears encrypted"),
    QStringLiteral("File size is less than expected"),
    QStringLiteral("wrong page type"),
    QStringLiteral("consistency check"),
    QStringLiteral("checksum error"),
};

bool containsAny(const QString& text, const QStringList& markers)
{
    // Matching is by case-insensitive substring, so a marker anywhere in a longer engine message
    // counts.
    return std::any_of(markers.begin(), markers.end(),
                       [&text](const QString& marker) { return text.contains(marker, Qt::CaseInsensitive); });
}

QString whatIsWrong(const Installation& installation, const QString& location, const QString& engineText)
{
    // Made absolute so the message names a file the user can find, whatever the working directory.
    const QString voraIni = QFileInfo(installation.voraIni().path()).absoluteFilePath();
    const QFileInfo ini(voraIni);
    if (!ini.exists())
        return QStringLiteral("O arquivo de configuração \"%1\" não existe.").arg(voraIni);
    // Both checks must pass: the file's permissions and an actual open for reading.
    if (!ini.isReadable() || !QFile(voraIni).open(QIODevice::ReadOnly))
        return QStringLiteral("O arquivo de configuração \"%1\" não pode ser lido (sem permissão de leitura).")
            .arg(voraIni);
    const VoraSettings settings = installation.voraSettings();
    // A year made only of whitespace is reported as missing rather than as an invalid year.
    if (settings.year.trimmed().isEmpty())
        return QStringLiteral("O arquivo de configuração \"%1\" não informa o exercício (chave \"Ano\" da seção "
                              "[VORA]) ou está vazio.")
            .arg(voraIni);
    if (!isFourDigitYear(settings.year))
        return QStringLiteral("O exercício \"%1\" informado no arquivo de configuração \"%2\" não é um ano válido.")
            .arg(settings.year, voraIni);
    // In server mode the location is on the server, so no local file checks apply; the message
    // names the location and the server instead.
    if (settings.serverMode())
        return QStringLiteral("Não foi possível abrir o banco de dados \"%1\" no servidor \"%2\": verifique se o "
                              "servidor está ligado, se o banco existe nele e se a rede está funcionando.")
            .arg(location, settings.server);

    const QFileInfo database(location);
    const QString path = database.absoluteFilePath();
    if (!database.exists()) {
        // Tells a missing year folder, meaning the installation lacks that year, apart from a
        // missing file inside a folder that exists.
        if (!database.absoluteDir().exists())
            return QStringLiteral("A instalação não tem o exercício %1: a pasta \"%2\" não existe (banco de dados "
                                  "procurado: \"%3\").")
                .arg(settings.year, QDir::toNativeSeparators(database.absolutePath()), path);
        return QStringLiteral("O banco de dados do exercício %1 não existe: \"%2\".").arg(settings.year, path);
    }
    if (!database.isReadable())
        return QStringLiteral("O banco de dados \"%1\" não pode ser lido (sem permissão de leitura).").arg(path);
    if (!looksLikeDatabase(path))
        return QStringLiteral("O arquivo \"%1\" não é um banco de dados ou está truncado (danificado).").arg(path);
    // Reached only when the file exists, is readable and has a database header, so a missing file
    // is never reported as held or damaged.
    if (const QString cause = engineCauseExplained(engineText, path); !cause.isEmpty())
        return cause;
    // Fallback when nothing local is wrong and the engine's text matches no marker; the engine
    // detail is still added by the caller.
    return QStringLiteral("O banco de dados \"%1\" não pôde ser aberto.").arg(path);
}

} // namespace

QString describeUnopenableDatabase(const Installation& installation, const QString& location, const QString& engineText)
{
    QString text = whatIsWrong(installation, location, engineText);
    // Engine text that is empty or only whitespace adds no detail.
    if (!engineText.trimmed().isEmpty())
        text += kDetail + engineText.trimmed();
    return text;
}

QString engineCauseExplained(const QString& engineText, const QString& database)
{
    // Without a path the sentence uses a generic subject, which lets callers that lack the file
    // name reuse it.
    const QString named = database.isEmpty() ? QStringLiteral("O banco de dados")
                                             : QStringLiteral("O banco de dados \"%1\"").arg(database);
    // Held markers are checked before damaged ones, so a text matching both is reported as held by
    // another program.
    if (containsAny(engineText, kHeldMarkers))
        return named
            + QStringLiteral(" está em uso por outro programa que o abriu só para si (outra janela do KVB-ZU, o "
                             "kvbzu-cli ou uma ferramenta do Firebird neste computador). Feche esse programa e tente "
                             "novamente; para usar o banco em vários programas ao mesmo tempo, instale-o no servidor "
                             "(modo servidor do Vora.ini).");
    if (containsAny(engineText, kDamagedMarkers))
        return named
            + QStringLiteral(" está danificado: o arquivo está incompleto ou tem páginas inválidas. Não gere arquivos "
                             "nem relatórios com ele: restaure a última cópia de segurança do banco ou peça ao "
                             "suporte que o verifique e repare.");
    // Empty means no known cause, and callers then keep their own text.
    return QString();
}

QString engineLockFolder()
{
    const QString configured = qEnvironmentVariable("FIREBIRD_LOCK");
    // An unset or empty FIREBIRD_LOCK gives the standard folder.
    return configured.isEmpty() ? QStringLiteral("/tmp/firebird") : configured;
}

QString describeUnansweredAttach(const Installation& installation, const QString& location, int seconds)
{
    const QString waited =
        QStringLiteral("O banco de dados \"%1\" não respondeu ao pedido de conexão em %2 segundos.").arg(location).arg(seconds);
    // In server mode a timeout is blamed on the server or the network; otherwise it is blamed on a
    // stale lock left in the lock folder.
    if (installation.voraSettings().serverMode())
        return waited
            + QStringLiteral("\n\nVerifique se o servidor de banco de dados está ligado e respondendo e se a rede "
                             "está funcionando; depois abra o programa novamente.");
    return waited
        + QStringLiteral("\n\nUm programa que usava o banco de dados terminou de forma anormal e deixou presa a trava "
                         "do banco, guardada na pasta \"%1\". Feche todos os programas que usam o banco (o KVB-ZU, a "
                         "linha de comando kvbzu-cli e as ferramentas do Firebird) e apague os arquivos dessa pasta; "
                         "se não tiver permissão, peça ao administrador ou reinicie o computador.")
              .arg(engineLockFolder());
}

} // namespace kvbzu
