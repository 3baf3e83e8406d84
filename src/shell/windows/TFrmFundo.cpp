#include "shell/windows/TFrmFundo.h"

#include "shell/windows/ModalResult.h"

#include <QGuiApplication>
#include <QScreen>

namespace kvbzu {

namespace {

// The work area of the screen, or the whole screen when there is none.
QRect coveredArea(const QWidget* parent)
{
    QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QRect workArea = screen->availableGeometry();
    return workArea.isEmpty() ? screen->geometry() : workArea;
}

} // namespace

TFrmFundo::TFrmFundo(int level, QDialog& window, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), window_(window)
{
    setObjectName(level == 1 ? QStringLiteral("TFrmFundo") : QStringLiteral("TFrmFundo%1").arg(level));
    setWindowOpacity(200.0 / 255.0);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(83, 83, 83));
    setPalette(grey);
    setAutoFillBackground(true);
    setGeometry(coveredArea(parent));

    timer_.setSingleShot(true);
    timer_.setInterval(level <= 3 ? 100 : 50);
    connect(&timer_, &QTimer::timeout, this, &TFrmFundo::TimerTimer);
}

void TFrmFundo::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    timer_.start();
}

void TFrmFundo::TimerTimer()
{
    timer_.stop();
    // The window is shown as a child of the backdrop so that it stays above
    // it; afterwards it goes back to its owner, who destroys it.
    QWidget* owner = window_.parentWidget();
    const Qt::WindowFlags flags = window_.windowFlags();
    window_.setParent(this, flags);
    const int result = window_.exec();
    window_.setParent(owner, flags);
    done(result == QDialog::Rejected ? kModalCancel : result);
}

} // namespace kvbzu
