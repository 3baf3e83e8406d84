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

constexpr std::array<const char*, 10> kPayrollElements{
    "3.1.90.01", "3.1.90.03", "3.1.90.04", "3.1.90.05", "3.1.90.08",
    "3.1.90.09", "3.1.90.11", "3.1.90.16", "3.1.90.91", "3.1.90.92",
};

} // namespace

QString NumeroProcessoLicitacao(const QString& numlic)
{
    if (numlic.isEmpty())
        return QStringLiteral("000000000");
    const qsizetype slash = numlic.indexOf(u'/');
    if (slash < 0)
        return ZerosEsquerda(numlic, 9);
    const QString number = numlic.left(slash);
    const QString year = numlic.mid(slash + 1).trimmed().left(10);
    if (year.startsWith(u'0') || year.startsWith(u'1'))
        return ZerosEsquerda(number + QStringLiteral("20") + year, 9);
    if (year.startsWith(u'9'))
        return ZerosEsquerda(number + QStringLiteral("19") + year, 9);
    return number;
}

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

QString TipoObjeto(const QString& grupo, const QString& elemento)
{
    if (grupo == u"1")
        return QStringLiteral("6");
    if (elemento == u"35" || elemento == u"36" || elemento == u"39")
        return QStringLiteral("1");
    if (elemento == u"30" || elemento == u"52")
        return QStringLiteral("3");
    if (elemento == u"51")
        return QStringLiteral("4");
    return QStringLiteral("7");
}

bool ElementoFolhaPagamento(const QString& categoria, const QString& grupo, const QString& modalidade,
                            const QString& elemento)
{
    const QString element = categoria + u'.' + grupo + u'.' + modalidade + u'.' + elemento;
    for (const char* payroll : kPayrollElements) {
        if (element == QLatin1String(payroll))
            return true;
    }
    return false;
}

QString HistoricoEmpenho(const QString& produ)
{
    const QString history = LimpaTexto(RemoveQuebraLinha(produ)).left(510);
    return history.isEmpty() ? QStringLiteral("NADA INFORMADO") : history;
}

QString TipoRetencao(const QString& codre)
{
    const QString prefix = codre.left(7);
    if (prefix == u"1113.05")
        return QStringLiteral("1");
    if (prefix == u"1112.04")
        return QStringLiteral("2");
    return QStringLiteral("5");
}

} // namespace kvbzu
