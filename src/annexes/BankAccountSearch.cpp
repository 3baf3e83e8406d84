/*
 * Builds the SQL and bound values for the bank account search over DESCON, and runs the small
 * existence and type lookups the search uses to check what was typed. The search functions only
 * return a ListQuery for a caller to run, while the lookups take a Tdm and run theirs through
 * runQuery. Filter conditions are collected by a local Conditions object, whose bound values
 * follow the order in which conditions are added, so each condition's placeholders meet their own
 * values.
 */
#include "annexes/BankAccountSearch.h"

#include "annexes/AnnexSelection.h"
#include "db/Tdm.h"

namespace kvbzu {

namespace {

const QString kAccounts = QStringLiteral("SELECT * FROM DESCON ");

// A blank code or "00" sets no entity condition; any other code is bound as a number, so "05"
// binds 5.
bool hasEntity(const QString& CodEmp)
{
    return !CodEmp.isEmpty() && CodEmp != AnnexSelection::kConsolidated;
}

// True when the query yields at least one row; the row itself is never read.
bool found(Tdm& dm, const ListQuery& query)
{
    return runQuery(dm, query).next();
}

// Conditions joined as the search joins them: " WHERE " before the first,
// " AND " before the others.
class Conditions {
public:
    // Values are appended in call order, so a condition must be added with exactly the values of
    // its own placeholders; a condition built by a helper, with its text already inlined, passes
    // none.
    void add(const QString& condition, const QVariantList& values = {})
    {
        text_ += (text_.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + condition;
        values_ += values;
    }
    // Example: CodEmp "05" and banco "001" give "SELECT * FROM DESCON  WHERE DESCON.EMPRESA = ?
    // AND DESCON.BANCO = CAST(? AS VARCHAR(64)) ORDER BY DESCON.RECUR" with values {5, "001"};
    // with no condition the statement has no WHERE.
    ListQuery statement(const QString& head, const QString& tail) const { return {head + text_ + tail, values_}; }

private:
    QString text_;
    QVariantList values_;
};

} // namespace

ListQuery bankAccountList(const QString& CodEmp)
{
    // The entity column is a number: the code is compared as one.
    if (hasEntity(CodEmp))
        return {kAccounts + QStringLiteral(" WHERE DESCON.EMPRESA = ?"), {CodEmp.toInt()}};
    return {kAccounts, {}};
}

ListQuery bankAccountSearch(const BankAccountFilter& filter)
{
    Conditions conditions;
    if (hasEntity(filter.CodEmp))
        conditions.add(QStringLiteral("DESCON.EMPRESA = ?"), {filter.CodEmp.toInt()});
    if (!filter.conta.isEmpty())
        conditions.add(FiltroLike(QStringLiteral("DESCON.CONTA"), filter.conta));
    if (!filter.recur.isEmpty())
        conditions.add(FiltroLike(QStringLiteral("DESCON.RECUR"), filter.recur));
    if (!filter.banco.isEmpty())
        conditions.add(QStringLiteral("DESCON.BANCO = CAST(? AS VARCHAR(64))"), {filter.banco});
    const QString types = FiltroCheckList(filter.types, QStringLiteral("DESCON.TIPO"));
    // An empty text from the check-list helper adds no condition, which keeps the statement from
    // ending in a bare WHERE or AND.
    if (!types.isEmpty())
        conditions.add(types);
    if (!filter.vingrupo.isEmpty())
        conditions.add(QStringLiteral("DESCON.VINGRUPO LIKE CAST(? AS VARCHAR(64))"),
                       {TrocaEspacos(filter.vingrupo) + u'%'});
    if (!filter.vincodigo.isEmpty())
        conditions.add(QStringLiteral("DESCON.VINCODIGO LIKE CAST(? AS VARCHAR(64))"),
                       {TrocaEspacos(filter.vincodigo) + u'%'});
    if (!filter.balco.isEmpty())
        conditions.add(QStringLiteral("DESCON.BALCO LIKE CAST(? AS VARCHAR(64))"), {filter.balco + u'%'});
    return conditions.statement(kAccounts, QStringLiteral(" ORDER BY DESCON.RECUR"));
}

QStringList bankAccountTypes(Tdm& dm, const QString& CodEmp)
{
    ListQuery query{QStringLiteral("SELECT DISTINCT TIPO FROM DESCON"), {}};
    if (hasEntity(CodEmp)) {
        query.statement += QStringLiteral(" WHERE EMPRESA = ?");
        query.values << CodEmp.toInt();
    }
    query.statement += QStringLiteral(" ORDER BY TIPO");
    Rows q = runQuery(dm, query);
    QStringList types;
    // Each type is trimmed, so padded column values come back as their plain text.
    while (q.next())
        types << q.value(0).toString().trimmed();
    return types;
}

bool bankAccountExists(Tdm& dm, const QString& conta)
{
    return found(dm, {QStringLiteral("SELECT SALDO FROM DESCON WHERE CONTA = CAST(? AS VARCHAR(64))"), {conta}});
}

bool linkGroupExists(Tdm& dm, const QString& group)
{
    // The appended '%' turns the typed text into a prefix; an empty text matches any group.
    return found(dm, {QStringLiteral("SELECT * FROM VINGRUPO WHERE VINGRUPO LIKE CAST(? AS VARCHAR(64))"),
                      {group + u'%'}});
}

bool linkCodeExists(Tdm& dm, const QString& group, const QString& code)
{
    return found(dm, {QStringLiteral("SELECT * FROM VINCODIGO WHERE VINGRUPO LIKE CAST(? AS VARCHAR(64)) "
                                     "AND VINCODIGO LIKE CAST(? AS VARCHAR(64))"),
                      {group + u'%', code + u'%'}});
}

QString missingLinkGroupText(const QString& group)
{
    return QStringLiteral("Não existem vinculos iniciando com ") + group;
}

QString missingLinkCodeText(const QString& group, const QString& code)
{
    return QStringLiteral("Não existem vinculos iniciando com grupo \"") + group
           + QStringLiteral("\" e subgrupo iniciando com \"") + code + u'"';
}

} // namespace kvbzu
