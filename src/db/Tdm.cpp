#include "db/Tdm.h"

#include "util/Error.h"

#include <QSqlError>
#include <QVariant>

namespace kvbzu {

Tdm::Tdm(Installation installation, MessageService& messages, std::function<void()> requestTermination)
    : conexao_(std::move(installation), messages, std::move(requestTermination))
{
    conexao_.setBeforeConnect([this](const QString& year) { MEXER = year; });
}

QSqlQuery Tdm::query()
{
    QSqlQuery q(conexao_.database());
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    return q;
}

QSqlQuery Tdm::exec(const QString& sql)
{
    QSqlQuery q = query();
    if (!q.exec(sql))
        throw Error(q.lastError().text());
    return q;
}

ClientRecord Tdm::readClientRecord()
{
    QSqlQuery q = exec(QStringLiteral("SELECT * FROM CADCLI"));
    if (!q.next())
        throw Error(QStringLiteral("A tabela CADCLI não tem o registro do cliente."));
    return {q.value(QStringLiteral("MEXER")).toString().trimmed(), q.value(QStringLiteral("CLNT1")).toString().trimmed()};
}

void Tdm::TrataErro(const QString& errorText)
{
    kvbzu::TrataErro(errorText, conexao_.messages(), conexao_.lockLookup(), [this] { conexao_.requestTermination(); });
}

} // namespace kvbzu
