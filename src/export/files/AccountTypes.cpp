/*
 * Derives the codes and type codes that the account files send, from an account's code, its entity
 * and its bank classification, using the prefix table below for chart accounts.
 */
#include "export/files/AccountTypes.h"

#include "util/funcoes_kvb.h"

#include <array>
#include <initializer_list>

namespace kvbzu {

namespace {

struct TypeByPrefix {
    std::initializer_list<const char*> prefixes;
    const char* type;
};

// Checked in this order; the first rule with a matching prefix wins.
const std::array<TypeByPrefix, 6> kChartAccountTypes{{
    {{"311", "312"}, "1"},
    {{"1111", "1112", "1117", "1118", "153", "1411", "1412", "2211", "2212", "4111", "4112", "162"}, "2"},
    {{"121", "163", "151", "152"}, "3"},
    {{"1119", "1419", "2219", "4119"}, "2"},
    {{"24"}, "5"},
    {{"32"}, "6"},
}};

} // namespace

QString CodigoContaEntidade(const QString& balco, const QString& empresa)
{
    return balco + ZerosEsquerda(empresa, 2);
}

QString TipoContaContabil(const QString& balco)
{
    // Rules are scanned in table order, and prefixes within a rule from left to right. For
    // example, 1112050 matches 1112 and gives "2", and 2410 matches 24 and gives "5". 5111 matches
    // nothing and gives "7".
    for (const TypeByPrefix& rule : kChartAccountTypes) {
        for (const char* prefix : rule.prefixes) {
            if (balco.startsWith(QLatin1String(prefix)))
                return QString::fromLatin1(rule.type);
        }
    }
    return QStringLiteral("7");
}

QString TipoContaBancaria(const QString& balco, const QString& classificacao)
{
    // A classification with no digits, such as a blank one, falls back to the account's group.
    const QString kind = SoNumeros(classificacao).trimmed();
    if (!kind.isEmpty())
        return kind;
    const QString group = balco.left(4);
    if (group == u"3113" || group == u"3121")
        return QStringLiteral("5");
    if (group == u"3114")
        return QStringLiteral("2");
    return QStringLiteral("1");
}

} // namespace kvbzu
