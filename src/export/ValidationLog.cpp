/*
 * Holds an export run's findings with one entry per (TIPO, ID) key, and writes them to and reads
 * them from a data-packet file whose text fields have fixed widths. ESCREVE_ERRO cuts TIPO, ID and
 * ERRO to those widths as it records, so the saved values fit the declared fields. load rebuilds
 * the list from the file's rows as they stand, without checking keys.
 */
#include "export/ValidationLog.h"

#include "config/Installation.h"
#include "util/DataPacket.h"

#include <algorithm>

namespace kvbzu {

namespace {
// Widths of the log's fixed-length text fields.
constexpr int kTipoWidth = 60;
constexpr int kIdWidth = 60;
constexpr int kErroWidth = 256;
} // namespace

bool ValidationLog::ESCREVE_ERRO(int seq, const QString& tipo, const QString& id, const QString& erro,
                                 const QString& solucao)
{
    // Keys are cut before the comparison, so two IDs that differ only after their 60th character
    // count as the same key and the second is dropped.
    const QString key1 = tipo.left(kTipoWidth);
    const QString key2 = id.left(kIdWidth);
    // This is a linear search over every finding so far, and the match ignores case, so "Acao" and
    // "ACAO" are the same key.
    const bool known = std::any_of(findings_.begin(), findings_.end(), [&](const Finding& f) {
        return f.tipo.compare(key1, Qt::CaseInsensitive) == 0 && f.id.compare(key2, Qt::CaseInsensitive) == 0;
    });
    if (known)
        return false;
    // Only SOLUCAO is kept whole, since its field is bin.hex with no width.
    findings_.append({seq, QStringLiteral("E"), key1, key2, erro.left(kErroWidth), solucao});
    return true;
}

void ValidationLog::save(const QString& path) const
{
    DataPacket packet;
    packet.fields = {
        {QStringLiteral("SEQ"), QStringLiteral("i4"), 0},
        {QStringLiteral("STATUS"), QStringLiteral("string"), 1},
        {QStringLiteral("TIPO"), QStringLiteral("string"), kTipoWidth},
        {QStringLiteral("ID"), QStringLiteral("string"), kIdWidth},
        {QStringLiteral("ERRO"), QStringLiteral("string"), kErroWidth},
        {QStringLiteral("SOLUCAO"), QStringLiteral("bin.hex"), 0},
    };
    for (const Finding& f : findings_) {
        packet.rows.append({{QStringLiteral("SEQ"), QString::number(f.seq)},
                            {QStringLiteral("STATUS"), f.status},
                            {QStringLiteral("TIPO"), f.tipo},
                            {QStringLiteral("ID"), f.id},
                            {QStringLiteral("ERRO"), f.erro},
                            {QStringLiteral("SOLUCAO"), f.solucao}});
    }
    packet.save(path);
}

QString ValidationLog::pathIn(const Installation& installation)
{
    return installation.fileInFolder(kFileName);
}

ValidationLog ValidationLog::load(const QString& path)
{
    ValidationLog log;
    for (const DataPacket::Row& r : DataPacket::load(path).rows) {
        // A SEQ that is not a number becomes 0, as toInt returns 0 on failure.
        log.findings_.append({r.value(QStringLiteral("SEQ")).toInt(), r.value(QStringLiteral("STATUS")),
                              r.value(QStringLiteral("TIPO")), r.value(QStringLiteral("ID")),
                              r.value(QStringLiteral("ERRO")), r.value(QStringLiteral("SOLUCAO"))});
    }
    return log;
}

} // namespace kvbzu
