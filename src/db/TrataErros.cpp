/*
 * Turns the text of a failed database statement into the message boxes a user sees, and shows
 * them. translateDatabaseError looks for known markers in an upper-cased copy of the text and adds
 * one box for each marker it finds, in a fixed order. A maintenance-lock marker calls the lock
 * lookup, which readDatabaseLock can serve from the lock columns of CADCLI. When no box was added,
 * a generic or lost-connection message is used instead. TrataErro shows the boxes in order and
 * requests termination right after the first one when a deadlock was seen.
 */
#include "db/TrataErros.h"
#include "util/funcoes.h"

#include "db/DatabaseError.h"
#include "db/Rows.h"
#include "util/Error.h"

#include <QSqlDatabase>
#include <QVariant>

namespace kvbzu {

namespace {

const QString kAttention = QStringLiteral("Atenção!!! \r\r");

// A line feed, then the received text from the marker up to and including the
// next double quote (or to the end).
QString fragmentAt(const QString& text, qsizetype markerAt)
{
    // The search starts at the marker, so the quote found is the one that closes the name.
    // Example: for the text `violates "FK_X" on "T"` with the marker at F, the fragment is a line
    // feed followed by `FK_X"`. With no closing quote, the fragment runs to the end of the text.
    const qsizetype quote = text.indexOf(u'"', markerAt);
    const qsizetype end = quote < 0 ? text.size() : quote + 1;
    return u'\n' + text.mid(markerAt, end - markerAt);
}

UserMessage errorBox(const QString& text)
{
    return {QStringLiteral("Erro"), MessageIcon::Error, text};
}

UserMessage lockReport(const QString& errorText, const DatabaseLock& lock)
{
    // readDatabaseLock trims the columns, so a padded S still counts. Any other flag means the
    // lock marker came with no recorded lock, and the raw error text is shown alone.
    if (lock.flag != u"S")
        return errorBox(errorText);
    return errorBox(kAttention
                    + QStringLiteral("Operação não permitida, banco de dados bloqueado para manutenção!\r\r"
                                     "A Operação será cancelada.\r\rUsuário responsável pelo bloqueio: ")
                    + lock.userName + u'\r' + QStringLiteral("Mensagem do usuário: ") + lock.message
                    + QStringLiteral("\r\r") + QStringLiteral("Erro:") + errorText);
}

} // namespace

DatabaseLock readDatabaseLock(QSqlDatabase& connection)
{
    // Only the first row is read; CADCLI is expected to hold the single client record.
    Rows lock(connection, QStringLiteral("SELECT BLOQBANCO, BLOQNOME, BLOQMSG FROM CADCLI"));
    // An empty CADCLI raises Error, which translateDatabaseError catches around the lookup,
    // falling back to the generic message.
    if (!lock.run().next())
        throw Error(QStringLiteral("A tabela CADCLI não tem o registro do cliente."));
    return {lock.value(0).toString().trimmed(), lock.value(1).toString().trimmed(), lock.value(2).toString().trimmed()};
}

ErrorTranslation translateDatabaseError(const QString& errorText, const LockLookup& lookUpLock)
{
    ErrorTranslation result;
    // Markers are matched on the upper-cased copy, so letter case in the server's text does not
    // matter. Positions found in this copy are used on the original text by fragmentAt.
    const QString upper = UpperAscii(errorText);
    // The checks below are independent of each other, so one text can produce several boxes, in
    // this order.
    bool shown = false;

    if (upper.contains(u"DEADLOCK")) {
        result.messages.push_back(
            {QStringLiteral("Atenção"), MessageIcon::Warning,
             QStringLiteral("Ocorreram Problemas e o sistema será finalizado!\r\rTente novamente! Se persistir o "
                            "problema entre em contato com seu representante ou suporte técnico, informando o "
                            "problema abaixo.\r\rDescrição do problema: \r")
                 + errorText});
        // The deadlock box is pushed before any other, so it is the first one TrataErro shows and
        // the one after which termination is requested.
        result.terminate = true;
        shown = true;
    }
    if (const qsizetype at = upper.indexOf(u"VALOR_MENOR_ANULADO"); at >= 0) {
        result.messages.push_back(errorBox(
            kAttention
            + QStringLiteral("Erro de checagem! Com essa alteração o valor poderá ficar negativo devido já existir "
                             "uma anulação! \rA Operação será cancelada.\r\r Checagem:")
            + fragmentAt(errorText, at)));
        shown = true;
    }
    if (const qsizetype at = upper.indexOf(u"FK_"); at >= 0) {
        result.messages.push_back(errorBox(
            kAttention
            + QStringLiteral("Existem Registros que dependem do Registro que você está tentando alterar ou "
                             "excluir...\rA Operação será cancelada.\r\r Erro de chave estrangeira:")
            + fragmentAt(errorText, at)));
        shown = true;
    }
    // The primary-key box shows the upper-cased text rather than the original.
    if (upper.contains(u"UNIQUE INDEX") || upper.contains(u"PK_")) {
        result.messages.push_back(errorBox(
            kAttention + QStringLiteral("Violação de Chave Primária! Registro já Existe...\r\rA Operação será cancelada.\r")
            + upper));
        shown = true;
    }
    if (upper.contains(u"MUST HAVE A VALUE")) {
        result.messages.push_back(
            errorBox(kAttention + QStringLiteral("Campo de Preencimento Obrigatório!!!\r\rFavor Informar um Valor")));
        shown = true;
    }
    if (upper.contains(u"COLUMN UNKNOWN")) {
        result.messages.push_back(errorBox(
            kAttention
            + QStringLiteral("Campo não encontrado na Tabela do Banco de Dados...\rEfetuar Atualização do TABDEF..."
                             "\r\rPode ser Necessário Atualizar o Banco do Exercicio Anterior\r\rErro Campo Não "
                             "Encontrado:")
            + upper));
        shown = true;
    }
    // These markers keep their accented letters in lower case, so they match only where UpperAscii
    // leaves those letters as they were.
    if (upper.contains(u"OPERAçãO NãO PERMITIDA, BANCO DE DADOS BLOQUEADO!")
        || upper.contains(u"FALHA CATASTRóFICA")) {
        try {
            result.messages.push_back(lockReport(errorText, lookUpLock()));
            shown = true;
        } catch (...) {
            // The lookup failing withdraws what the earlier rows reported, and
            // the generic message follows them.
            shown = false;
        }
    }
    if (!shown) {
        // A connection that is gone is told as such, the engine's text as the detail.
        const DatabaseError byText(errorText);
        // DatabaseError judges from the text alone whether the connection was lost; otherwise the
        // generic heading is followed by the raw text.
        result.messages.push_back(errorBox(byText.connectionLost() ? byText.explained()
                                                                   : QStringLiteral("Ocorreram Problemas...\r") + errorText));
    }
    return result;
}

bool TrataErro(const QString& errorText, MessageService& messages, const LockLookup& lookUpLock,
               const std::function<void()>& requestTermination)
{
    // The translation, the lock lookup and the display all run inside the try, so error handling
    // never raises to its caller.
    try {
        const ErrorTranslation translation = translateDatabaseError(errorText, lookUpLock);
        for (std::size_t i = 0; i < translation.messages.size(); ++i) {
            messages.show(translation.messages[i]);
            // Termination is requested once, after the first box; the remaining boxes are still
            // shown afterwards.
            if (i == 0 && translation.terminate && requestTermination)
                requestTermination();
        }
    } catch (...) {
        // Showing a message must never turn into a second failure.
    }
    return true;
}

} // namespace kvbzu
