/*
 * Wires a window's back button to reject and its help button to open the given topic.
 */
#include "registers/windows/RegisterCommands.h"

#include "shell/AbreAjuda.h"

#include <QDialog>

namespace kvbzu {

void connectBackAndHelp(QDialog* window, QAbstractButton* back, QAbstractButton* help, const QString& helpTopic,
                        Tdm& dm)
{
    QObject::connect(back, &QAbstractButton::clicked, window, &QDialog::reject);
    // The topic is copied into the slot; dm is held by reference.
    QObject::connect(help, &QAbstractButton::clicked, window,
                     [helpTopic, &dm] { AbreAjuda(helpTopic, dm.installation(), dm.messages()); });
}

} // namespace kvbzu
