#include "app/windows/TerminationSignals.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSocketNotifier>
#include <QWidget>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace kvbzu {

namespace {

// The signal handler only writes the signal's number to this socket pair;
// the window thread reads it from the other end.
int signalSockets[2] = {-1, -1};
constexpr int kSignals[] = {SIGTERM, SIGINT};

void onTerminationSignal(int number)
{
    const char byte = static_cast<char>(number);
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
}

} // namespace

TerminationSignals::TerminationSignals(QWidget& mainWindow) : mainWindow_(&mainWindow)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSockets) != 0)
        return;
    notifier_ = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(signalSockets[1], &byte, 1);
        closing_.start();
        closeWindows();
    });
    closing_.setInterval(100);
    connect(&closing_, &QTimer::timeout, this, [this] { closeWindows(); });

    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : kSignals)
        ::sigaction(number, &action, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    for (const int number : kSignals)
        ::signal(number, SIG_DFL);
    delete notifier_;
    for (int& socket : signalSockets) {
        if (socket >= 0)
            ::close(socket);
        socket = -1;
    }
}

void TerminationSignals::closeWindows()
{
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
