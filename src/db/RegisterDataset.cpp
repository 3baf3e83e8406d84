#include "db/RegisterDataset.h"

#include "db/DatabaseConnection.h"
#include "util/Error.h"

#include <QSqlError>
#include <QSqlQuery>

namespace kvbzu {

RegisterDataset::RegisterDataset(QString statement, QString keyParameter, UpdateTarget target)
    : statement_(std::move(statement)), keyParameter_(std::move(keyParameter)), target_(std::move(target))
{
}

void RegisterDataset::open(DatabaseConnection& connection, const QVariant& key)
{
    dataset_.close();
    QSqlQuery query(connection.database());
    query.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!query.prepare(statement_))
        throw Error(query.lastError().text());
    query.bindValue(u':' + keyParameter_, key);
    if (!query.exec())
        throw Error(query.lastError().text());
    dataset_.load(query);
}

std::unique_ptr<SavePattern> RegisterDataset::savePattern(DatabaseConnection& connection,
                                                          std::function<void(const QString&)> onError)
{
    auto pattern = std::make_unique<SavePattern>(connection, dataset_, target_);
    if (onError)
        pattern->setErrorHandler(std::move(onError));
    return pattern;
}

} // namespace kvbzu
