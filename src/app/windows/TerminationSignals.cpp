/*
 * Turns a termination request, arriving as a readable byte on a descriptor, into an orderly close
 * of the window hierarchy. A socket notifier watches the descriptor. Each activation reads one
 * byte, starts a 100 ms repeating timer and runs closeWindows at once. Each timer tick runs it
 * again. Each round closes one layer: the active modal widget, else the visible current MDI child,
 * else the main window.
 */
#include "app/windows/TerminationSignals.h"

#include "app/TerminationRequests.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSocketNotifier>
#include <QWidget>

#include <unistd.h>

namespace kvbzu {

TerminationSignals::TerminationSignals(QWidget& mainWindow) : mainWindow_(&mainWindow)
{
    const int descriptor = terminationSignalDescriptor();
    // A negative descriptor means there is no signal channel, so the object stays inert and the
    // timer is never started.
    if (descriptor < 0)
        return;
    notifier_ = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this, descriptor] {
        char byte = 0;
        // Reading the byte empties the descriptor, so the notifier does not fire again for the
        // same request.
        [[maybe_unused]] const ssize_t read = ::read(descriptor, &byte, 1);
        closing_.start();
        closeWindows();
    });
    closing_.setInterval(100);
    connect(&closing_, &QTimer::timeout, this, [this] { closeWindows(); });
}

TerminationSignals::~TerminationSignals()
{
    delete notifier_;
}

void TerminationSignals::closeWindows()
{
    // QPointer becomes null once the main window is destroyed; stopping here ends the repeated
    // rounds.
    if (!mainWindow_ || !mainWindow_->isVisible()) {
        closing_.stop();
        return;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->close();
        return; // its event loop ends first; the next round goes on
    }
    if (auto* area = mainWindow_->findChild<QMdiArea*>()) {
        if (QMdiSubWindow* child = area->currentSubWindow(); child && child->isVisible()) {
            child->close();
            return; // a work window busy with a run closes between two files
        }
    }
    mainWindow_->close();
}

} // namespace kvbzu
