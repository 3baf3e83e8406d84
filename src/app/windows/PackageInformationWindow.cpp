/*
 * Builds a dialog with a two-column list of package name and version from usedPackages() and one
 * OK button that accepts it.
 */
#include "app/windows/PackageInformationWindow.h"

#include "app/PackageList.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kvbzu {

PackageInformationWindow::PackageInformationWindow(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Package Information"));
    resize(520, 300);

    auto* list = new QTreeWidget(this);
    list->setObjectName(QStringLiteral("lstPackages"));
    // A flat list: the items have no children, so no expand marks are drawn.
    list->setRootIsDecorated(false);
    list->setHeaderLabels({QStringLiteral("Pacote"), QStringLiteral("Versão")});
    // The packages are read once, while the dialog is built; the list is not refreshed afterwards.
    for (const UsedPackage& package : usedPackages())
        list->addTopLevelItem(new QTreeWidgetItem({package.name, package.version}));
    // Only the name column fits its contents; the version column takes the rest of the width.
    list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    // The layout is given the dialog as parent, so it becomes the dialog's layout and the list and
    // the buttons are laid out in it.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list);
    layout->addWidget(buttons);
}

} // namespace kvbzu
