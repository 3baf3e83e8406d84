#pragma once

#include <QString>
#include <QStringList>

namespace kvbzu {

// The three lists of the revenue and extra-budget relationship window, each
// opened by its own menu entry.
enum class RelationshipMode {
    BudgetRevenue, // 08: RECDIS rows with EXTRA 'N'
    ExtraRevenue,  // 09: RECDIS rows with EXTRA 'S'
    ExtraExpense,  // 10: DESDIS rows with EXTRA 'S'
};

struct GridColumn {
    QString field;
    QString title;
};

// What differs between the modes: texts, the reference table, the accounts
// table and the statements of the list.
struct RelationshipModeInfo {
    QString title;       // title panel pNome
    QString tabName;     // object name of the visible tab
    QString tabTitle;
    QString caption;     // window caption
    QString pickerKind;  // reference table kind of the code picker
    QString pickerTitle;
    QString helpTopic;
    QString table;       // RECDIS or DESDIS
    QString codeField;   // CODRE or CODLO
    QString nameField;   // NOMRE or NOME
    QList<GridColumn> columns;

    // "SELECT ... FROM ... WHERE <table>.EXTRA=...": the list's statement
    // before its conditions and order.
    QString selectHead;
    QString countHead;   // "SELECT COUNT(*) AS TOT FROM ... WHERE ..."
    QString openOrder;   // order of the list opened on show
    QString filterOrder; // order of the list opened by "Filtrar"
    QString entityColumn; // <table>.EMPRESA
    bool extraBudget = false;
};

const RelationshipModeInfo& relationshipMode(RelationshipMode mode);

} // namespace kvbzu
