/*
 * Reads an entity's name and managing unit code from TABEMPRESA and checks whether a text has the
 * court's code format.
 */
#include "db/AccountingEntity.h"

#include "db/Tdm.h"

#include <algorithm>

namespace kvbzu {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

QString managingUnitCode(const QVariant& codaudesp)
{
    if (codaudesp.isNull())
        return QString();
    const QString text = codaudesp.toString().trimmed();
    // Blank text (all_of holds on no characters) and all-zero text both count as no code; "001234"
    // is kept with its leading zeros.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c == u'0'; }))
        return QString();
    return text;
}

bool isManagingUnitCode(const QString& text)
{
    // Examples: "012345" passes; "12345" fails on length; "000000" fails on having no nonzero
    // digit; "01234a" fails on digits.
    return text.size() == kManagingUnitCodeWidth && std::all_of(text.begin(), text.end(), isDigit)
        && std::any_of(text.begin(), text.end(), [](QChar c) { return c != u'0'; });
}

std::optional<AccountingEntity> findAccountingEntity(Tdm& dm, const QString& entity)
{
    // toInt gives 0 for text that is not a number, so such text looks up entity 0.
    Rows q = dm.read(QStringLiteral("SELECT NOME, CODAUDESP FROM TABEMPRESA WHERE EMPRESA = ?"), {entity.toInt()});
    if (!q.next())
        return std::nullopt;
    // Only the first row is used; NOME loses its padding.
    return AccountingEntity{q.value(0).toString().trimmed(), managingUnitCode(q.value(1))};
}

} // namespace kvbzu
