/*
 * Runs one export: checks the user's choices and the database, then writes the 41 files in order
 * through their builders, each put in place only when complete, and records the run in the
 * history. run() resets the run's state and calls runChecksAndFiles(), which turns each way a run
 * ends into an Outcome: a refused check, data that stop the run (ExportRunStopped), a failure
 * (Error), cancellation, or files written with or without findings. The status list, the
 * validation log and the observer follow each file as it starts and finishes, while placed_ and
 * historyCopy_ gather what the history keeps.
 */
#include "export/ExportRun.h"

#include "util/MessageService.h"
#include "config/ProgramParameters.h"
#include "db/DatabaseError.h"
#include "db/Tdm.h"
#include "db/AccountingEntity.h"
#include "export/RunHistory.h"
#include "export/files/ExportFileBuilders.h"
#include "util/Error.h"
#include "util/funcoes_kvb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVariant>

#include <algorithm>

namespace kvbzu {

namespace {

const QString kAttention = QStringLiteral("Atenção");
const QString kInterrupted = QStringLiteral("Lançamento interrompido!!!");
const QString kCancelled = QStringLiteral("Operação Cancelada!!");

// True only for a non-empty text of ASCII digits; digits of other scripts are refused.
bool digitsOnly(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The output folder must be typed with its final separator and exist.
bool outputFolderExists(const QString& folder)
{
    // A folder typed without the native separator at its end is refused even when it exists.
    if (!folder.endsWith(QDir::separator()))
        return false;
    // Dropping the separator lets QDir look at the folder itself; a lone separator (the root)
    // would become empty, so it is kept as typed.
    const QString withoutSeparator = folder.chopped(1);
    return QDir(withoutSeparator.isEmpty() ? folder : withoutSeparator).exists();
}

} // namespace

ExportRun::ExportRun(Tdm& dm, MessageService& messages, ExportObserver& observer)
    : dm_(dm), messages_(messages), observer_(observer), builders_(exportFileBuilders())
{
}

void ExportRun::setBuilder(int fileNumber, ExportFileBuilderFactory factory)
{
    // Replaces the factory of one file number; writeFile looks the factories up by number with
    // at().
    builders_[fileNumber] = std::move(factory);
}

QString ExportRun::validationLogPath() const
{
    return ValidationLog::pathIn(dm_.installation());
}

QString ExportRun::filePrefix(const QString& unit, const ReferencePeriod& period)
{
    // The unit code followed by the period's month-and-year digits; every file name of the run
    // starts with it.
    return unit + period.monthYearDigits();
}

int ExportRun::exitStatus(Outcome outcome)
{
    // 0 when the run wrote files or had nothing to write, 1 when findings were logged, 2 for every
    // stop, failure and cancellation.
    switch (outcome) {
    case Outcome::Written:
    case Outcome::NothingExported: return 0;
    case Outcome::WrittenWithFindings: return 1;
    default: return 2;
    }
}

QString ExportRun::outcomeCode(Outcome outcome)
{
    switch (outcome) {
    case Outcome::StoppedByCheck: return QStringLiteral("stopped_by_check");
    case Outcome::StoppedByData: return QStringLiteral("stopped_by_data");
    case Outcome::Failed: return QStringLiteral("failed");
    case Outcome::Cancelled: return QStringLiteral("cancelled");
    case Outcome::NothingExported: return QStringLiteral("nothing_exported");
    case Outcome::Written: return QStringLiteral("written");
    case Outcome::WrittenWithFindings: return QStringLiteral("written_with_findings");
    }
    // Reached only for a value outside the enum.
    return QString();
}

ExportRun::Outcome ExportRun::run(const ExportSettings& settings, const QString& fiscalYear)
{
    settings_ = settings;
    fiscalYear_ = fiscalYear;
    // Every check and builder of this run reads settings_, fiscalYear_ and period_, so they are
    // set before anything else.
    period_ = ReferencePeriod(settings.month, fiscalYear);
    failure_.clear();
    placed_.clear();
    historyCopy_.clear();
    // The previous run's results are emptied so that nothing of it reaches this run's history
    // record.
    lastRun_.reset();
    const QDateTime started = QDateTime::currentDateTime();
    const Outcome outcome = runChecksAndFiles();
    // A run refused by its first checks leaves no history entry; every other outcome, cancellation
    // included, is recorded.
    if (outcome != Outcome::StoppedByCheck)
        recordInHistory(outcome, started);
    return outcome;
}

void ExportRun::recordInHistory(Outcome outcome, const QDateTime& started)
{
    RunRecord record = RunRecord::started(started, user_);
    record.fiscalYear = fiscalYear_;
    record.settings = settings_;
    record.findings = static_cast<int>(log_.findings().size());
    record.outcome = outcomeCode(outcome);
    record.exitStatus = exitStatus(outcome);
    try {
        // The files as this run wrote them: another workstation exporting the
        // same month into the same folder may be replacing them by now.
        record.files = placed_;
        QString copyProblem;
        // The deflated copies go with the record; a problem with the copies alone comes back in
        // copyProblem instead of an error and is shown as a warning below.
        RunHistory::of(dm_.installation()).append(record, historyCopy_, &copyProblem);
        lastRun_ = record;
        if (!copyProblem.isEmpty())
            messages_.warning(kAttention, QStringLiteral("A cópia dos arquivos desta geração não foi guardada no "
                                                         "histórico; a comparação registro a registro com ela não "
                                                         "será possível.\n\n%1")
                                              .arg(copyProblem));
    } catch (const Error& e) {
        // The files and the log are in place: only the history misses the run.
        lastRun_ = record;
        messages_.warning(kAttention, QStringLiteral("O histórico de gerações não pôde ser gravado; os arquivos e o "
                                                     "log de validação não foram afetados.\n\n%1")
                                          .arg(userMessage(e)));
    }
}

ExportRun::Outcome ExportRun::runChecksAndFiles()
{
    try {
        // The log of the previous run goes; an empty one stands in its place.
        QFile::remove(validationLogPath());
        log_.clear();
        log_.save(validationLogPath());
        observer_.validationLogReset();

        // A refused check returns before the status list is cleared, so the list is left as it
        // was.
        if (!checksPass())
            return Outcome::StoppedByCheck;

        status_.clear();
        observer_.statusCleared();
        exported_ = false;
        filesDone_ = 0;
        observer_.runProgress(0, kExportFileCount);

        ProgramParameters parameters = ProgramParameters::of(dm_.installation());
        parameters.setOutputFolder(settings_.outputFolder);
        parameters.setUnitCode(settings_.unit);
        // Set only after the unit passed its check; writeFile puts it in front of every file name.
        prefix_ = filePrefix(settings_.unit, period_);

        // Cancellation is looked at once here, before the first file, and then after each file in
        // writeFile.
        if (observer_.cancelRequested()) {
            messages_.information(kAttention, kCancelled);
            return Outcome::Cancelled;
        }
        // Files 1 to 30, then 31 to 37, then 38 to 41; the && stops at the first part that returns
        // false, which only a cancellation does, since failures throw.
        const bool finished = writeFiles(1, 30) && GERAR_ARQUIVOS_PART2() && GERAR_ARQUIVOS_ORDENADOR();
        // The log is saved whether the files finished or the run was cancelled.
        log_.save(validationLogPath());
        if (!finished)
            return Outcome::Cancelled;

        endMessage();
        if (period_.isJanuary()) {
            messages_.information(kAttention,
                                  QStringLiteral("Não Esqueça de Relacionar a Conta Caixa no Morvex como Mostra a Figura a Seguir!"));
            observer_.showCashAccountHelp();
        }
        // Findings come first; exported_ then tells a run that wrote rows from one where no main
        // statement of files 1 to 30 returned a row.
        if (!log_.isEmpty())
            return Outcome::WrittenWithFindings;
        return exported_ ? Outcome::Written : Outcome::NothingExported;
    } catch (const ExportRunStopped& stop) {
        // The message shows while the list still names the file that stopped
        // the run; then the list empties.
        messages_.show({stop.caption, MessageIcon::Information, stop.message});
        status_.clear();
        observer_.statusCleared();
        // Keeps the findings gathered before the stop.
        keepLogOfStoppedRun();
        return Outcome::StoppedByData;
    } catch (const Error& e) {
        keepLogOfStoppedRun();
        // An Error raised because the job's connection was cancelled counts as a cancellation,
        // with its own message, not as a failure.
        if (stoppedByCancel())
            return Outcome::Cancelled;
        failure_ = userMessage(e);
        messages_.error(failure_);
        return Outcome::Failed;
    }
}

bool ExportRun::stoppedByCancel()
{
    // Asks whether the database connection was cancelled, not the observer.
    if (!dm_.Conexao().cancelled())
        return false;
    messages_.information(kAttention, kCancelled);
    return true;
}

void ExportRun::keepLogOfStoppedRun()
{
    try {
        // A failure to save the log here is dropped, so it cannot hide why the run stopped.
        log_.save(validationLogPath());
    } catch (const Error&) {
    }
}

bool ExportRun::checksPass()
{
    // The first check that refuses ends the chain; each check shows its own message.
    return checkInputs() && checkRegisters() && checkStatistics() && checkPaymentsWithoutCommitment()
        && checkMultipleCheques() && checkDiary();
}

void ExportRun::stopMessage(const QString& text)
{
    messages_.warning(kInterrupted, text);
}

qint64 ExportRun::count(const QString& sql)
{
    // The first column of the first row as a number; no row or a null value gives 0.
    return dm_.prepare(sql).firstValue().value_or(0).toLongLong();
}

bool ExportRun::refuse(ExportInput input, const QString& message)
{
    // The message shows first, then the window moves the focus to the refused control; the false
    // lets a check return this call directly.
    messages_.information(kAttention, message);
    observer_.inputRefused(input);
    return false;
}

bool ExportRun::checkInputs()
{
    if (!period_.isValid())
        return refuse(ExportInput::Month, QStringLiteral("Escolha o Mês de Referência !"));
    // The year enters the period texts of every statement: four digits only.
    if (fiscalYear_.size() != 4 || !digitsOnly(fiscalYear_)) {
        // Unlike the other refusals, a bad year names no input to the observer.
        messages_.information(kAttention, QStringLiteral("O Exercício (") + fiscalYear_ + QStringLiteral(") não é Válido!"));
        return false;
    }
    // An entity of spaces only counts as empty.
    if (settings_.entity.trimmed().isEmpty())
        return refuse(ExportInput::Entity, QStringLiteral("Entidade Contábil, Não Pode Ficar Vázio!"));
    // The entity code enters the statements of every file: only a number is taken.
    if (!digitsOnly(settings_.entity))
        return refuse(ExportInput::Entity,
                      QStringLiteral("Entidade Contábil Inválida! Informe o código numérico da entidade."));
    // Looked up only after the digits test, so the lookup only ever sees a number.
    if (!findAccountingEntity(dm_, settings_.entity))
        return refuse(ExportInput::Entity,
                      QStringLiteral("A Entidade Contábil %1 não está cadastrada! Escolha uma entidade existente.")
                          .arg(settings_.entity));
    if (settings_.unit.trimmed().isEmpty())
        return refuse(ExportInput::Unit,
                      QStringLiteral("Unidade Gestora não informada! Informe o código da Unidade Gestora do MORVEX ou "
                                     "relacione a entidade no Menu:\n"
                                     "   >Relacionamento das Tabelas\n"
                                     "   >    >Relacionamento das Entidades Contábeis (VORA - MORVEX)"));
    // The unit code starts every file name: only the court's numeric code is taken.
    if (!isManagingUnitCode(settings_.unit))
        return refuse(ExportInput::Unit,
                      QStringLiteral("Unidade Gestora Inválida (%1)! Informe os %2 dígitos do código da Unidade "
                                     "Gestora do MORVEX.")
                          .arg(settings_.unit).arg(kManagingUnitCodeWidth));
    // The path must end with its separator because writeFile puts this same text in front of each
    // file name.
    if (!outputFolderExists(settings_.outputFolder))
        return refuse(ExportInput::OutputFolder,
                      QStringLiteral("Caminho Onde Serão Salvos o Arquivos Não Existe ou Está Inacessível!"));
    return true;
}

bool ExportRun::checkRegisters()
{
    const struct {
        const char* table;
        const char* message;
    } registers[] = {
        {"KVBZU_AGENTEPOLITICO",
         "Não foi Encontrado Nenhum Agente Político Cadastro, Cadastre-os antes de Continuar!\n"
         "Acesse o Menu \"Cadastros Auxiliares\" > \"Cadastro de Agentes Políticos\""},
        {"KVBZU_ORDENADOR",
         "Não foi Encontrado Nenhum Ordenador de Despesa Cadastro, Cadastre-os antes de Continuar!\n"
         "Acesse o Menu \"Cadastros Auxiliares\" > \"Cadastro de Ordenadores de Despesas\""},
        {"KVBZU_GESTOR",
         "Não foi Encontrado Nenhum Gestor Cadastro, Cadastre-os antes de Continuar!\n"
         "Acesse o Menu \"Cadastros Auxiliares\" > \"Cadastro de Gestores\""},
    };
    // Each register table must hold at least one row; the first empty one stops the run with its
    // message.
    for (const auto& r : registers) {
        if (count(QStringLiteral("SELECT COUNT(*) TOT FROM ") + QString::fromLatin1(r.table)) == 0) {
            stopMessage(QString::fromUtf8(r.message));
            return false;
        }
    }
    return true;
}

bool ExportRun::checkStatistics()
{
    // The period's statistics reference picks the row; a missing row, a null or an empty CAMPO_01
    // stops the run.
    const std::optional<QVariant> filled = dm_.prepare(QStringLiteral("SELECT CAMPO_01 FROM KVBZU_ESTATISTICA WHERE REFERENCIA = ?"))
                                               .firstValue({period_.statisticsReference()});
    if (filled && !filled->isNull() && !filled->toString().isEmpty())
        return true;
    stopMessage(QStringLiteral("Algumas informações devem ser preenchidas no Cadastro de Estatísticas, Corrija antes de "
                               "Continuar!\nAcesse o Menu \"Cadastros Auxiliares\" > \"Cadastro de Estatísticas do "
                               "Município por Referência (MES/ANO)\""));
    return false;
}

bool ExportRun::checkPaymentsWithoutCommitment()
{
    // Any payment order of the month with COMP 'S' joined to a RATEIO_PAGAMENTO row whose ID is
    // null stops the run; the first row found is enough.
    Rows q = dm_.read(QStringLiteral("SELECT ORDPAG.ORDPG FROM ORDPAG  INNER JOIN RATEIO_PAGAMENTO RP ON "
                                     "RP.ORDPG=ORDPAG.ORDPG WHERE ID IS NULL AND ORDPAG.COMP='S' AND  ORDPAG.DTPAG>=? "
                                     "AND  ORDPAG.DTPAG<=?"),
                      {period_.firstDay(), period_.lastDay()});
    if (!q.next())
        return true;
    stopMessage(QStringLiteral("Foram encontrados alguns pagamentos sem especificação do empenho!\nEntre no módulo "
                               "contas, no menu \"Conta Corrente\" - \"6-Ordem de pagamento\" - \"6-Efetuar Rateio dos "
                               "cheques p/ empenhos\""));
    return false;
}

bool ExportRun::checkMultipleCheques()
{
    // Like ExportFileContext::entityFilter, but in parentheses on A.EMPRESA; empty for a
    // consolidated run.
    const QString entityFilter =
        settings_.consolidated ? QString() : QStringLiteral(" AND (A.EMPRESA = ") + settings_.entity + QStringLiteral(") ");
    // Groups the month's payment shares by C.CODLO, order, entity, commitment, parcel and year,
    // leaving out commitments whose VADEM is not above zero and the 'DESCONTO' rows; a group of
    // more than one row is an order paid with several cheques or accounts.
    Rows q = dm_.read(
        QStringLiteral("SELECT C.CODLO, A.ORDPG, A.EMPRESA, A.NEMPG, A.NUMSUB, EXTRACT(YEAR FROM A.DTLAN), COUNT(*)  "
                       "FROM RATEIO_PAGAMENTO A         INNER JOIN DESPES B ON B.PKEMP = A.PKEMP         INNER JOIN "
                       "DESFOR D ON D.CODIF = B.CODIF         INNER JOIN DESDIS C ON C.FICHA = B.FICHA         INNER "
                       "JOIN DESCON E ON E.CONTA = A.CONTA         INNER JOIN VINCODIGO G ON B.VINGRUPO = G.VINGRUPO "
                       "AND B.VINCODIGO = G.VINCODIGO  WHERE      (A.DTLAN >= ? AND A.DTLAN <= ?) ")
            + QStringLiteral(" AND (B.VADEM > 0) ") + QStringLiteral(" AND (A.CHEQN <> 'DESCONTO') ") + entityFilter
            + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6 ") + QStringLiteral(" HAVING COUNT(*) > 1"),
        {period_.firstDay(), period_.lastDay()});
    QList<MultipleChequeOrder> orders;
    while (q.next()) {
        // The fields follow MultipleChequeOrder: entity, order, year, commitment, parcel, count;
        // column 0 is grouped on but not kept.
        orders.append({q.value(2).toString().trimmed(), q.value(1).toString().trimmed(), q.value(5).toString(),
                       q.value(3).toString().trimmed(), q.value(4).toString().trimmed(), q.value(6).toString()});
    }
    if (orders.isEmpty())
        return true;
    messages_.information(kAttention,
                          QStringLiteral("Reveja os pagamentos efetuado com vários cheque ou várias \ncontas numa mesma "
                                         "ordem de pagamento. Faça uma parcela para \ncada cheque e/ou conta "
                                         "individualmente.\n\nA seguir será demostrado um relatório com as Ordens de "
                                         "pagamentos que \nestão nessa situação"));
    // The list is shown before the policy applies, so the user sees it even when the settings
    // decide.
    observer_.showMultipleChequeOrders(orders);
    // Stop refuses the check, Continue lets it pass, and Ask leaves it to the question below.
    switch (settings_.multipleCheques) {
    case MultipleChequesPolicy::Stop: return false;
    case MultipleChequesPolicy::Continue: return true;
    case MultipleChequesPolicy::Ask: break;
    }
    // Yes to "stop the export?" returns false and ends the checks; No goes on.
    return messages_.show({kAttention, MessageIcon::Question, QStringLiteral("Deseja interromper a exportação dos Arquivos ?"),
                           MessageButtons::YesNo})
        != MessageAnswer::Yes;
}

bool ExportRun::checkDiary()
{
    // The latest date of the diary entries; no row or a null gives an invalid date, which stops
    // the run.
    const QDate latest = dm_.prepare(QStringLiteral("SELECT MAX(DATAE) AS \"DATA\" FROM CONDIA"))
                             .firstValue()
                             .value_or(QVariant())
                             .toDate();
    // Only month numbers are compared: with the period ending 31 March, a latest entry on 2 March
    // passes and one on 28 February does not.
    if (latest.isValid() && latest.month() >= period_.lastDay().month())
        return true;
    messages_.plain(QStringLiteral("A data final informada para calculo do relatório é maior que a ultima data "
                                   "encontrada nos \nlançamentos do Diário, essea arquivos só poderam ser gerados no "
                                   "período informado após \nefetuar os lançamentos de rotina para o mesmo período!"));
    return false;
}

bool ExportRun::writeFiles(int first, int last)
{
    // Stops at the first file that returns false, a cancellation; errors leave writeFile as
    // exceptions.
    for (int number = first; number <= last; ++number) {
        if (!writeFile(exportFile(number)))
            return false;
    }
    return true;
}

bool ExportRun::GERAR_ARQUIVOS_PART2()
{
    return writeFiles(31, 37);
}

bool ExportRun::GERAR_ARQUIVOS_ORDENADOR()
{
    return writeFiles(38, 41);
}

bool ExportRun::writeFile(const ExportFileInfo& file)
{
    // The status list shows prefix_ plus the file's name ending; the full path puts the output
    // folder, which ends with its separator, in front.
    const QString listName = prefix_ + file.name();
    const QString fullPath = settings_.outputFolder + listName;
    status_.addWriting(listName);
    // The new row is the list's last, and each change to it is sent with that index.
    observer_.statusRowChanged(status_, static_cast<int>(status_.rows().size() - 1));
    observer_.fileStarted(file);

    try {
        // ExportRunStopped passes through untouched; only Error is turned into the failure below.
        putFileInPlace(file, builders_.at(file.number), fullPath);
    } catch (const Error& e) {
        // The file is left out (its temporary file went with its writer)
        // and its row says it failed.
        status_.fail();
        observer_.statusRowChanged(status_, static_cast<int>(status_.rows().size() - 1));
        // A failure caused by cancelling the job ends the run as cancelled, after the row is
        // marked failed.
        if (stoppedByCancel())
            return false;
        const QString headline =
            QStringLiteral("O arquivo \"%1\" não foi gerado e a geração foi interrompida.").arg(listName);
        // A DatabaseError is rethrown through during() with the headline; any other Error becomes
        // a new Error of headline, blank line and its own message.
        if (const auto* database = dynamic_cast<const DatabaseError*>(&e))
            throw database->during(headline);
        throw Error(headline + QStringLiteral("\n\n") + e.message());
    }
    // Progress counts files completed out of 41.
    observer_.runProgress(++filesDone_, kExportFileCount);
    if (observer_.cancelRequested()) {
        messages_.information(kAttention, kCancelled);
        return false;
    }
    return true;
}

namespace {

RunFile writtenFile(int number, const QString& path, const ExportFileWriter& writer)
{
    return {number, QFileInfo(path).fileName(), writer.lineCount(), writer.byteCount(), writer.sha256()};
}

} // namespace

void ExportRun::putFileInPlace(const ExportFileInfo& file, const ExportFileBuilderFactory& builder,
                               const QString& fullPath)
{
    // The earlier run's file goes first, so that it can never be taken for
    // this run's; the new one is put in place only when complete.
    if (QFile::exists(fullPath) && !QFile::remove(fullPath))
        throw Error(QStringLiteral("Não foi possível substituir o arquivo \"%1\": ele está em uso por outro "
                                   "programa ou sem permissão de gravação. Feche-o e gere os arquivos novamente.")
                        .arg(fullPath));
    // true asks for the deflated copy that the run history keeps.
    ExportFileWriter writer(fullPath, true);
    // The context holds references to these locals and members and lives only for this call.
    ExportFileContext context(file, settings_, period_, dm_, writer, log_, observer_);
    try {
        // The factory makes a new builder for each file, destroyed as soon as build returns.
        builder()->build(context);
    } catch (const ExportRunStopped&) {
        // A missing code relationship stops the run before the file's
        // records: the file stays, as written so far (empty). Its stop
        // message matters more than an error in putting it in place.
        try {
            writer.commit();
            placed_.append(writtenFile(file.number, fullPath, writer));
            historyCopy_.add(placed_.last().name, writer.takeDeflatedCopy());
        } catch (const Error&) {
        }
        // The same ExportRunStopped goes on to runChecksAndFiles, which shows its message.
        throw;
    }
    // A commit failure throws Error here, before the file is added to placed_ or the history copy.
    writer.commit();
    placed_.append(writtenFile(file.number, fullPath, writer));
    historyCopy_.add(placed_.last().name, writer.takeDeflatedCopy());
    // Sent only for a file committed after a normal build, not for one committed after a stop.
    observer_.fileFinished(writer.recordCount());

    // Only files 1 to 30 decide whether the run exported anything; a file counts once its main
    // statement returned a row, even if every row was skipped.
    if (file.number <= 30 && context.rowFound())
        exported_ = true;
    // One finding() during the build makes the file's code kIncorrect; note() alone leaves
    // kWritten.
    const QString code = context.incorrect() ? FileStatus::kIncorrect : FileStatus::kWritten;
    // The row gets the writer's line and byte counts, the path, today's date and the workstation's
    // own decimal separator.
    status_.finish(code, writer.lineCount(), writer.byteCount(), fullPath, QDate::currentDate(),
                   workstationDecimalSeparator());
    observer_.statusRowChanged(status_, static_cast<int>(status_.rows().size() - 1));
}

void ExportRun::endMessage()
{
    // Same precedence as the outcome of runChecksAndFiles: findings, then written rows, then
    // nothing.
    if (!log_.isEmpty())
        messages_.plain(QStringLiteral("Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir"));
    else if (exported_)
        messages_.plain(QStringLiteral("Arquivos Gerados Com Sucesso!"));
    else
        messages_.plain(QStringLiteral("Nenhum Arquivo para Ser Exportado....!"));
}

} // namespace kvbzu
