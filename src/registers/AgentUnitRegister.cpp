/*
 * Keeps one fixed description for each agent-unit register, authorizers and managers. Each is a
 * function-local static built on first use and returned by reference. Also builds the SQL list
 * statement for either register from its alias and table name.
 */
#include "registers/AgentUnitRegister.h"

#include "db/Tdm.h"

namespace kvbzu {

const AgentUnitRegister& agentUnitRegister(AgentUnitKind kind)
{
    // Fields follow the struct's order: kind, table, alias, caption, title, warning, the three
    // all-units texts, list heading, help topic, and the Tdm member holding the register's
    // dataset.
    static const AgentUnitRegister authorizers{
        AgentUnitKind::Ordenador,
        QStringLiteral("KVBZU_ORDENADOR"),
        QStringLiteral("O"),
        QStringLiteral("Cadastro de Ordenador de Despesa"),
        QStringLiteral("  Cadastro de Ordenadores de Despesa"),
        QStringLiteral("Atenção! não cadastre o mesmo ordenador para a mesma unidade \rno mesmo período!"),
        QStringLiteral("Cadastrar Ordenador para todas as Unidade Orçamentárias"),
        QStringLiteral("Deseja Cadastrar o Mesmo Ordenador de Despesa para Todas a Unidades Orçamentárias?"),
        QStringLiteral("Ordenadores de Despesa Cadastrados Com Sucesso!"),
        QStringLiteral("Lista de Ordenadores de Despesa"),
        QStringLiteral("::/IDH_Topic2210.htm"),
        &Tdm::cdsORDENADOR,
    };
    static const AgentUnitRegister managers{
        AgentUnitKind::Gestor,
        QStringLiteral("KVBZU_GESTOR"),
        QStringLiteral("G"),
        QStringLiteral("Cadastro de Gestores por Unidade Orçamentária "),
        QStringLiteral("  Cadastro de Gestores por Unidade Orçamentária "),
        QStringLiteral("Atenção! não cadastre o mesmo gestor para a mesma unidade \rno mesmo período!"),
        QStringLiteral("Cadastrar Gestores para todas as Unidade Orçamentárias"),
        QStringLiteral("Deseja Cadastrar o Mesmo Gestor para Todas a Unidades Orçamentárias?"),
        QStringLiteral("Gestores Cadastrados Com Sucesso!"),
        QStringLiteral("Lista de Gestores por Unidade Orçamentária"),
        QStringLiteral("::/IDH_Topic2220.htm"),
        &Tdm::cdsGESTOR,
    };
    // Any kind other than Ordenador gets the managers' description.
    return kind == AgentUnitKind::Ordenador ? authorizers : managers;
}

QString agentUnitListStatement(const AgentUnitRegister& reg)
{
    // %1 is the alias and %2 the table, giving for example "FROM KVBZU_ORDENADOR O". The inner
    // join drops assignments whose agent row is gone. The left join compares characters 2 to 6 of
    // CODLO with UNIDADE, so CODLO "012345" matches UNIDADE "12345".
    return QStringLiteral("SELECT %1.CODIGO, %1.CODIGO_AG, A.CPF, A.NOME, %1.UNIDADE, T.NOME AS \"NOME_UNIDADE\", "
                          "%1.DTINI, %1.DTFIM FROM %2 %1 INNER JOIN KVBZU_AGENTEPOLITICO A ON A.CODIGO = %1.CODIGO_AG "
                          "LEFT JOIN  TABUNIDADE T ON SUBSTRING(T.CODLO FROM 2 FOR 5) = %1.UNIDADE ORDER BY %1.CODIGO")
        .arg(reg.alias, reg.table);
}

} // namespace kvbzu
