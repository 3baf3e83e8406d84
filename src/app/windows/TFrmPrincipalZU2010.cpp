/*
 * The module's MDI main frame. The constructor builds the designed form, the status panels and the
 * icons. It disables every dialog entry and child-window button, and each one is enabled only when
 * connectDialog or connectChildWindow registers a factory for it. Each handler except Sair runs
 * through guarded, so a kvbzu::Error or std::exception becomes an error box instead of leaving the
 * Qt slot. On the first show, FormShow reads the client record into dm_ and the status bar.
 * Dialogs are destroyed once the call that opened them returns, while work windows open maximized
 * in the MDI area, one visible at a time.
 */
#include "app/windows/TFrmPrincipalZU2010.h"

#include "app/DuplicateSupplierTool.h"
#include "shell/ExecutaPrograma.h"
#include "annexes/ResolutionHeading.h"
#include "app/MainWindowTexts.h"
#include "app/ManagersStructureCheck.h"
#include "app/ProgramVersion.h"
#include "shell/windows/MostraComFundo.h"
#include "shell/windows/TDMImg.h"
#include "app/windows/TfrmCaminhoNotas.h"
#include "db/Tdm.h"
#include "ui_TFrmPrincipalZU2010.h"
#include "shell/AbreAjuda.h"
#include "util/Error.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>

#include <exception>

namespace kvbzu {

namespace {

// The program's executable in its folder; its modification time dates the caption.
#ifdef Q_OS_WIN
const QString kExecutableName = QStringLiteral("kvbzu2010.exe");
#else
const QString kExecutableName = QStringLiteral("kvbzu2010");
#endif

const QString kMainHelpTopic = QStringLiteral("::/IDH_Topic2190.htm");

// The entries the constructor disables and connectCommands wires to their actions; an entry left
// out here gets neither.
constexpr MainDialog kDialogEntries[] = {
    MainDialog::AgentesPoliticos, MainDialog::Ordenadores,    MainDialog::Gestores,
    MainDialog::Estatisticas,     MainDialog::Entidades,      MainDialog::Vinculos,
    MainDialog::ReceitaOrcamentaria, MainDialog::ReceitaExtra, MainDialog::DespesaExtra,
    MainDialog::ElencoContabil,   MainDialog::ContasCorrentes, MainDialog::InformacoesGerais,
};

// Adds a centred, sunken label to the status bar. A stretch of 0 fixes it at `width` pixels, and
// any other stretch lets it grow with `width` as its minimum.
QLabel* statusPanel(QStatusBar* bar, const char* name, int width, int stretch)
{
    auto* panel = new QLabel(bar);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setAlignment(Qt::AlignCenter);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);
    if (stretch == 0)
        panel->setFixedWidth(width);
    else
        panel->setMinimumWidth(width);
    bar->addWidget(panel, stretch);
    return panel;
}

} // namespace

// setupUi must run before anything touches ui. The entries are disabled before connectCommands, so
// only the later connectDialog and connectChildWindow calls enable them.
TFrmPrincipalZU2010::TFrmPrincipalZU2010(Tdm& dm, const QString& userName, QWidget* parent)
    : QMainWindow(parent), ui(new Ui::TFrmPrincipalZU2010), dm_(dm)
{
    ui->setupUi(this);
    // windowTitle() is still the designed caption here, and it is kept when the executable is not
    // found.
    setWindowTitle(mainWindowCaption(dm_.installation().fileInFolder(kExecutableName), programVersion(), windowTitle()));
    createStatusPanels(userName);
    setIcons();
    // WA_StyledBackground makes these pages paint the background their style sheet gives them.
    for (QWidget* page : {ui->pgMorvex, ui->pgMunicipal})
        page->setAttribute(Qt::WA_StyledBackground);
    for (QScrollArea* group : ui->RzGroupBar1->findChildren<QScrollArea*>())
        group->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->lblResolucao->hide();

    // Entries whose windows are not connected stay disabled.
    for (MainDialog entry : kDialogEntries)
        actionOf(entry)->setEnabled(false);
    buttonOf(MainChildWindow::GeraArquivos)->setEnabled(false);
    buttonOf(MainChildWindow::Anexos)->setEnabled(false);
    connectCommands();

    // The frame always opens maximized, on 800-pixel-wide screens as on any
    // other. Where no window manager maximizes it, it takes the screen's
    // available area itself.
    setGeometry(screen()->availableGeometry());
    setWindowState(Qt::WindowMaximized);
}

TFrmPrincipalZU2010::~TFrmPrincipalZU2010() = default;

void TFrmPrincipalZU2010::createStatusPanels(const QString& userName)
{
    QStatusBar* bar = ui->StatusBar1;
    // The year, client and version panels have fixed widths; the user panel stretches over the
    // rest of the bar.
    pnlAno_ = statusPanel(bar, "pnlAno", 108, 0);
    pnlCliente_ = statusPanel(bar, "pnlCliente", 360, 0);
    pnlVersao_ = statusPanel(bar, "pnlVersao", 110, 0);
    pnlUsuario_ = statusPanel(bar, "pnlUsuario", 40, 1);
    pnlVersao_->setText(QStringLiteral("Versão : ") + programVersion());
    pnlUsuario_->setText(QStringLiteral("Usuário: ") + userName);
}

