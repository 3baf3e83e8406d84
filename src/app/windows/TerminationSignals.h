#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QSocketNotifier;
class QWidget;

namespace kvbzu {

// Ends the program cleanly when the system or the user asks it to (SIGTERM
// when the session ends or the system shuts down, SIGINT from a terminal,
// taken by takeTerminationSignals() at start-up): the request reaches the
// window thread, which closes the open windows as
// "Sair" does — modal windows first, then the work window, then the main
// window — so the program leaves its message loop and ends its database
// attachment properly. The closing is repeated until the main window is
// closed, so a message that appears on the way (a run being cancelled) is
// closed as well; a wait window closed this way cancels its work. One
// instance per main window.
class TerminationSignals : public QObject {
public:
    explicit TerminationSignals(QWidget& mainWindow);
    ~TerminationSignals() override;

private:
    void closeWindows();

    QPointer<QWidget> mainWindow_;
    QSocketNotifier* notifier_ = nullptr;
    QTimer closing_;
};

} // namespace kvbzu
