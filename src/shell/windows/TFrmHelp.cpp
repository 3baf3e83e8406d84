/*
 * Builds the help window that shows how the court's cash account is linked to the accounting
 * account. The picture is drawn in code, and the back button closes the window with the Cancel
 * result.
 */
#include "shell/windows/TFrmHelp.h"

#include "shell/windows/MostraComFundo.h"
#include "shell/windows/TDMImg.h"
#include "ui_TFrmHelp.h"

#include <QPainter>

namespace kvbzu {

namespace {

// The two accounts, the court's on the left and the accounting one on the
// right, joined by an arrow.
QPixmap linkPicture()
{
    // The canvas is 500 by 120: the left box spans x 10 to 200, the right box x 290 to 490, and
    // the arrow fills the gap between them.
    QPixmap picture(500, 120);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor teal(0, 128, 128);
    const auto box = [&](const QRectF& r, const QString& caption, const QString& account) {
        p.setPen(QPen(teal, 2));
        p.setBrush(QColor(230, 242, 242));
        p.drawRoundedRect(r, 8, 8);
        QFont f = p.font();
        f.setPixelSize(11);
        p.setFont(f);
        p.setPen(QColor(70, 70, 70));
        // The caption sits 10 px below the top of the box, and the account sits 14 px above the
        // bottom, in bold and larger type.
        p.drawText(r.adjusted(0, 10, 0, 0), Qt::AlignHCenter | Qt::AlignTop, caption);
        f.setBold(true);
        f.setPixelSize(14);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(r.adjusted(0, 0, 0, -14), Qt::AlignHCenter | Qt::AlignBottom, account);
    };
    box(QRectF(10, 20, 190, 80), QStringLiteral("MORVEX (Tribunal)"), QStringLiteral("1 - Caixa"));
    box(QRectF(290, 20, 200, 80), QStringLiteral("Contabilidade (VORA)"), QStringLiteral("31110199 - CAIXA MORVEX"));
    p.setPen(QPen(teal, 3, Qt::SolidLine, Qt::RoundCap));
    // The shaft stops at 278 and the head's tip is at 280, so the round cap does not stick out
    // past the tip.
    p.drawLine(QPointF(210, 60), QPointF(278, 60));
    p.setBrush(teal);
    // The triangle's tip is at x 280 and its base at x 268, from y 52 to 68, so it points right,
    // toward the accounting account.
    p.drawPolygon(QPolygonF({QPointF(280, 60), QPointF(268, 52), QPointF(268, 68)}));
    return picture;
}

} // namespace

TFrmHelp::TFrmHelp(QWidget* parent) : QDialog(parent), ui(new Ui::TFrmHelp)
{
    ui->setupUi(this);
    ui->Image1->setPixmap(linkPicture());
    ui->btnVoltar->setIcon(DMImg().Img16x16.icon(Glyph::Voltar));
    connect(ui->btnVoltar, &QPushButton::clicked, this, [this] { done(kModalCancel); });
}

TFrmHelp::~TFrmHelp() = default;

} // namespace kvbzu
