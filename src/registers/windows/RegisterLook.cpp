/*
 * Switches a register window's look while handling its search field apart.
 */
#include "registers/windows/RegisterLook.h"

#include "util/windows/EditLook.h"

#include <QLineEdit>

namespace kvbzu {

void readOnlyLookKeepingSearch(QWidget* window, QLineEdit* search)
{
    // The text is saved first and written back last, so it survives the look call.
    const QString text = search->text();
    BloqueiaEdicao(window);
    search->setEnabled(true);
    // A default palette undoes the read-only colours on the search field.
    search->setPalette(QPalette());
    search->setText(text);
}

void editLookKeepingSearch(QWidget* window, QLineEdit* search)
{
    const QString text = search->text();
    LiberaEdicao(window);
    search->setEnabled(false);
    search->setText(text);
}

} // namespace kvbzu
