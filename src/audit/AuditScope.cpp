/*
 * Gives each audit check the month's annexes, export file records, journal totals and expense
 * stages, on top of the database reads of AuditReader. Annexes and export files are computed anew
 * on every call. The journal and the expense stages are read on first request and kept for the
 * scope's lifetime, so checks that share a scope share those reads.
 */
#include "audit/AuditScope.h"

#include "annexes/AnnexRegistry.h"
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

AuditScope::AuditScope(Tdm& dm, int month, int entity, const QString& fiscalYear, const QString& resolutionCaption)
    : AuditReader(dm, month, entity, fiscalYear), resolutionCaption_(resolutionCaption)
{
}

AnnexData AuditScope::annex(const QString& roman, const AnnexOptions& options)
{
    const AnnexEntry* entry = findAnnex(roman);
    // An unknown numeral raises an error that names it.
    if (!entry)
        throw Error(QStringLiteral("Anexo desconhecido: %1").arg(roman));
    // The annex is computed with this scope's own database, month selection and resolution
    // caption.
    const AnnexContext context{dm(), selection(), options, resolutionCaption_};
    return computeAnnex(*entry, context);
}

QStringList AuditScope::exportRecords(int fileNumber)
{
    ExportSettings settings;
    // Settings start from the month's defaults. Entity 0 becomes a consolidated run with the
    // entity text "0".
    settings.applyMonthDefaults(month());
    settings.consolidated = entity() == 0;
    settings.entity = QString::number(entity());
    const ReferencePeriod period(month(), fiscalYear());

    // The file is written into a temporary folder that is removed when the call returns. Only the
    // records read back survive the call.
    QTemporaryDir folder;
    if (!folder.isValid())
        throw Error(QStringLiteral("Não foi possível criar uma pasta temporária para o arquivo %1.").arg(fileNumber));
    const ExportFileInfo& file = exportFile(fileNumber);
    const QString path = folder.filePath(file.name());
    {
        ExportFileWriter writer(path);
        ValidationLog log;
        ExportObserver observer;
        ExportFileContext context(file, settings, period, dm(), writer, log, observer);
        exportFileBuilder(fileNumber)()->build(context);
        writer.commit();
    }
    QFile written(path);
    if (!written.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Não foi possível ler o arquivo %1 gerado para a conferência.").arg(file.name()));
    QStringList records;
    // Lines are split on LF, and a trailing CR is dropped, so both line endings read the same.
    // Empty lines are skipped, including the one after the final newline.
    for (const QByteArray& line : written.readAll().split('\n')) {
        const QByteArray record = line.endsWith('\r') ? line.chopped(1) : line;
        if (!record.isEmpty())
            records << QString::fromLatin1(record);
    }
    return records;
}

const JournalBalances& AuditScope::journal()
{
    // Read on first request only; later calls return the kept result.
    if (!journal_)
        journal_ = JournalBalances::read(*this);
    return *journal_;
}

const ExpenseStages& AuditScope::expenseStages()
{
    // Same once-only read as the journal. Checks in the same scope see one snapshot of the stages.
    if (!expenseStages_)
        expenseStages_ = ExpenseStages::read(*this);
    return *expenseStages_;
}

} // namespace kvbzu
