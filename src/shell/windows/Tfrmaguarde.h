#pragma once

#include "db/DatabaseJob.h"

#include <QWidget>

#include <memory>

class QCloseEvent;
class QKeyEvent;

namespace kvbzu {

namespace Ui {
class Tfrmaguarde;
}

// The wait window: borderless, olive and slightly translucent, centred on
// the screen. Callers create it, show it without modality, repaint it, do
// their long work and destroy it; or let it follow a job (runJob), when it
// also tells what is being done, how far the work got, and offers
// "Cancelar".
class Tfrmaguarde : public QWidget {
    Q_OBJECT
public:
    explicit Tfrmaguarde(QWidget* parent = nullptr);
    ~Tfrmaguarde() override;

    // Shows the window centred on the screen and paints it at once.
    void showAndPaint();

    // Starts `job` and shows the window, modal to the whole program, with
    // `activity` and the job's progress until the job ended; "Cancelar",
    // Escape and closing the window cancel it. Every window keeps
    // repainting meanwhile. Returns how the job ended.
    DatabaseJob::Outcome runJob(DatabaseJob& job, const QString& activity);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showProgress(const JobProgress& progress);
    void cancelJob();

    std::unique_ptr<Ui::Tfrmaguarde> ui;
    DatabaseJob* job_ = nullptr;
    QString activity_;
};

// Runs `job` behind the wait window (Tfrmaguarde::runJob): true when the
// work was done, false when it was cancelled; the error of failed work is
// raised here.
bool runBehindWaitWindow(DatabaseJob& job, const QString& activity);

} // namespace kvbzu
