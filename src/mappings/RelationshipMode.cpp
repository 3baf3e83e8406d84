/*
 * Builds the three fixed descriptions of the relationship window's modes and returns them by mode.
 * Each gives the window texts, picker kind and title, the table that is written back, the grid
 * columns, and SQL fragments that RelationshipList joins together. selectHead ends inside an open
 * WHERE, so the exclusion, entity condition and ORDER BY can be appended. countHead repeats the
 * same FROM and WHERE as a COUNT, for the extra-budget modes. budgetRevenue sets no countHead and
 * no BALCOEMP column.
 */
#include "mappings/RelationshipMode.h"

#include "mappings/CodeTable.h"

namespace kvbzu {

namespace {

// The account code followed by the entity number with at least two digits
// (account 211100 of entity 1 shows 21110001), for display only.
QString accountOfEntity(const QString& table)
{
    // The '' || branch turns the entity number into text, so both IIF branches concatenate the
    // same way.
    return QStringLiteral(", %1.BALCO || IIF(%1.EMPRESA < 10, '0' || %1.EMPRESA, '' || %1.EMPRESA) AS BALCOEMP")
        .arg(table);
}

RelationshipModeInfo budgetRevenue()
{
    RelationshipModeInfo m;
    m.title = QStringLiteral("   08 - Relacionamento da Receita Orçamentária");
    m.tabName = QStringLiteral("tabOrcamentaria");
    m.tabTitle = QStringLiteral("RECEITA ORÇAMENTÁRIA");
    m.caption = QStringLiteral("Relacionamento da Receita Orçamentária");
    m.pickerKind = CodeTable::kBudgetRevenue;
    m.pickerTitle = QStringLiteral("11 - Código da Receita Orçamentária");
    m.helpTopic = QStringLiteral("::/IDH_Topic2260.htm");
    m.table = QStringLiteral("RECDIS");
    m.codeField = QStringLiteral("CODRE");
    m.nameField = QStringLiteral("NOMRE");
    m.columns = {{QStringLiteral("EXP_KVB"), QStringLiteral("KVB")},
                 {QStringLiteral("BALCO_KVB"), QStringLiteral("PLANO KVB")},
                 {QStringLiteral("CODRE"), QStringLiteral("COD RECEITA")},
                 {QStringLiteral("FICHA"), QStringLiteral("FICHA")},
                 {QStringLiteral("NOMRE"), QStringLiteral("NOME RECEITA")}};
    // EXTRA='N' keeps budget revenues apart from the extra revenues, which live in the same RECDIS
    // table.
    m.selectHead = QStringLiteral("SELECT RECDIS.BALCO_KVB, RECDIS.FICHA, RECDIS.CODRE, RECTAB.NOMRE, RECDIS.BALCO, "
                                  "RECDIS.EMPRESA, RECDIS.EXP_KVB FROM RECDIS INNER JOIN RECTAB ON "
                                  "RECTAB.CODRE=RECDIS.CODRE WHERE RECDIS.EXTRA='N' ");
    // open orders budget revenues by CODRE and filter orders them by BALCO. rowOfAccount returns
    // the first prefix match in whichever order was loaded last.
    m.openOrder = QStringLiteral(" order by RECDIS.CODRE");
    m.filterOrder = QStringLiteral(" order by RECDIS.BALCO");
    m.entityColumn = QStringLiteral("RECDIS.EMPRESA");
    return m;
}

RelationshipModeInfo extraRevenue()
{
    RelationshipModeInfo m;
    m.title = QStringLiteral("   09 - Relacionamento da Receita Extra");
    m.tabName = QStringLiteral("tReceita");
    m.tabTitle = QStringLiteral("FICHA DE RECEITA");
    m.caption = QStringLiteral("Relacionamento da Receita Extra Orçamentária");
    m.pickerKind = CodeTable::kExtraRevenue;
    m.pickerTitle = QStringLiteral("08 - Código da Receita Extra");
    m.helpTopic = QStringLiteral("::/IDH_Topic2270.htm");
    m.table = QStringLiteral("RECDIS");
    m.codeField = QStringLiteral("CODRE");
    m.nameField = QStringLiteral("NOMRE");
    m.columns = {{QStringLiteral("EXP_KVB"), QStringLiteral("KVB")},
                 {QStringLiteral("BALCO_KVB"), QStringLiteral("PLANO KVB")},
                 {QStringLiteral("BALCOEMP"), QStringLiteral("BALCO")},
                 {QStringLiteral("FICHA"), QStringLiteral("FICHA")},
                 {QStringLiteral("NOMRE"), QStringLiteral("NOME RECEITA")},
                 {QStringLiteral("CODRE"), QStringLiteral("COD RECEITA")}};
    // BALCOEMP is computed only for the extra modes. The grid shows it under the heading "BALCO".
    m.selectHead = QStringLiteral("SELECT RECDIS.BALCO_KVB, RECDIS.FICHA, RECDIS.CODRE, RECTAB.NOMRE, RECDIS.BALCO, "
                                  "RECDIS.EMPRESA, RECDIS.EXP_KVB")
        + accountOfEntity(m.table)
        + QStringLiteral("  FROM RECDIS INNER JOIN RECTAB ON RECTAB.CODRE=RECDIS.CODRE WHERE RECDIS.EXTRA='S' ");
    // The FROM and WHERE match selectHead, so the count covers the same rows the list would show.
    m.countHead = QStringLiteral("SELECT COUNT(*) AS TOT FROM RECDIS INNER JOIN RECTAB ON RECTAB.CODRE=RECDIS.CODRE "
                                 "WHERE RECDIS.EXTRA='S' ");
    m.openOrder = QStringLiteral(" order by RECDIS.BALCO");
    m.filterOrder = QStringLiteral(" order by RECDIS.BALCO");
    m.entityColumn = QStringLiteral("RECDIS.EMPRESA");
    m.extraBudget = true;
    return m;
}

RelationshipModeInfo extraExpense()
{
    RelationshipModeInfo m;
    m.title = QStringLiteral("   10 - Relacionamento da Despesa Extra");
    m.tabName = QStringLiteral("tDespesa");
    m.tabTitle = QStringLiteral("FICHA DE DESPESA");
    m.caption = QStringLiteral("Relacionamento da Despesa Extra Orçamentária");
    m.pickerKind = CodeTable::kExtraExpense;
    m.pickerTitle = QStringLiteral("03 - Código da Despesa Extra");
    m.helpTopic = QStringLiteral("::/IDH_Topic2280.htm");
    m.table = QStringLiteral("DESDIS");
    m.codeField = QStringLiteral("CODLO");
    m.nameField = QStringLiteral("NOME");
    m.columns = {{QStringLiteral("EXP_KVB"), QStringLiteral("KVB")},
                 {QStringLiteral("BALCO_KVB"), QStringLiteral("PLANO KVB")},
                 {QStringLiteral("BALCOEMP"), QStringLiteral("BALCO")},
                 {QStringLiteral("FICHA"), QStringLiteral("FICHA")},
                 {QStringLiteral("NOME"), QStringLiteral("NOME")},
                 {QStringLiteral("CODLO"), QStringLiteral("COD DESPESA")}};
    m.selectHead = QStringLiteral("SELECT DESDIS.BALCO_KVB, DESDIS.FICHA, DESDIS.CODLO, TABUNIDADE.NOME, DESDIS.BALCO, "
                                  "DESDIS.EMPRESA, DESDIS.EXP_KVB")
        + accountOfEntity(m.table)
        + QStringLiteral("  FROM DESDIS INNER JOIN TABUNIDADE ON TABUNIDADE.CODLO=DESDIS.CODLO WHERE "
                         "DESDIS.EXTRA='S' ");
    m.countHead = QStringLiteral("SELECT COUNT(*)  AS TOT FROM DESDIS INNER JOIN TABUNIDADE ON "
                                 "TABUNIDADE.CODLO=DESDIS.CODLO WHERE  DESDIS.EXTRA='S' ");
    // These orders have no leading blank. They rely on selectHead and the entity condition ending
    // in one, and on filter inserting a blank after the exclusion.
    m.openOrder = QStringLiteral("ORDER BY DESDIS.BALCO");
    m.filterOrder = QStringLiteral("ORDER BY DESDIS.CODLO");
    m.entityColumn = QStringLiteral("DESDIS.EMPRESA");
    m.extraBudget = true;
    return m;
}

} // namespace

const RelationshipModeInfo& relationshipMode(RelationshipMode mode)
{
    // The array is indexed by the mode's integer value, so its order must follow the order of
    // RelationshipMode's enumerators. It is built once, on the first call.
    static const RelationshipModeInfo modes[] = {budgetRevenue(), extraRevenue(), extraExpense()};
    return modes[static_cast<int>(mode)];
}

} // namespace kvbzu
