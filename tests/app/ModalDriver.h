#pragma once

#include "shell/windows/TFrmFundo.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace kvbzu::test {

inline void rejectOpenDialogs()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(top); dialog && dialog->isVisible())
            dialog->reject();
    }
}

// Fails the test and keeps rejecting every open dialog once `timeoutMs` have
// passed, so that a modal window left open cannot hang the test program.
class ModalWatchdog {
public:
    explicit ModalWatchdog(int timeoutMs = 10000)
    {
        timer_.setInterval(timeoutMs);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (!fired_)
                ADD_FAILURE() << "a modal window stayed open";
            fired_ = true;
            timer_.setInterval(100);
            rejectOpenDialogs();
        });
        timer_.start();
    }

private:
    QTimer timer_;
    bool fired_ = false;
};

// Runs `action` on the window of type W as soon as it is the active modal
// window (backdrops are skipped), so tests can answer modal windows. When no
// such window appears within `timeoutMs`, the test fails and every open
// dialog is rejected, so that no test hangs.
template <class W>
void whenModal(std::function<void(W*)> action, int timeoutMs = 5000)
{
    auto* poll = new QTimer(qApp);
    auto* clock = new QElapsedTimer;
    clock->start();
    QObject::connect(poll, &QTimer::timeout, qApp, [poll, clock, action = std::move(action), timeoutMs] {
        QWidget* modal = QApplication::activeModalWidget();
        W* window = qobject_cast<TFrmFundo*>(modal) ? nullptr : qobject_cast<W*>(modal);
        if (window && window->isVisible()) {
            poll->stop();
            poll->deleteLater();
            delete clock;
            action(window);
            return;
        }
        if (clock->elapsed() > timeoutMs) {
            ADD_FAILURE() << "the expected modal window did not appear";
            rejectOpenDialogs();
            if (!QApplication::activeModalWidget()) {
                poll->stop();
                poll->deleteLater();
                delete clock;
            }
        }
    });
    poll->start(10);
}

} // namespace kvbzu::test
