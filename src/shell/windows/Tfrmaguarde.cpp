#include "shell/windows/Tfrmaguarde.h"

#include "shell/windows/TDMImg.h"
#include "ui_Tfrmaguarde.h"

#include <QApplication>
#include <QScreen>

namespace kvbzu {

Tfrmaguarde::Tfrmaguarde(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), ui(new Ui::Tfrmaguarde)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    setFixedSize(402, 103);
    setWindowOpacity(230.0 / 255.0);
    ui->Image1->setPixmap(DMImg().ImgGeral48x48.pixmap(Glyph::Aguarde));
}

Tfrmaguarde::~Tfrmaguarde() = default;

void Tfrmaguarde::showAndPaint()
{
    if (const QScreen* screen = QApplication::primaryScreen()) {
        QRect area = geometry();
        area.moveCenter(screen->availableGeometry().center());
        move(area.topLeft());
    }
    show();
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace kvbzu
