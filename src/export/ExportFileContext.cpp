/*
 * Gives a file builder one object through which it reads the database, writes records and logs
 * findings, passing each to the run's database, the file's writer, the validation log and the
 * observer. Writing counts records and reports progress; a finding also marks the file incorrect.
 */
#include "export/ExportFileContext.h"

#include "db/Tdm.h"
#include "export/ExportObserver.h"

namespace kvbzu {

namespace {
// Progress is reported every so many records, so a large file does not
// spend its time redrawing.
constexpr qint64 kProgressStep = 256;
} // namespace

ExportFileContext::ExportFileContext(const ExportFileInfo& file, const ExportSettings& settings,
                                     const ReferencePeriod& period, Tdm& dm, ExportFileWriter& writer,
                                     ValidationLog& log, ExportObserver& observer)
    : file_(file), settings_(settings), period_(period), dm_(dm), writer_(writer), log_(log), observer_(observer)
{
}

QString ExportFileContext::entityFilter(const QString& column) const
{
    // For entity "12" and column "A.EMPRESA" this gives " AND A.EMPRESA = 12".
    return settings_.consolidated ? QString() : QStringLiteral(" AND ") + column + QStringLiteral(" = ") + settings_.entity;
}

QVariantList ExportFileContext::periodDays(int conditions) const
{
    QVariantList days;
    // With conditions 2 the list is first, last, first, last.
    for (int i = 0; i < conditions; ++i)
        days << period_.firstDay() << period_.lastDay();
    return days;
}

Rows ExportFileContext::select(const QString& sql, const QVariantList& values)
{
    return dm_.read(sql, values);
}

Rows ExportFileContext::prepare(const QString& sql)
{
    return dm_.prepare(sql);
}

bool ExportFileContext::nextRow(Rows& mainRows)
{
    if (!mainRows.next())
        return false;
    rowFound_ = true;
    return true;
}

void ExportFileContext::write(const QString& record, bool lineBreak)
{
    writer_.writeRecord(record, lineBreak);
    // Progress goes out at records 256, 512 and so on, so a file of fewer than 256 records reports
    // none.
    if (writer_.recordCount() % kProgressStep == 0)
        observer_.recordProgress(writer_.recordCount());
}

void ExportFileContext::finding(const QString& tipo, const QString& id, const QString& erro, const QString& solucao)
{
    incorrect_ = true;
    note(tipo, id, erro, solucao);
}

void ExportFileContext::note(const QString& tipo, const QString& id, const QString& erro, const QString& solucao)
{
    // Only a finding the log says it added reaches the observer, taken as the log's last entry.
    if (log_.ESCREVE_ERRO(file_.number, tipo, id, erro, solucao))
        observer_.findingAdded(log_.findings().last());
}

} // namespace kvbzu
