#pragma once

#include "export/ExportFileBuilder.h"
#include "export/ExportObserver.h"
#include "export/ExportSettings.h"
#include "export/ReferencePeriod.h"
#include "export/RunHistoryCopy.h"
#include "export/RunRecord.h"
#include "export/StatusList.h"
#include "export/ValidationLog.h"

#include <map>
#include <optional>

namespace kvbzu {

class Tdm;
class MessageService;

// One export run for a reference month: the checks of the registers and of
// the accounting data, then the 41 files in their fixed order, each through
// the same frame (status row, temporary file put in place when complete,
// progress, cancelling between files), and the end message. The window and
// the command line drive the same run through an observer.
class ExportRun {
public:
    enum class Outcome {
        StoppedByCheck,       // a check before the files stopped the run; no file written
        StoppedByData,        // a missing code relationship stopped the run during the files
        Failed,               // a database or file error ended the run
        Cancelled,            // the user cancelled between two files
        NothingExported,      // files 1 to 30 found nothing
        Written,              // files written without findings
        WrittenWithFindings,  // files written; the validation log holds findings
    };

    ExportRun(Tdm& dm, MessageService& messages, ExportObserver& observer);

    // Every file has its builder from the start; a test may replace one.
    void setBuilder(int fileNumber, ExportFileBuilderFactory factory);

    // `fiscalYear` is the year of the client record (MEXER). Every run that
    // got past the first checks is appended to the run history; a history
    // that cannot be written is told as a warning and changes nothing else.
    Outcome run(const ExportSettings& settings, const QString& fiscalYear);

    // Who runs the export, as the history names them (the workstation's
    // login name unless told otherwise).
    void setUser(const QString& user) { user_ = user; }
    const QString& user() const { return user_; }
    // The last run as the history keeps it; none before a run or after one
    // that a check stopped.
    const std::optional<RunRecord>& lastRun() const { return lastRun_; }

    // The exit status of the command line for an outcome: 0 written (or
    // nothing to export), 1 written with findings, 2 stopped or failed.
    static int exitStatus(Outcome outcome);
    // The outcome as the history writes it.
    static QString outcomeCode(Outcome outcome);

    // The choices of the current or last run.
    const ExportSettings& settings() const { return settings_; }
    const StatusList& statusList() const { return status_; }
    const ValidationLog& validationLog() const { return log_; }
    // "LOG_ERROS.XML" in the program's folder.
    QString validationLogPath() const;
    // The error text of a failed run.
    const QString& failure() const { return failure_; }

    // Output folder + unit + month and year: the start of every file's path.
    static QString filePrefix(const QString& unit, const ReferencePeriod& period);

private:
    Outcome runChecksAndFiles();
    void recordInHistory(Outcome outcome, const QDateTime& started);
    bool checksPass();
    bool checkInputs();
    bool checkRegisters();
    bool checkStatistics();
    bool checkPaymentsWithoutCommitment();
    bool checkMultipleCheques();
    bool checkDiary();
    void stopMessage(const QString& text);
    // Shows why a choice of the user is refused and lets the window put the
    // focus on it; false, the run ends.
    bool refuse(ExportInput input, const QString& message);
    // Saves the log after a run that an error or the data stopped; the
    // message already shown matters more than a log that cannot be written.
    void keepLogOfStoppedRun();
    // A statement that failed because the run was cancelled (the engine
    // stopped it, or the connection refuses statements since) ends the run
    // as cancelling between two files does: says so and returns true.
    bool stoppedByCancel();
    qint64 count(const QString& sql);

    // Writes files first..last; false when the run must end (cancelled).
    bool writeFiles(int first, int last);
    bool writeFile(const ExportFileInfo& file);
    // Writes one file through its builder to a temporary file and puts it
    // in place when complete; raises kvbzu::Error when it failed.
    void putFileInPlace(const ExportFileInfo& file, const ExportFileBuilderFactory& builder, const QString& fullPath);
    bool GERAR_ARQUIVOS_PART2();
    bool GERAR_ARQUIVOS_ORDENADOR();
    void endMessage();

    Tdm& dm_;
    MessageService& messages_;
    ExportObserver& observer_;
    std::map<int, ExportFileBuilderFactory> builders_;

    ExportSettings settings_;
    ReferencePeriod period_;
    QString fiscalYear_;
    QString prefix_;
    StatusList status_;
    ValidationLog log_;
    QString failure_;
    bool exported_ = false;
    int filesDone_ = 0;
    // Files put in place by the current run, in the order written, as the
    // run wrote them.
    QList<RunFile> placed_;
    // The history's copy of the placed files, gathered as they are placed.
    RunHistoryCopy historyCopy_;
    QString user_ = workstationUser();
    std::optional<RunRecord> lastRun_;
};

} // namespace kvbzu
