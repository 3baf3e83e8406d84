#pragma once

#include "config/Installation.h"
#include "db/Tdm.h"
#include "demo/DemoInstallation.h"
#include "export/ExportRun.h"
#include "support/RecordingMessageService.h"

#include <QDir>

#include <gtest/gtest.h>

namespace kvbzu::test {

// A demo installation in `folder` and its January export (entity 1, unit
// 110301, the initial files and the chart included) written to
// `folder`/saida/, whose path is returned.
inline QString runDemoJanuary(const QString& folder)
{
    DemoInstallation(DemoOptions{folder}).install();
    const QString out = QDir(folder).filePath(QStringLiteral("saida")) + u'/';
    QDir().mkpath(out);
    RecordingMessageService messages;
    Tdm dm(Installation(folder), messages, [] {});
    ExportObserver observer;
    ExportRun run(dm, messages, observer);
    ExportSettings settings;
    settings.applyMonthDefaults(1);
    settings.entity = QStringLiteral("1");
    settings.unit = QStringLiteral("110301");
    settings.outputFolder = out;
    settings.multipleCheques = MultipleChequesPolicy::Continue;
    const ExportRun::Outcome outcome = run.run(settings, dm.readClientRecord().fiscalYear);
    EXPECT_TRUE(outcome == ExportRun::Outcome::Written || outcome == ExportRun::Outcome::WrittenWithFindings);
    return out;
}

} // namespace kvbzu::test
