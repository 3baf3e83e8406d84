/*
 * Test support that runs one export file builder against a fixture database and keeps what it
 * wrote for assertions. buildFile gives the builder its own data module, observer and validation
 * log, wraps them with the file's settings and reference period in a context, and has the builder
 * write to built.txt in the fixture folder. It then reads the committed bytes back and collects
 * the findings. monthSettings supplies the usual settings for one month and entity 1.
 */
#pragma once

#include "db/Tdm.h"
#include "export/ExportFileBuilder.h"
#include "export/ExportObserver.h"
#include "export/ValidationLog.h"
#include "support/RecordingMessageService.h"
#include "support/TestDatabase.h"

#include <QByteArray>
#include <QFile>

namespace kvbzu::test {

// Runs one file builder against a fixture database and keeps what it wrote:
// the file's bytes, the findings, and whether the file counts as incorrect.
struct BuiltFile {
    QByteArray bytes;
    QList<Finding> findings;
    bool incorrect = false;
    qint64 records = 0;

    // Splits on line feed only, so any carriage return stays at the end of each line, and a final
    // line break yields a trailing empty element.
    QList<QByteArray> lines() const { return bytes.split('\n'); }
};

inline BuiltFile buildFile(TestDatabase& fixture, int fileNumber, ExportFileBuilder& builder,
                           const ExportSettings& settings)
{
    RecordingMessageService messages;
    Tdm dm(fixture.installation(), messages, [] {});
    ExportObserver observer;
    ValidationLog log;
    const ReferencePeriod period(settings.month, fixture.year());
    // Every call writes to the same file name in the fixture folder.
    const QString path = fixture.folder() + QStringLiteral("built.txt");
    BuiltFile built;
    {
        ExportFileWriter writer(path);
        ExportFileContext context(exportFile(fileNumber), settings, period, dm, writer, log, observer);
        builder.build(context);
        // The commit comes first; the incorrect flag and the record count are read from the
        // context and the writer only after it.
        writer.commit();
        built.incorrect = context.incorrect();
        built.records = writer.recordCount();
    }
    QFile file(path);
    // If the open fails, readAll returns nothing and the bytes stay empty rather than the test
    // stopping here.
    file.open(QIODevice::ReadOnly);
    built.bytes = file.readAll();
    built.findings = log.findings();
    return built;
}

inline ExportSettings monthSettings(int month)
{
    ExportSettings settings;
    settings.applyMonthDefaults(month);
    settings.entity = QStringLiteral("1");
    return settings;
}

} // namespace kvbzu::test
