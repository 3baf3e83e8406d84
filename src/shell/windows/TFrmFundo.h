#pragma once

#include <QDialog>
#include <QTimer>

namespace kvbzu {

// A translucent grey backdrop over the screen's work area, under a modal
// window. Shown modally itself; a short timer after it appears it shows the
// window it carries modally and ends with that window's result.
class TFrmFundo : public QDialog {
    Q_OBJECT
public:
    // `level` 1 to 5: the stacking level; the first three wait 100 ms, the
    // last two 50 ms before showing the window.
    TFrmFundo(int level, QDialog& window, QWidget* parent = nullptr);

    // The backdrop ends only with the window it carries, never by Esc.
    void reject() override {}

protected:
    void showEvent(QShowEvent* event) override;

private:
    void TimerTimer();

    QDialog& window_;
    QTimer timer_;
};

} // namespace kvbzu
