#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class QFileSystemModel;

namespace kvbzu {

class MessageService;

namespace Ui {
class TfrmOpenDiretorio;
}

// The folder chooser: a folder tree, a status line with the chosen folder
// (ending with the separator), and buttons to create or remove a folder.
// Shown with MostraComFundo; afterwards the caller reads DiretorioSelecionado,
// empty when the user left with "Sair".
class TfrmOpenDiretorio : public QDialog {
    Q_OBJECT
public:
    explicit TfrmOpenDiretorio(MessageService& messages, QWidget* parent = nullptr);
    ~TfrmOpenDiretorio() override;

    QString DiretorioSelecionado;

    // The folder in the status line.
    QString statusLine() const;
    // Shows `folder` selected in the tree (and so in the status line).
    void selectFolder(const QString& folder);

private:
    void ShellTreeChange(const QModelIndex& current);
    void btnSelecionarClick();
    void btnSairClick();
    void btnNovaPastaClick();
    void btnDeletarPastaClick();
    // The status line names an existing folder.
    bool statusLineIsFolder() const;

    std::unique_ptr<Ui::TfrmOpenDiretorio> ui;
    MessageService& messages_;
    QFileSystemModel* folders_;
};

} // namespace kvbzu
