/*
 * Builds the link line shown in the frame and the SQL condition that filters rows by link group
 * and code, binding the group and code as positional parameters.
 */
#include "annexes/AnnexLinkLine.h"

#include "annexes/AnnexFrameTexts.h"

namespace kvbzu {

void setLinkLine(AnnexData& data, const AnnexSelection& selection)
{
    if (selection.VGRUPO.trimmed().isEmpty())
        data.hideHeader(FrameLabel::Vinculo);
    else
        setLabel(data, FrameLabel::Vinculo,
                 QStringLiteral("VINGRUPO = ") + selection.VGRUPO + QStringLiteral(" VINCODIGO = ") + selection.VCODIGO);
}

QString linkCondition(const QString& alias, const AnnexSelection& selection, QVariantList& values)
{
    // The alias is written into the SQL text itself. The group is bound with a trailing %, so a
    // group of " 01 " matches any VINGRUPO that starts with 01.
    QString sql = QStringLiteral(" AND %1.VINGRUPO LIKE CAST(? AS VARCHAR(64))").arg(alias);
    values << selection.VGRUPO.trimmed() + u'%';
    if (!selection.VCODIGO.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND %1.VINCODIGO LIKE CAST(? AS VARCHAR(64))").arg(alias);
        values << selection.VCODIGO.trimmed() + u'%';
    }
    return sql;
}

} // namespace kvbzu
