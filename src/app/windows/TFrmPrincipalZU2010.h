#pragma once

#include "shell/windows/MainWindowEntries.h"

#include <QMainWindow>
#include <QString>

#include <map>
#include <memory>

class QAbstractButton;
class QLabel;
class QMdiArea;
class QMdiSubWindow;

namespace kvbzu {

class Tdm;

namespace Ui {
class TFrmPrincipalZU2010;
}

// The main window: an MDI frame with the header band, the left button bar,
// the main menu and the status bar, from which every window of the program is
// opened. At most one MDI child is open at a time.
class TFrmPrincipalZU2010 : public QMainWindow, public MainWindowEntries {
    Q_OBJECT
public:
    TFrmPrincipalZU2010(Tdm& dm, const QString& userName, QWidget* parent = nullptr);
    ~TFrmPrincipalZU2010() override;

    void connectDialog(MainDialog entry, DialogFactory factory) override;
    void connectChildWindow(MainChildWindow entry, ChildWindowFactory factory) override;

    // Opens `child` as the frame's maximized MDI child, after closing the
    // child in use. The child is destroyed when it closes.
    QMdiSubWindow* AbreFilhoMDI(QWidget* child);

    // Reads the client record: fiscal year and client name in the status
    // bar, the resolution heading. Runs when the window is first shown.
    void FormShow();

    QMdiArea* mdiArea() const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createStatusPanels(const QString& userName);
    void setIcons();
    void connectCommands();
    void guarded(const std::function<void()>& handler);

    void btnSairClick();
    void btnGerarArquivosClick();
    void btnAnexosClick();
    void btnAjudaClick();
    void CadastroGestoresClick();
    void CadastrosDuplicadosClick();
    void CaminhoNotasClick();
    // Shows an entry's window: modal over backdrop (08 plainly modal).
    void openDialog(MainDialog entry);
    void openChildWindow(MainChildWindow entry);
    // The MDI child in use, when it is visible.
    QMdiSubWindow* visibleChild() const;

    QAction* actionOf(MainDialog entry) const;
    QAbstractButton* buttonOf(MainChildWindow entry) const;

    std::unique_ptr<Ui::TFrmPrincipalZU2010> ui;
    Tdm& dm_;
    std::map<MainDialog, DialogFactory> dialogs_;
    std::map<MainChildWindow, ChildWindowFactory> childWindows_;
    QLabel* pnlAno_ = nullptr;
    QLabel* pnlCliente_ = nullptr;
    QLabel* pnlVersao_ = nullptr;
    QLabel* pnlUsuario_ = nullptr;
    bool shown_ = false;
};

} // namespace kvbzu
