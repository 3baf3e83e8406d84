/*
 * Gives audit checks reads over one month of one entity, or of all entities when the entity is 0,
 * with cooperative cancellation. The constructor derives the month's first day and its annex
 * selection, and for a non-zero entity looks up the entity's name. select passes statements to
 * Tdm::read. next counts rows across all queries and, every 500th, asks the cancel callback,
 * throwing AuditCancelled to unwind a running check.
 */
#include "audit/AuditReader.h"

#include "db/Tdm.h"
#include "util/Error.h"

namespace kvbzu {

namespace {

// How many rows are read between two questions whether to stop.
constexpr int kRowsBetweenQuestions = 500;

} // namespace

AuditReader::AuditReader(Tdm& dm, int month, int entity, const QString& fiscalYear)
    : dm_(dm), month_(month), entity_(entity), fiscalYear_(fiscalYear), firstDay_(fiscalYear.toInt(), month, 1),
      selection_(AnnexSelection::forMonth(month, fiscalYear))
{
    if (entity_ == 0)
        return;
    Rows q = select(QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = ?"), {entity_});
    // An unknown entity number fails here, before any check runs.
    if (!q.next())
        throw Error(QStringLiteral("Entidade %1 não encontrada.").arg(entity_, 2, 10, QLatin1Char('0')));
    selection_.chooseEntity(AnnexSelection::entityEntry(entity_, q.value(0).toString()));
}

QString AuditReader::entityCondition(const QString& column, QVariantList& values) const
{
    if (entity_ == 0)
        return {};
    values << entity_;
    return QStringLiteral(" AND ") + column + QStringLiteral(" = ?");
}

Rows AuditReader::select(const QString& sql, const QVariantList& values)
{
    return dm_.read(sql, values);
}

bool AuditReader::next(Rows& query)
{
    // The counter is shared by every query read through next, so it paces the total rows rather
    // than the rows of one query.
    if (++rowsSinceAsked_ >= kRowsBetweenQuestions) {
        rowsSinceAsked_ = 0;
        throwIfCancelled();
    }
    return query.next();
}

void AuditReader::throwIfCancelled() const
{
    if (cancelled_ && cancelled_())
        throw AuditCancelled{};
}

} // namespace kvbzu
