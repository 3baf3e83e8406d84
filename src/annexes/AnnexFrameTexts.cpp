/*
 * Builds the frame's header texts from the selection and the client record and stores them in the
 * AnnexData header through setLabel. setLabel turns an empty text into a null value, so the frame
 * leaves that label out.
 */
#include "annexes/AnnexFrameTexts.h"

namespace kvbzu {

QString entityLabel(const AnnexSelection& selection)
{
    if (selection.isConsolidated())
        return QStringLiteral("Entidade: Consolidado");
    // Skips the first four characters of the entity entry and keeps at most 50. For example, "001
    // CAMARA MUNICIPAL" gives "Entidade: CAMARA MUNICIPAL".
    return QStringLiteral("Entidade: ") + selection.entityText.mid(4, 50).trimmed();
}

QString referenceLabel(const AnnexSelection& selection, const AnnexClient& client)
{
    return QStringLiteral("Referência : ") + selection.monthName().toUpper() + QStringLiteral(" DE ") + client.mexer;
}

void setLabel(AnnexData& data, const QString& label, const QString& text)
{
    data.header.set(label, text.isEmpty() ? QVariant() : QVariant(text));
}

void fillFrame(AnnexData& data, const AnnexSelection& selection, const AnnexClient& client, const QString& title,
               const QString& resolutionCaption)
{
    // Setting a label again later replaces it in place, so an annex can change or hide any of
    // these labels afterwards.
    setLabel(data, FrameLabel::Municipio, client.CLNT1);
    setLabel(data, FrameLabel::Anexo, QStringLiteral("ANEXO ") + data.annex);
    setLabel(data, FrameLabel::Periodo, title);
    setLabel(data, FrameLabel::Entidade, entityLabel(selection));
    setLabel(data, FrameLabel::Referencia, referenceLabel(selection, client));
    setLabel(data, FrameLabel::Resolucao, resolutionCaption);
    setLabel(data, FrameLabel::Gestor, client.AUTORIZN.toUpper());
    setLabel(data, FrameLabel::CargoGestor, client.AUTORIZC.toUpper());
    setLabel(data, FrameLabel::Contabilista, client.CONN.toUpper());
    setLabel(data, FrameLabel::Crc, client.CON.toUpper());
}

} // namespace kvbzu
