#pragma once

#include "db/ClientDataset.h"
#include "db/Tdm.h"
#include "registers/Guarded.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QString>

#include <initializer_list>
#include <type_traits>
#include <utility>

class QDialog;

namespace kvbzu {

class MessageService;

// A slot running `handler` of `window`; an error the handler lets through is
// shown to the user (runGuarded) instead of ending the program.
template <typename Window>
auto guardedSlot(Window* window, MessageService& messages, void (Window::*handler)())
{
    return [window, &messages, handler] { runGuarded(messages, [window, handler] { (window->*handler)(); }); };
}

// A command button of a window and the window's handler of its click.
template <typename Window>
using GuardedClick = std::pair<QAbstractButton*, void (Window::*)()>;

// Each button runs its handler of `window`, guarded, when clicked.
template <typename Window>
void connectGuardedClicks(Window* window, MessageService& messages,
                          std::initializer_list<std::type_identity_t<GuardedClick<Window>>> clicks)
{
    for (const auto& [button, handler] : clicks)
        QObject::connect(button, &QAbstractButton::clicked, window, guardedSlot(window, messages, handler));
}

// "&Voltar" closes the window and the help button opens its topic.
void connectBackAndHelp(QDialog* window, QAbstractButton* back, QAbstractButton* help, const QString& helpTopic,
                        Tdm& dm);

// The commands the register windows over a list of records wire alike, `ui`
// being the window's form, which names them alike in every such register:
// "&Voltar", help (`helpTopic`), a double click on the list grid running
// `gridDoubleClick` guarded, and the four navigation buttons calling
// `navigate` with their step: first and last from the whole list, prior and
// next from the record shown.
template <typename Form, typename Window>
void connectListRegisterCommands(Form& ui, Window* window, Tdm& dm, const QString& helpTopic,
                                 void (Window::*gridDoubleClick)(),
                                 void (Window::*navigate)(void (ClientDataset::*)(), bool))
{
    connectBackAndHelp(window, ui.btnVoltar, ui.btnAjuda, helpTopic, dm);
    QObject::connect(ui.Grid, &QAbstractItemView::doubleClicked, window,
                     guardedSlot(window, dm.messages(), gridDoubleClick));
    const auto step = [window, navigate](QAbstractButton* button, void (ClientDataset::*move)(), bool fromWholeList) {
        QObject::connect(button, &QAbstractButton::clicked, window,
                         [window, navigate, move, fromWholeList] { (window->*navigate)(move, fromWholeList); });
    };
    step(ui.btnPrimeiro, &ClientDataset::first, true);
    step(ui.btnUltimo, &ClientDataset::last, true);
    step(ui.btnProximo, &ClientDataset::next, false);
    step(ui.btnAnterior, &ClientDataset::prior, false);
}

} // namespace kvbzu
