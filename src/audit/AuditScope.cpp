#include "audit/AuditScope.h"

#include "annexes/AnnexRegistry.h"
#include "db/DatabaseError.h"
#include "db/Tdm.h"
#include "export/ExportFileBuilder.h"
#include "export/ExportFileContext.h"
#include "export/ExportObserver.h"
#include "export/ExportSettings.h"
#include "export/ReferencePeriod.h"
#include "export/ValidationLog.h"
#include "export/files/ExportFileBuilders.h"
#include "util/Error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace kvbzu {

namespace {

// How many rows are read between two questions whether to stop.
constexpr int kRowsBetweenQuestions = 500;

} // namespace

AuditScope::AuditScope(Tdm& dm, int month, int entity, const QString& fiscalYear, const QString& resolutionCaption)
    : dm_(dm), month_(month), entity_(entity), fiscalYear_(fiscalYear), resolutionCaption_(resolutionCaption),
      firstDay_(fiscalYear.toInt(), month, 1), selection_(AnnexSelection::forMonth(month, fiscalYear))
{
    if (entity_ == 0)
        return;
    Rows q = select(QStringLiteral("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = ?"), {entity_});
    if (!q.next())
        throw Error(QStringLiteral("Entidade %1 não encontrada.").arg(entity_, 2, 10, QLatin1Char('0')));
    selection_.chooseEntity(AnnexSelection::entityEntry(entity_, q.value(0).toString()));
}

QString AuditScope::entityCondition(const QString& column, QVariantList& values) const
{
    if (entity_ == 0)
        return {};
    values << entity_;
    return QStringLiteral(" AND ") + column + QStringLiteral(" = ?");
}

Rows AuditScope::select(const QString& sql, const QVariantList& values)
{
    return dm_.read(sql, values);
}

bool AuditScope::next(Rows& query)
{
    if (++rowsSinceAsked_ >= kRowsBetweenQuestions) {
        rowsSinceAsked_ = 0;
        throwIfCancelled();
    }
    return query.next();
}

void AuditScope::throwIfCancelled() const
{
    if (cancelled_ && cancelled_())
        throw AuditCancelled{};
}

AnnexData AuditScope::annex(const QString& roman, const AnnexOptions& options)
{
    const AnnexEntry* entry = findAnnex(roman);
    if (!entry)
        throw Error(QStringLiteral("Anexo desconhecido: %1").arg(roman));
    const AnnexContext context{dm_, selection_, options, resolutionCaption_};
    return computeAnnex(*entry, context);
}

QStringList AuditScope::exportRecords(int fileNumber)
{
    ExportSettings settings;
    settings.applyMonthDefaults(month_);
    settings.consolidated = entity_ == 0;
    settings.entity = QString::number(entity_);
    const ReferencePeriod period(month_, fiscalYear_);

    QTemporaryDir folder;
    if (!folder.isValid())
        throw Error(QStringLiteral("Não foi possível criar uma pasta temporária para o arquivo %1.").arg(fileNumber));
    const ExportFileInfo& file = exportFile(fileNumber);
    const QString path = folder.filePath(file.name());
    {
        ExportFileWriter writer(path);
        ValidationLog log;
        ExportObserver observer;
        ExportFileContext context(file, settings, period, dm_, writer, log, observer);
        exportFileBuilder(fileNumber)()->build(context);
        writer.commit();
    }
    QFile written(path);
    if (!written.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Não foi possível ler o arquivo %1 gerado para a conferência.").arg(file.name()));
    QStringList records;
    for (const QByteArray& line : written.readAll().split('\n')) {
        const QByteArray record = line.endsWith('\r') ? line.chopped(1) : line;
        if (!record.isEmpty())
            records << QString::fromLatin1(record);
    }
    return records;
}

const JournalBalances& AuditScope::journal()
{
    if (!journal_)
        journal_ = JournalBalances::read(*this);
    return *journal_;
}

const ExpenseStages& AuditScope::expenseStages()
{
    if (!expenseStages_)
        expenseStages_ = ExpenseStages::read(*this);
    return *expenseStages_;
}

} // namespace kvbzu
