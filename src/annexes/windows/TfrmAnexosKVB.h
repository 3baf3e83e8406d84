#pragma once

#include "annexes/AnnexSelection.h"
#include "reports/engine/ReportDocument.h"
#include "shell/windows/MonthAuditOpener.h"

#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace kvbzu {

class Tdm;

namespace Ui {
class TfrmAnexosKVB;
}

class TfrmAnexosKVB;

// What an entry of the annex list does once a month is chosen: opens the
// annex's window, or asks and builds and previews the report.
using AnnexAction = std::function<void(TfrmAnexosKVB& window)>;

// What the selection window asks of other windows.
struct AnnexWindowServices {
    // The link search: group and code of the chosen link, nothing when the
    // search was left without confirming.
    std::function<std::optional<std::pair<QString, QString>>(QWidget* parent)> pickLink;
    // Shows a laid-out report in the preview (zoom, print, PDF).
    std::function<void(QWidget* parent, const ReportDocument& document)> preview;
    // "Conferência do Mês" for the chosen month and entity; the button is
    // hidden without it.
    MonthAuditOpener checkMonth;
};

// The annex selection window: the reference month (which fixes the period),
// the application link filter, the entity (or all together), and the list
// of the 13 municipal annexes. A click on an entry runs its action; annexes
// read the selection from this window while they run.
class TfrmAnexosKVB : public QWidget {
    Q_OBJECT
public:
    // The entries in list order.
    static constexpr int kEntryCount = 13;

    TfrmAnexosKVB(Tdm& dm, AnnexWindowServices services, QWidget* parent = nullptr);
    ~TfrmAnexosKVB() override;

    // Fills the entity list and starts with all entities. Runs when the
    // window is first shown.
    void FormShow();

    // The action of the entry at `index` (0 for "ANEXO I").
    void setAction(int index, AnnexAction action);

    void CBMESChange();
    void cboEntChange();
    void BitBtn2Click();
    // "Conferência do Mês" of the selection's month and entity.
    void btnConferenciaClick();
    // Runs the entry at `index` (0 for "ANEXO I").
    void lstMunicipaisClick(int index);

    // The selection as it stands, for the annex that runs.
    AnnexSelection selection() const;
    Tdm& dm() const { return dm_; }
    const AnnexWindowServices& services() const { return services_; }

    QComboBox* CBMES() const;
    QComboBox* cboEnt() const;
    QLineEdit* VGRUPO() const;
    QLineEdit* VCODIGO() const;
    QGroupBox* GVin() const;
    QTreeWidget* lstMunicipais() const;
    // Whether the entry has been run since the window opened.
    bool isMarked(int index) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillList();
    void paintEntry(int index);
    void runEntry(int index);

    std::unique_ptr<Ui::TfrmAnexosKVB> ui;
    Tdm& dm_;
    AnnexWindowServices services_;
    std::map<int, AnnexAction> actions_;
    AnnexSelection selection_;
    std::vector<bool> marked_;
    bool shown_ = false;
};

} // namespace kvbzu