void TFrmPrincipalZU2010::setIcons()
{
    const TDMImg& images = DMImg();
    ui->btnSair->setIcon(images.ImgGeral32x32.icon(Glyph::Sair));
    ui->btnSair->setIconSize(QSize(32, 32));
    ui->btnGerarArquivos->setIcon(images.ImgGeral48x48.icon(Glyph::GerarArquivos));
    ui->btnGerarArquivos->setIconSize(QSize(48, 48));
    ui->btnAnexos->setIcon(images.ImgGeral48x48.icon(Glyph::Anexos));
    ui->btnAnexos->setIconSize(QSize(48, 48));
    ui->btnAjuda->setIcon(images.ImgGeral32x32.icon(Glyph::Ajuda));
    ui->btnAjuda->setIconSize(QSize(32, 32));
    ui->actCadastrosDuplicados->setIcon(images.Img16x16.icon(Glyph::Executar));
    ui->actCaminhoNotas->setIcon(images.Img16x16.icon(Glyph::Pasta));
}

void TFrmPrincipalZU2010::connectCommands()
{
    // Sair is not guarded: it only closes a work window or the frame.
    connect(ui->btnSair, &QToolButton::clicked, this, [this] { btnSairClick(); });
    connect(ui->btnGerarArquivos, &QToolButton::clicked, this, [this] { guarded([this] { btnGerarArquivosClick(); }); });
    connect(ui->btnAnexos, &QToolButton::clicked, this, [this] { guarded([this] { btnAnexosClick(); }); });
    connect(ui->btnAjuda, &QToolButton::clicked, this, [this] { guarded([this] { btnAjudaClick(); }); });
    connect(ui->actCadastrosDuplicados, &QAction::triggered, this,
            [this] { guarded([this] { CadastrosDuplicadosClick(); }); });
    connect(ui->actCaminhoNotas, &QAction::triggered, this, [this] { guarded([this] { CaminhoNotasClick(); }); });
    // Each lambda captures its own entry. Gestores goes through CadastroGestoresClick, so the
    // managers-layout check runs before its dialog opens.
    for (MainDialog entry : kDialogEntries) {
        connect(actionOf(entry), &QAction::triggered, this, [this, entry] {
            guarded([this, entry] {
                if (entry == MainDialog::Gestores)
                    CadastroGestoresClick();
                else
                    openDialog(entry);
            });
        });
    }
}

// nullptr is returned only for a value outside the enum; every kDialogEntries value has an action.
QAction* TFrmPrincipalZU2010::actionOf(MainDialog entry) const
{
    switch (entry) {
    case MainDialog::AgentesPoliticos: return ui->actAgentesPoliticos;
    case MainDialog::Ordenadores: return ui->actOrdenadores;
    case MainDialog::Gestores: return ui->actGestores;
    case MainDialog::Estatisticas: return ui->actEstatisticas;
    case MainDialog::Entidades: return ui->actEntidades;
    case MainDialog::Vinculos: return ui->actVinculos;
    case MainDialog::ReceitaOrcamentaria: return ui->actReceitaOrcamentaria;
    case MainDialog::ReceitaExtra: return ui->actReceitaExtra;
    case MainDialog::DespesaExtra: return ui->actDespesaExtra;
    case MainDialog::ElencoContabil: return ui->actElencoContabil;
    case MainDialog::ContasCorrentes: return ui->actContasCorrentes;
    case MainDialog::InformacoesGerais: return ui->actInformacoesGerais;
    }
    return nullptr;
}

QAbstractButton* TFrmPrincipalZU2010::buttonOf(MainChildWindow entry) const
{
    // Any value other than GeraArquivos maps to the annexes button.
    return entry == MainChildWindow::GeraArquivos ? ui->btnGerarArquivos : ui->btnAnexos;
}

void TFrmPrincipalZU2010::connectDialog(MainDialog entry, DialogFactory factory)
{
    // Connecting the same entry again replaces the earlier factory.
    dialogs_[entry] = std::move(factory);
    actionOf(entry)->setEnabled(true);
}

void TFrmPrincipalZU2010::connectChildWindow(MainChildWindow entry, ChildWindowFactory factory)
{
    childWindows_[entry] = std::move(factory);
    buttonOf(entry)->setEnabled(true);
}

QMdiArea* TFrmPrincipalZU2010::mdiArea() const
{
    return ui->mdiArea;
}

// Exceptions of any other type are not caught here and leave the slot.
void TFrmPrincipalZU2010::guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const Error& e) {
        dm_.messages().show({kApplicationTitle, MessageIcon::Error, e.message()});
    } catch (const std::exception& e) {
        dm_.messages().show({kApplicationTitle, MessageIcon::Error, QString::fromLocal8Bit(e.what())});
    }
}

