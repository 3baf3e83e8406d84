/*
 * Lets the user pick a folder from a folder-only tree. Moving the tree's current item writes that
 * folder's path, ending in a separator, into the status line. Selecting, creating and removing all
 * work from that status line: each first checks that it names an existing folder. The chosen path
 * is left in DiretorioSelecionado, or cleared when the user leaves.
 */
#include "shell/windows/TfrmOpenDiretorio.h"

#include "util/MessageService.h"
#include "shell/windows/MostraComFundo.h"
#include "shell/windows/TDMImg.h"
#include "ui_TfrmOpenDiretorio.h"

#include <QDir>
#include <QFileSystemModel>
#include <QInputDialog>

namespace kvbzu {

namespace {
const QString kInvalidFolder = QStringLiteral("Diretório Selecionado Não Existe ou Caminho Inválido!");
} // namespace

TfrmOpenDiretorio::TfrmOpenDiretorio(MessageService& messages, QWidget* parent)
    : QDialog(parent), ui(new Ui::TfrmOpenDiretorio), messages_(messages), folders_(new QFileSystemModel(this))
{
    ui->setupUi(this);
    // Only folders and drives are listed, without the "." and ".." entries.
    folders_->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
    // An empty root path makes the model start from the top of the file system, which includes the
    // drives.
    folders_->setRootPath(QString());
    ui->ShellTree->setModel(folders_);
    // Only the name column is kept; size, type and date are hidden.
    for (int column = 1; column < folders_->columnCount(); ++column)
        ui->ShellTree->hideColumn(column);

    const ImageList& icons = DMImg().Img16x16;
    ui->btnNovaPasta->setIcon(icons.icon(Glyph::NovaPasta));
    ui->btnDeletarPasta->setIcon(icons.icon(Glyph::DeletarPasta));
    ui->btnSelecionar->setIcon(icons.icon(Glyph::Ok));
    ui->btnSair->setIcon(icons.icon(Glyph::Sair));

    connect(ui->ShellTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TfrmOpenDiretorio::ShellTreeChange);
    connect(ui->btnSelecionar, &QPushButton::clicked, this, &TfrmOpenDiretorio::btnSelecionarClick);
    connect(ui->btnSair, &QPushButton::clicked, this, &TfrmOpenDiretorio::btnSairClick);
    connect(ui->btnNovaPasta, &QPushButton::clicked, this, &TfrmOpenDiretorio::btnNovaPastaClick);
    connect(ui->btnDeletarPasta, &QPushButton::clicked, this, &TfrmOpenDiretorio::btnDeletarPastaClick);
}

TfrmOpenDiretorio::~TfrmOpenDiretorio() = default;

QString TfrmOpenDiretorio::statusLine() const
{
    return ui->StatusBar->text();
}

void TfrmOpenDiretorio::selectFolder(const QString& folder)
{
    const QModelIndex index = folders_->index(folder);
    ui->ShellTree->setCurrentIndex(index);
    ui->ShellTree->scrollTo(index);
}

void TfrmOpenDiretorio::ShellTreeChange(const QModelIndex& current)
{
    // For example, "C:/Dados" becomes "C:\Dados\" on Windows. A drive root that already ends in a
    // separator gets no second one.
    QString path = QDir::toNativeSeparators(folders_->filePath(current));
    if (!path.endsWith(u'\\') && !path.endsWith(u'/'))
        path += QDir::separator();
    ui->StatusBar->setText(path);
}

bool TfrmOpenDiretorio::statusLineIsFolder() const
{
    const QString path = statusLine();
    // An empty line or a bare "\" does not count as a folder, even though QDir might resolve it.
    return !path.isEmpty() && path != u"\\" && QDir(path).exists();
}

void TfrmOpenDiretorio::btnSelecionarClick()
{
    if (!statusLineIsFolder()) {
        messages_.plain(kInvalidFolder);
        return;
    }
    // The stored path keeps its trailing separator.
    DiretorioSelecionado = statusLine();
    done(kModalOk);
}

void TfrmOpenDiretorio::btnSairClick()
{
    // Cleared so that the caller can tell leaving apart from choosing.
    DiretorioSelecionado.clear();
    done(kModalCancel);
}

void TfrmOpenDiretorio::btnNovaPastaClick()
{
    // A new folder goes inside the chosen one; without one there is no place for it.
    if (!statusLineIsFolder()) {
        messages_.plain(kInvalidFolder);
        return;
    }
    bool ok = false;
    const QString name = QInputDialog::getText(this, QStringLiteral("Nova Pasta"), QStringLiteral("Digite o Nome:"),
                                               QLineEdit::Normal, QStringLiteral("Nova Pasta"), &ok);
    // A cancelled prompt or an empty name does nothing.
    if (!ok || name.isEmpty())
        return;
    // This joins directly, relying on the separator that ShellTreeChange put at the end of the
    // status line.
    const QString path = statusLine() + name;
    if (QDir(path).exists()) {
        messages_.plain(QStringLiteral("Diretório Já Existe!"));
        return;
    }
    // mkpath also creates any intermediate folders when the name contains separators.
    QDir().mkpath(path);
    ui->StatusBar->repaint();
}

void TfrmOpenDiretorio::btnDeletarPastaClick()
{
    if (!statusLineIsFolder()) {
        messages_.plain(kInvalidFolder);
        return;
    }
    // QDir::rmdir removes the folder only when it is empty.
    QDir().rmdir(statusLine());
}

} // namespace kvbzu
