/*
 * Edits the stored text-editor path through an Installation held by value. showEvent fills the
 * line edit from it on every show, and the browse button only changes the edit's text. Nothing is
 * stored until Salvar passes the text to setTextEditorPath. A failure arrives as an Error whose
 * message goes to the message service, and the success message appears only when nothing was
 * thrown.
 */
#include "app/windows/TfrmCaminhoNotas.h"

#include "util/MessageService.h"
#include "shell/windows/TDMImg.h"
#include "ui_TfrmCaminhoNotas.h"
#include "util/Error.h"

#include <QFileDialog>

namespace kvbzu {

TfrmCaminhoNotas::TfrmCaminhoNotas(Installation installation, MessageService& messages, QWidget* parent)
    : QDialog(parent), ui(new Ui::TfrmCaminhoNotas), installation_(std::move(installation)), messages_(messages)
{
    ui->setupUi(this);
    ui->btnProcurar->setIcon(DMImg().Img16x16.icon(Glyph::Pasta));
    ui->btnSalvar->setIcon(DMImg().Img16x16.icon(Glyph::Salvar));
    connect(ui->btnProcurar, &QToolButton::clicked, this, &TfrmCaminhoNotas::btnProcurarClick);
    connect(ui->btnSalvar, &QPushButton::clicked, this, &TfrmCaminhoNotas::btnSalvarClick);
}

TfrmCaminhoNotas::~TfrmCaminhoNotas() = default;

void TfrmCaminhoNotas::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Reloading on every show discards an unsaved edit left from an earlier showing.
    ui->edCaminho->setText(installation_.textEditorPath());
}

void TfrmCaminhoNotas::btnProcurarClick()
{
#ifdef Q_OS_WIN
    const QString programs = QStringLiteral("Aplicativos (*.exe)");
#else
    const QString programs = QStringLiteral("Aplicativos (*)");
#endif
    // DontConfirmOverwrite stops the save dialog from asking to replace the chosen program, which
    // is only pointed to and never written.
    const QString chosen = QFileDialog::getSaveFileName(this, windowTitle(), ui->edCaminho->text(), programs,
                                                        nullptr, QFileDialog::DontConfirmOverwrite);
    // Cancelling returns an empty string, so the current path stays as it was.
    if (!chosen.isEmpty())
        ui->edCaminho->setText(QDir::toNativeSeparators(chosen));
}

void TfrmCaminhoNotas::btnSalvarClick()
{
    try {
        installation_.setTextEditorPath(ui->edCaminho->text());
    } catch (const Error& e) {
        messages_.error(e.message());
        return;
    }
    messages_.plain(QStringLiteral("Parâmetro Salvo Com Sucesso!"));
}

} // namespace kvbzu
