#pragma once

#include "mappings/LinkSearch.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <utility>

class QTreeWidgetItem;

namespace kvbzu {

class Tdm;

namespace Ui {
class TFrmPesquisaVinculo;
}

// The application-link search ("Pesquisa de Vínculos"): the links in a
// two-level tree of groups and links, by default only those used by a
// revenue account, an appropriation or a bank account. The caller shows it
// with MostraComFundo and, on "Ok" (modal result 1), reads chosenLink().
// "Ok" with no link chosen explains how to choose one and keeps the dialog
// open.
class TFrmPesquisaVinculo : public QDialog {
    Q_OBJECT
public:
    explicit TFrmPesquisaVinculo(Tdm& dm, QWidget* parent = nullptr);
    ~TFrmPesquisaVinculo() override;

    // The link of the selected node (a group node stands for its first
    // link); nothing when no node is selected.
    std::optional<ApplicationLink> chosenLink() const;

    // Selects the node of a link; false when the tree does not show it.
    bool selectLink(const QString& group, const QString& code);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Reads the links again and rebuilds the tree, every node expanded.
    void reload();
    void tvVinculosClick(QTreeWidgetItem* item);
    void btnOKClick();

    std::unique_ptr<Ui::TFrmPesquisaVinculo> ui;
    Tdm& dm_;
};

// Shows the link search over a backdrop; the group and code of the link
// chosen with "Ok", nothing when the search was left with "Voltar".
std::optional<std::pair<QString, QString>> chooseApplicationLink(Tdm& dm, QWidget* parent);

} // namespace kvbzu
