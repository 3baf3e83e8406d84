#pragma once

#include <QString>

namespace kvbzu {

class RegisterDataset;
class Tdm;

// The two registers of political agents per budget unit and period: the
// expense authorizers (KVBZU_ORDENADOR) and the managers (KVBZU_GESTOR).
enum class AgentUnitKind { Ordenador, Gestor };

// What differs between the two registers; everything else is shared.
struct AgentUnitRegister {
    AgentUnitKind kind;
    QString table;
    QString alias;
    QString caption;
    QString title;
    QString warning; // "\r" is a line break
    QString allUnitsButton;
    QString allUnitsQuestion;
    QString allUnitsSuccess;
    QString listHeading;
    QString helpTopic;
    RegisterDataset Tdm::*record;
};

const AgentUnitRegister& agentUnitRegister(AgentUnitKind kind);

// The register's list: every assignment whose agent still exists, with the
// agent's CPF and name and the unit's name (empty when the unit is not
// found), in code order.
QString agentUnitListStatement(const AgentUnitRegister& reg);

} // namespace kvbzu
