#pragma once

#include <QWidget>

namespace kvbzu {

// The banner across the main window's header band: the system's name and the
// module's purpose on black, with a teal accent. Labels placed in it (the
// resolution heading) are drawn over the picture.
class BannerBand : public QWidget {
    Q_OBJECT
public:
    explicit BannerBand(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kvbzu
