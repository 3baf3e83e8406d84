/*
 * Shows a small always-on-top wait window, either as a plain notice while the caller works or
 * while it follows a database job. In job mode it is enlarged, made application-modal and
 * connected to the job's progress signal, and it blocks in waitForEnd. While the job runs, job_ is
 * set, and Cancelar, Escape and closing the window all turn into a cancel request.
 * runBehindWaitWindow wraps this and raises the job's failure.
 */
#include "shell/windows/Tfrmaguarde.h"

#include "shell/windows/TDMImg.h"
#include "ui_Tfrmaguarde.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>

namespace kvbzu {

namespace {

// The plain size holds only the picture and the message. Job mode switches to kJobSize.
constexpr QSize kPlainSize(402, 103);
// With the activity and what the work says it is doing, the progress line
// (each up to two lines) and "Cancelar".
constexpr QSize kJobSize(402, 210);

// With step 2 of 5 and 3 statements this gives "Etapa 2 de 5 · 3 consultas ao banco de dados".
// Zero counts leave their part out, and when both are zero the text is empty.
QString progressText(const JobProgress& progress)
{
    QStringList parts;
    if (progress.stepCount > 0)
        parts << QStringLiteral("Etapa %1 de %2").arg(progress.step).arg(progress.stepCount);
    if (progress.statements > 0)
        parts << (progress.statements == 1 ? QStringLiteral("1 consulta ao banco de dados")
                                           : QStringLiteral("%1 consultas ao banco de dados").arg(progress.statements));
    return parts.join(QStringLiteral(" · "));
}

} // namespace

Tfrmaguarde::Tfrmaguarde(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), ui(new Ui::Tfrmaguarde)
{
    ui->setupUi(this);
    // Lets a style sheet paint the background of this top-level widget.
    setAttribute(Qt::WA_StyledBackground);
    setFixedSize(kPlainSize);
    setWindowOpacity(230.0 / 255.0);
    ui->Image1->setPixmap(DMImg().ImgGeral48x48.pixmap(Glyph::Aguarde));
    ui->btnCancelar->setIcon(DMImg().Img16x16.icon(Glyph::Cancelar));
    connect(ui->btnCancelar, &QPushButton::clicked, this, &Tfrmaguarde::cancelJob);
}

Tfrmaguarde::~Tfrmaguarde() = default;

void Tfrmaguarde::showAndPaint()
{
    // The window is centred in the primary screen's work area. Without a screen it stays where it
    // is.
    if (const QScreen* screen = QApplication::primaryScreen()) {
        QRect area = geometry();
        area.moveCenter(screen->availableGeometry().center());
        move(area.topLeft());
    }
    show();
    // Painting and processing events right away makes the window visible before the caller's long
    // work starts, while user input is not handled.
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

DatabaseJob::Outcome Tfrmaguarde::runJob(DatabaseJob& job, const QString& activity)
{
    // job_ is set before the job starts so that cancel, close and Escape apply to it from the
    // first moment.
    job_ = &job;
    activity_ = activity;
    setFixedSize(kJobSize);
    ui->lblAtividade->setText(activity);
    ui->lblAtividade->setVisible(!activity.isEmpty());
    ui->lblProgresso->setVisible(true);
    ui->btnCancelar->setVisible(true);
    ui->btnCancelar->setEnabled(true);
    // The connection is kept so that only this link is removed once the job has ended.
    const QMetaObject::Connection progress = connect(&job, &DatabaseJob::progressed, this, &Tfrmaguarde::showProgress);
    setWindowModality(Qt::ApplicationModal);
    showAndPaint();
    ui->btnCancelar->setFocus();
    job.start();
    // This blocks until the job reports its outcome.
    const DatabaseJob::Outcome outcome = job.waitForEnd();
    // Progress signalled after the end no longer reaches this window.
    disconnect(progress);
    // Clearing job_ lets closeEvent and Escape behave normally again.
    job_ = nullptr;
    hide();
    return outcome;
}

void Tfrmaguarde::showProgress(const JobProgress& progress)
{
    // Once cancel has been asked for, progress is ignored so that "Cancelando..." stays in place.
    if (job_ && job_->cancelRequested())
        return;
    // What the work says it is doing goes under what it is.
    const QString activity =
        progress.activity.isEmpty() ? activity_ : activity_ + QStringLiteral("\n") + progress.activity;
    ui->lblAtividade->setText(activity);
    ui->lblAtividade->setVisible(!activity.isEmpty());
    ui->lblProgresso->setText(progressText(progress));
}

void Tfrmaguarde::cancelJob()
{
    if (!job_)
        return;
    job_->cancel();
    // The button is disabled so that a second press does not repeat the request.
    ui->btnCancelar->setEnabled(false);
    ui->lblProgresso->setText(QStringLiteral("Cancelando..."));
}

void Tfrmaguarde::closeEvent(QCloseEvent* event)
{
    // While a job runs the window closes when the job ended.
    if (job_) {
        // Ignoring the close keeps the window up until runJob hides it after the job has ended.
        cancelJob();
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void Tfrmaguarde::keyPressEvent(QKeyEvent* event)
{
    // Escape cancels only while a job runs. Otherwise it gets the default handling.
    if (job_ && event->key() == Qt::Key_Escape) {
        cancelJob();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool runBehindWaitWindow(DatabaseJob& job, const QString& activity)
{
    // The window lives on the stack and is destroyed when this function returns.
    Tfrmaguarde wait;
    const DatabaseJob::Outcome outcome = wait.runJob(job, activity);
    // A failed job raises its error here, before the outcome is read.
    job.rethrowFailure();
    return outcome == DatabaseJob::Outcome::Done;
}

} // namespace kvbzu
