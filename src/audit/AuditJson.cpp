/*
 * Turns an audit report into a JSON tree and writes it to disk in one step. auditJson builds one
 * object per check result. Descriptive texts come through the result's check pointer and amounts
 * come as Money text. The objects are wrapped with the report's month, entity, fiscal year and
 * exit status. writeAuditJson indents the tree and commits it through QSaveFile, so a failed write
 * leaves an existing file untouched.
 */
#include "audit/AuditJson.h"

#include "util/Error.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

namespace kvbzu {

namespace {

QString statusName(AuditCheckResult::Status status)
{
    // Listing every enumerator without a default keeps compiler warnings for a new status; NotRun,
    // and anything else not returned inside, maps to "not-run".
    switch (status) {
    case AuditCheckResult::Status::Consistent:
        return QStringLiteral("consistent");
    case AuditCheckResult::Status::Differences:
        return QStringLiteral("differences");
    case AuditCheckResult::Status::NotRun:
        break;
    }
    return QStringLiteral("not-run");
}

} // namespace

QJsonObject auditJson(const AuditReport& report)
{
    QJsonArray checks;
    for (const AuditCheckResult& result : report.results) {
        QJsonArray differences;
        // Amounts go out as text rather than JSON numbers, so they stay exact instead of passing
        // through doubles.
        for (const AuditDifference& difference : result.differences)
            differences.append(QJsonObject{{QStringLiteral("place"), difference.place},
                                           {QStringLiteral("first"), difference.first.toText()},
                                           {QStringLiteral("second"), difference.second.toText()},
                                           {QStringLiteral("difference"), difference.difference().toText()}});
        QJsonObject check{{QStringLiteral("id"), result.check->id},
                          {QStringLiteral("name"), result.check->name},
                          {QStringLiteral("compares"), result.check->compares},
                          {QStringLiteral("firstLabel"), result.check->firstLabel},
                          {QStringLiteral("secondLabel"), result.check->secondLabel},
                          {QStringLiteral("status"), statusName(result.status)},
                          {QStringLiteral("milliseconds"), result.milliseconds},
                          {QStringLiteral("differences"), differences},
                          {QStringLiteral("total"), result.total().toText()},
                          {QStringLiteral("statements"), QJsonArray::fromStringList(result.check->statements)},
                          {QStringLiteral("advice"), result.check->advice}};
        // The reason key appears only on checks that did not run, so readers must test for its
        // presence.
        if (result.status == AuditCheckResult::Status::NotRun)
            check.insert(QStringLiteral("reason"), result.reason);
        checks.append(check);
    }
    // Month and entity are zero-padded to two digits (month 3 becomes "03", entity 0 becomes
    // "00"); the fiscal year is passed through as given.
    return {{QStringLiteral("month"), QStringLiteral("%1").arg(report.month, 2, 10, QLatin1Char('0'))},
            {QStringLiteral("entity"), QStringLiteral("%1").arg(report.entity, 2, 10, QLatin1Char('0'))},
            {QStringLiteral("fiscalYear"), report.fiscalYear},
            {QStringLiteral("exitStatus"), report.exitStatus()},
            {QStringLiteral("checks"), checks}};
}

void writeAuditJson(const AuditReport& report, const QString& path)
{
    QSaveFile file(path);
    // The three steps short-circuit, so the first failure throws with its errorString. An
    // uncommitted QSaveFile discards its temporary file when destroyed.
    if (!file.open(QIODevice::WriteOnly)
        || file.write(QJsonDocument(auditJson(report)).toJson(QJsonDocument::Indented)) < 0 || !file.commit())
        throw Error(QStringLiteral("Não foi possível gravar \"%1\": %2").arg(path, file.errorString()));
}

} // namespace kvbzu
