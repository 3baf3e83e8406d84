#include "export/files/CommitmentRules.h"

#include "util/funcoes_kvb.h"

#include <array>

namespace kvbzu {

namespace {

struct ModalityWord {
    const char* word;
    const char* modality;
};

// Looked for in this order; the first word the text holds decides.
constexpr std::array<ModalityWord, 8> kModalityWords{{
    {"PREG", "0"},
    {"CONCORR", "1"},
    {"TOMADA", "2"},
    {"CONVITE", "3"},
    {"CONCURSO", "4"},
    {"LEIL", "5"},
    {"DISPENSA", "9"},
    {"INEXI", "9"},
}};

} // namespace

QString ModalidadeLicitacao(const QString& licit)
{
    for (const ModalityWord& m : kModalityWords) {
        if (licit.contains(QLatin1String(m.word)))
            return QString::fromLatin1(m.modality);
    }
    return QStringLiteral("9");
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
