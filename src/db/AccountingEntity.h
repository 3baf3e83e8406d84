#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace kvbzu {

class Tdm;

// The managing unit code of an entity as its court code column holds it
// (CODAUDESP); empty when the entity has none: no value, blank or zero.
QString managingUnitCode(const QVariant& codaudesp);

// Digits of the court's managing unit codes.
inline constexpr int kManagingUnitCodeWidth = 6;

// True when the text is a managing unit code: the court's six digits, not
// all zeros. The code starts the name of every export file, so nothing else
// is taken.
bool isManagingUnitCode(const QString& text);

// An accounting entity of TABEMPRESA.
struct AccountingEntity {
    QString name;     // NOME
    QString unitCode; // managing unit code; empty when not mapped
};

// The entity of that code, read with the code bound; none when there is no
// such entity. Raises DatabaseError when the database cannot be read.
std::optional<AccountingEntity> findAccountingEntity(Tdm& dm, const QString& entity);

} // namespace kvbzu
