#include "export/files/CommitmentRules.h"

#include "util/funcoes_kvb.h"

#include <array>

namespace kvbzu {

namespace {

struct ModalityWord {
    const char* word;
    const char* commitment; // the commitments file
    const char* carryOver;  // the carry-over file
};

// Looked for in this order; the first word the text holds decides. The two
// files' layouts differ on purpose: the commitments file sends a waiver
// ("DISPENSA") and a non-requirement ("INEXI") as "9", like a commitment
// without bidding; the carry-over file tells them apart as "6" and "8".
constexpr std::array<ModalityWord, 8> kModalityWords{{
    {"PREG", "0", "0"},
    {"CONCORR", "1", "1"},
    {"TOMADA", "2", "2"},
    {"CONVITE", "3", "3"},
    {"CONCURSO", "4", "4"},
    {"LEIL", "5", "5"},
    {"DISPENSA", "9", "6"},
    {"INEXI", "9", "8"},
}};

const ModalityWord* modalityWord(const QString& licit)
{
    for (const ModalityWord& m : kModalityWords) {
        if (licit.contains(QLatin1String(m.word)))
            return &m;
    }
    return nullptr;
}

} // namespace

QString ModalidadeLicitacao(const QString& licit)
{
    const ModalityWord* m = modalityWord(licit);
    return QString::fromLatin1(m ? m->commitment : "9");
}

QString ModalidadeLicitacaoRestos(const QString& licit)
{
    const ModalityWord* m = modalityWord(licit);
    return QString::fromLatin1(m ? m->carryOver : "9");
}

QString TipoEmpenho(const QString& tpem)
{
    const QString type = tpem.trimmed();
    if (type == u"OR" || type == u"AD")
        return QStringLiteral("1");
    if (type == u"ES" || type == u"RD")
        return QStringLiteral("2");
    if (type == u"GL")
        return QStringLiteral("3");
    return QString();
}

QString HistoricoEmpenho(const QString& produ)
{
    const QString history = LimpaTexto(RemoveQuebraLinha(produ)).left(510);
    return history.isEmpty() ? QStringLiteral("NADA INFORMADO") : history;
}

} // namespace kvbzu
