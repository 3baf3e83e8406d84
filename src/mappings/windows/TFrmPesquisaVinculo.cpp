/*
 * Builds the link search window. reload reads the application links, all of them or only some
 * depending on chkComFicha, and groups them with linkTree. It then fills a two-level tree in which
 * every node stores its link's four strings under kLinkRole. Clicking a group moves the selection
 * to its first link. A double click, Enter and Return all go through btnOK, so the same "no link
 * chosen" check covers every way of confirming. chooseApplicationLink shows the dialog over a
 * backdrop and returns group and code only after Ok with a link selected.
 */
#include "mappings/windows/TFrmPesquisaVinculo.h"

#include "shell/windows/MostraComFundo.h"
#include "shell/windows/TDMImg.h"
#include "db/Tdm.h"
#include "registers/Guarded.h"
#include "ui_TFrmPesquisaVinculo.h"

#include <QKeyEvent>

namespace kvbzu {

namespace {

// Each link node carries its link, so the choice never depends on how its
// text is cut.
constexpr int kLinkRole = Qt::UserRole + 1;

// Background of group rows, which are also drawn in bold white Arial.
const QColor kGroupBackground{51, 98, 115};

// The order group, code, groupName, codeName is the contract with linkOf, which reads the parts
// back by position; change both together.
QVariant linkData(const ApplicationLink& link)
{
    return QStringList{link.group, link.code, link.groupName, link.codeName};
}

std::optional<ApplicationLink> linkOf(const QTreeWidgetItem* item)
{
    if (!item)
        return std::nullopt;
    const QStringList parts = item->data(0, kLinkRole).toStringList();
    // An item without exactly four parts yields nothing rather than a partial link.
    if (parts.size() != 4)
        return std::nullopt;
    return ApplicationLink{parts.at(0), parts.at(1), parts.at(2), parts.at(3)};
}

} // namespace

TFrmPesquisaVinculo::TFrmPesquisaVinculo(Tdm& dm, QWidget* parent)
    : QDialog(parent), ui(new Ui::TFrmPesquisaVinculo), dm_(dm)
{
    ui->setupUi(this);
    const ImageList& icons = DMImg().Img16x16;
    ui->btnOK->setIcon(icons.icon(Glyph::Ok));
    ui->btnVoltar->setIcon(icons.icon(Glyph::Voltar));
    // Filtered so Enter and Return in the tree confirm the dialog (see eventFilter).
    ui->tvVinculos->installEventFilter(this);

    // Toggling the filter rebuilds the tree from the database, which also drops the current
    // selection.
    connect(ui->chkComFicha, &QCheckBox::clicked, this, &TFrmPesquisaVinculo::reload);
    connect(ui->tvVinculos, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { tvVinculosClick(item); });
    // Routed through btnOK's click so a double click gets the same check and warning as pressing
    // Ok.
    connect(ui->tvVinculos, &QTreeWidget::itemDoubleClicked, ui->btnOK, &QPushButton::click);
    connect(ui->btnOK, &QPushButton::clicked, this, &TFrmPesquisaVinculo::btnOKClick);
    connect(ui->btnVoltar, &QPushButton::clicked, this, [this] { done(kModalCancel); });
}

TFrmPesquisaVinculo::~TFrmPesquisaVinculo() = default;

void TFrmPesquisaVinculo::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Reloaded on every show, so the tree is empty until the first show and selectLink finds
    // nothing before it.
    reload();
    ui->tvVinculos->setFocus();
}

void TFrmPesquisaVinculo::reload()
{
    QTreeWidget* tree = ui->tvVinculos;
    tree->clear();
    // A read failure is shown as an error and leaves only the groups added before it.
    runGuarded(dm_.messages(), [this, tree] {
        QFont groupFont(QStringLiteral("Arial"));
        groupFont.setBold(true);
        for (const LinkGroupNode& group : linkTree(readApplicationLinks(dm_, ui->chkComFicha->isChecked()))) {
            auto* groupItem = new QTreeWidgetItem(tree, QStringList{group.text});
            groupItem->setFont(0, groupFont);
            groupItem->setForeground(0, Qt::white);
            groupItem->setBackground(0, kGroupBackground);
            // first() is taken unchecked, so every group must hold at least one link; this lets a
            // selected group node answer chosenLink with its first link.
            groupItem->setData(0, kLinkRole, linkData(group.links.first()));
            for (const ApplicationLink& link : group.links) {
                auto* linkItem = new QTreeWidgetItem(groupItem, QStringList{linkNodeText(link)});
                linkItem->setData(0, kLinkRole, linkData(link));
            }
        }
    });
    // Outside the guard, so whatever was built is expanded even after a failure.
    tree->expandAll();
}

void TFrmPesquisaVinculo::tvVinculosClick(QTreeWidgetItem* item)
{
    // A group stands for its first link.
    if (item && !item->parent() && item->childCount() > 0)
        ui->tvVinculos->setCurrentItem(item->child(0));
}

std::optional<ApplicationLink> TFrmPesquisaVinculo::chosenLink() const
{
    return linkOf(ui->tvVinculos->currentItem());
}

// Only link nodes are compared, on group and code alone, and the first match in tree order is
// selected.
bool TFrmPesquisaVinculo::selectLink(const QString& group, const QString& code)
{
    QTreeWidget* tree = ui->tvVinculos;
    for (int g = 0; g < tree->topLevelItemCount(); ++g) {
        QTreeWidgetItem* groupItem = tree->topLevelItem(g);
        for (int l = 0; l < groupItem->childCount(); ++l) {
            const auto link = linkOf(groupItem->child(l));
            if (link && link->group == group && link->code == code) {
                tree->setCurrentItem(groupItem->child(l));
                return true;
            }
        }
    }
    return false;
}

void TFrmPesquisaVinculo::btnOKClick()
{
    // The dialog stays open and focus returns to the tree so the user can pick a link.
    if (!chosenLink()) {
        dm_.messages().warning(QStringLiteral("Atenção"),
                               QStringLiteral("Clique duas vezes sobre o grupo e escolha o vínculo!"));
        ui->tvVinculos->setFocus();
        return;
    }
    done(kModalOk);
}

bool TFrmPesquisaVinculo::eventFilter(QObject* watched, QEvent* event)
{
    // Return and Enter are consumed here; every other event goes on to QDialog.
    if (watched == ui->tvVinculos && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ui->btnOK->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

std::optional<std::pair<QString, QString>> chooseApplicationLink(Tdm& dm, QWidget* parent)
{
    TFrmPesquisaVinculo search(dm, parent);
    if (MostraComFundo(search) != kModalOk)
        return std::nullopt;
    // Checked again because Ok is the only guard on the result.
    const auto link = search.chosenLink();
    if (!link)
        return std::nullopt;
    return std::make_pair(link->group, link->code);
}

} // namespace kvbzu
