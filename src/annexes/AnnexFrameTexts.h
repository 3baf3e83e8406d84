#pragma once

#include "annexes/AnnexClient.h"
#include "annexes/AnnexData.h"
#include "annexes/AnnexSelection.h"

#include <QString>

namespace kvbzu {

// The labels of the report frame every annex shares, by the names the
// annex data carries them under.
namespace FrameLabel {
inline const QString Municipio = QStringLiteral("ppMunicipio");   // CLNT1 of the client record
inline const QString Anexo = QStringLiteral("ppAnexo");           // "ANEXO IV"
inline const QString Periodo = QStringLiteral("lblPeriodo");      // the annex title
inline const QString Vinculo = QStringLiteral("ppVinc");          // Annex IV's link line
inline const QString Entidade = QStringLiteral("ppEntidade");
inline const QString Referencia = QStringLiteral("LReferencia");
inline const QString Resolucao = QStringLiteral("ppresolucao");
inline const QString Gestor = QStringLiteral("ppLGestor");
inline const QString CargoGestor = QStringLiteral("ppLCGestor");
inline const QString Contabilista = QStringLiteral("ppLContabilista");
inline const QString Crc = QStringLiteral("ppLCRC");
} // namespace FrameLabel

// "Entidade: Consolidado" for all entities; otherwise "Entidade: " and the
// entity entry from its fifth character on (at most 50 characters), trimmed.
QString entityLabel(const AnnexSelection& selection);
// "Referência : " + the month name in upper case + " DE " + the fiscal year
// of the client record ("Referência : MARÇO DE 2010").
QString referenceLabel(const AnnexSelection& selection, const AnnexClient& client);

// Fills the frame's labels as every annex does before its preview: the
// municipality, the annex label ("ANEXO " + roman), the title, the entity,
// the reference, the resolution caption, and the signatures (manager's name
// and office, accountant's name and CRC, in upper case). An annex that
// deviates changes or hides labels afterwards. A label left empty is null.
void fillFrame(AnnexData& data, const AnnexSelection& selection, const AnnexClient& client,
               const QString& title, const QString& resolutionCaption);

// Sets a header label; an empty text leaves it null.
void setLabel(AnnexData& data, const QString& label, const QString& text);

} // namespace kvbzu
