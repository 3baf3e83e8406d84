#pragma once

#include <QWidget>

#include <memory>

namespace kvbzu {

namespace Ui {
class Tfrmaguarde;
}

// The wait window: borderless, olive and slightly translucent, centred on
// the screen. Callers create it, show it without modality, repaint it, do
// their long work and destroy it.
class Tfrmaguarde : public QWidget {
    Q_OBJECT
public:
    explicit Tfrmaguarde(QWidget* parent = nullptr);
    ~Tfrmaguarde() override;

    // Shows the window centred on the screen and paints it at once.
    void showAndPaint();

private:
    std::unique_ptr<Ui::Tfrmaguarde> ui;
};

} // namespace kvbzu