void TFrmPrincipalZU2010::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // showEvent runs on every show, also after the frame is restored from minimized; shown_ limits
    // FormShow to the first one.
    if (shown_)
        return;
    shown_ = true;
    FormShow();
}

void TFrmPrincipalZU2010::FormShow()
{
    // The resolution label is hidden until Anexos is opened; its text is set now, so showing it
    // later needs no lookup.
    ui->lblResolucao->hide();
    guarded([this] {
        const ClientRecord client = dm_.readClientRecord();
        // MEXER must be set before resolutionHeadingFor reads it. When the read fails, the panels
        // and the label keep their earlier text and guarded shows the error.
        dm_.MEXER = client.fiscalYear;
        pnlCliente_->setText(client.name);
        pnlAno_->setText(dm_.MEXER);
        const ResolutionHeading heading = resolutionHeadingFor(dm_.MEXER);
        dm_.ResolucaoZU = heading.annexes;
        ui->lblResolucao->setText(heading.label);
    });
}

void TFrmPrincipalZU2010::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the whole frame, not only the active work window.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

QMdiSubWindow* TFrmPrincipalZU2010::visibleChild() const
{
    // currentSubWindow is null when no child is active, and the child added last is used then. A
    // child counts only when it is visible; otherwise the result is nullptr.
    QMdiSubWindow* child = ui->mdiArea->currentSubWindow();
    if (!child) {
        const QList<QMdiSubWindow*> children = ui->mdiArea->subWindowList();
        child = children.isEmpty() ? nullptr : children.last();
    }
    return child && child->isVisible() ? child : nullptr;
}

QMdiSubWindow* TFrmPrincipalZU2010::AbreFilhoMDI(QWidget* child)
{
    // The visible work window is closed first, so only one is shown at a time.
    if (QMdiSubWindow* current = visibleChild())
        current->close();
    // Updates are off while the child is added, so the frame does not paint it before it is
    // maximized.
    setUpdatesEnabled(false);
    // Both the child and its frame delete themselves on close. The queued connection closes the
    // frame only after the child's destruction has finished, not during it.
    child->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* subWindow = ui->mdiArea->addSubWindow(child);
    subWindow->setAttribute(Qt::WA_DeleteOnClose);
    // A work window that closes itself takes its frame along.
    connect(child, &QObject::destroyed, subWindow, &QMdiSubWindow::close, Qt::QueuedConnection);
    subWindow->showMaximized();
    setUpdatesEnabled(true);
    return subWindow;
}

void TFrmPrincipalZU2010::btnSairClick()
{
    // Sair closes the visible work window first; only when there is none does it close the frame.
    if (QMdiSubWindow* child = visibleChild())
        child->close();
    else
        close();
}

void TFrmPrincipalZU2010::openChildWindow(MainChildWindow entry)
{
    const auto factory = childWindows_.find(entry);
    // An entry with no registered factory does nothing.
    if (factory != childWindows_.end())
        AbreFilhoMDI(factory->second());
}

void TFrmPrincipalZU2010::openDialog(MainDialog entry)
{
    const auto factory = dialogs_.find(entry);
    if (factory == dialogs_.end())
        return;
    // The dialog is owned here and destroyed when this method returns.
    const std::unique_ptr<QDialog> window(factory->second(this));
    // Only ReceitaOrcamentaria uses a plain exec; every other dialog goes through MostraComFundo.
    if (entry == MainDialog::ReceitaOrcamentaria)
        window->exec();
    else
        MostraComFundo(*window);
}

void TFrmPrincipalZU2010::btnGerarArquivosClick()
{
    // Managers registered in the old layout were deleted: they are registered
    // again before the export.
    if (checkManagersStructure(dm_))
        openDialog(MainDialog::Gestores);
    openChildWindow(MainChildWindow::GeraArquivos);
}

void TFrmPrincipalZU2010::btnAnexosClick()
{
    openChildWindow(MainChildWindow::Anexos);
    // The resolution label appears once the annexes open; processEvents lets the label and the new
    // window paint before the handler returns.
    ui->lblResolucao->show();
    QApplication::processEvents();
}

void TFrmPrincipalZU2010::btnAjudaClick()
{
    AbreAjuda(kMainHelpTopic, dm_.installation(), dm_.messages());
}

void TFrmPrincipalZU2010::CadastroGestoresClick()
{
    // The result is not used: the dialog opens whether or not the table was emptied.
    checkManagersStructure(dm_);
    openDialog(MainDialog::Gestores);
}

void TFrmPrincipalZU2010::CadastrosDuplicadosClick()
{
    // ExecutaPrograma is passed as the ProgramStarter that runs the tool's quoted path.
    AcertaCadastrosDuplicados(dm_.installation(), dm_.messages(), ExecutaPrograma);
}

void TFrmPrincipalZU2010::CaminhoNotasClick()
{
    // The dialog lives on the stack and is destroyed when this handler returns.
    TfrmCaminhoNotas window(dm_.installation(), dm_.messages(), this);
    MostraComFundo(window);
}

} // namespace kvbzu
