#include "audit/RecordAmount.h"

namespace kvbzu {

AnnexMoney recordAmount(const QString& field)
{
    QString text = field.trimmed();
    text.replace(u',', u'.');
    return AnnexMoney::fromText(text);
}

} // namespace kvbzu
