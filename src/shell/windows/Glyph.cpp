/*
 * Draws the button pictures in code. Each glyph gets a tile colour by kind of command. paintGlyph
 * paints a rounded, gradient-filled tile in that colour and then the white symbol on top. All
 * symbols are drawn on a 24 by 24 grid that paintGlyph scales to the requested size and device
 * pixel ratio, so one set of coordinates serves every size. The folder and document outlines are
 * shared shapes reused by several glyphs.
 */
#include "shell/windows/Glyph.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace kvbzu {

namespace {

// Tile colours by kind of command.
const QColor kGreen(46, 150, 74);
const QColor kBlue(40, 104, 176);
const QColor kRed(196, 56, 46);
const QColor kTeal(0, 128, 128);
const QColor kSlate(84, 98, 112);
const QColor kAmber(214, 148, 28);
const QColor kPurple(118, 72, 160);
const QColor kOlive(128, 128, 0);

// Commands of one kind share a colour, e.g. Incluir, Ok and Executar are all green. The switch
// names every enumerator; the slate after it covers values outside the enum.
QColor tileColour(Glyph glyph)
{
    switch (glyph) {
    case Glyph::Incluir:
    case Glyph::Ok:
    case Glyph::Executar: return kGreen;
    case Glyph::Alterar:
    case Glyph::Salvar:
    case Glyph::Ajuda: return kBlue;
    case Glyph::Excluir:
    case Glyph::Cancelar:
    case Glyph::Sair: return kRed;
    case Glyph::Pesquisar:
    case Glyph::Filtrar:
    case Glyph::GerarArquivos: return kTeal;
    case Glyph::Voltar:
    case Glyph::Imprimir: return kSlate;
    case Glyph::Pasta:
    case Glyph::NovaPasta:
    case Glyph::DeletarPasta: return kAmber;
    case Glyph::Anexos: return kPurple;
    case Glyph::Aguarde: return kOlive;
    }
    return kSlate;
}

// A folder whose tab edge sits at y 8 between x 5 and 10. The body spans x 5 to 19 and reaches
// down to y 17.5.
QPainterPath folderShape()
{
    QPainterPath p;
    p.moveTo(5, 8);
    p.lineTo(10, 8);
    p.lineTo(11.5, 9.5);
    p.lineTo(19, 9.5);
    p.lineTo(19, 17.5);
    p.lineTo(5, 17.5);
    p.closeSubpath();
    return p;
}

// A sheet 10.5 wide and 15 tall, with its top right corner cut off from (14, 4.5) to (17.5, 8).
QPainterPath documentShape()
{
    QPainterPath p;
    p.moveTo(7, 4.5);
    p.lineTo(14, 4.5);
    p.lineTo(17.5, 8);
    p.lineTo(17.5, 19.5);
    p.lineTo(7, 19.5);
    p.closeSubpath();
    return p;
}

// The white symbol on a 24 x 24 grid.
void drawSymbol(QPainter& p, Glyph glyph)
{
    // Each case starts with the stroke pen and no brush; the thin pen is used for outlines.
    const QPen stroke(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QPen thin(Qt::white, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(stroke);
    p.setBrush(Qt::NoBrush);
    switch (glyph) {
    case Glyph::Incluir:
        p.drawLine(QPointF(12, 6.5), QPointF(12, 17.5));
        p.drawLine(QPointF(6.5, 12), QPointF(17.5, 12));
        break;
    case Glyph::Excluir:
        p.drawLine(QPointF(6.5, 12), QPointF(17.5, 12));
        break;
    case Glyph::Cancelar:
        p.drawLine(QPointF(7.5, 7.5), QPointF(16.5, 16.5));
        p.drawLine(QPointF(16.5, 7.5), QPointF(7.5, 16.5));
        break;
    case Glyph::Ok:
        p.drawPolyline(QPolygonF({QPointF(6.5, 12.5), QPointF(10.5, 16.5), QPointF(17.5, 8)}));
        break;
    case Glyph::Voltar:
        p.drawLine(QPointF(17.5, 12), QPointF(7, 12));
        p.drawPolyline(QPolygonF({QPointF(11, 7.5), QPointF(6.5, 12), QPointF(11, 16.5)}));
        break;
    case Glyph::Sair:
        p.setPen(thin);
        p.drawRect(QRectF(5.5, 5.5, 7.5, 13));
        p.setPen(stroke);
        p.drawLine(QPointF(10, 12), QPointF(18.5, 12));
        p.drawPolyline(QPolygonF({QPointF(15.5, 9), QPointF(18.5, 12), QPointF(15.5, 15)}));
        break;
    case Glyph::Alterar: {
        // A thick flat-capped diagonal, a filled triangle at its lower left end, and a short line
        // below.
        p.setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(9, 15), QPointF(16.5, 7.5));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(7.9, 13.9), QPointF(10.1, 16.1), QPointF(6.5, 17.5)}));
        p.setPen(stroke);
        p.drawLine(QPointF(12, 18), QPointF(17.5, 18));
        break;
    }
    case Glyph::Salvar:
        p.setPen(thin);
        // The square body is outlined, with filled blocks on its top and bottom edges.
        p.drawRoundedRect(QRectF(6, 6, 12, 12), 1.2, 1.2);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(8.5, 6, 6, 4));
        p.drawRect(QRectF(8, 13, 8, 5));
        break;
    case Glyph::Pesquisar:
        p.drawEllipse(QPointF(10.5, 10.5), 4.2, 4.2);
        // The heavier handle starts at the circle's rim at 45 degrees, since 10.5 + 4.2 × 0.707 ≈
        // 13.5.
        p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(13.6, 13.6), QPointF(18, 18));
        break;
    case Glyph::Imprimir:
        p.setPen(thin);
        p.drawRect(QRectF(8, 5.5, 8, 4));
        p.drawRoundedRect(QRectF(5.5, 9.5, 13, 6.5), 1.2, 1.2);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(8, 13.5, 8, 5));
        break;
    case Glyph::Ajuda: {
        // The "?" is text, so its shape depends on the fonts installed; it is centred in the full
        // 24-unit cell.
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(16);
        p.setFont(font);
        p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case Glyph::Pasta:
    case Glyph::NovaPasta:
    case Glyph::DeletarPasta:
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(folderShape());
        // The marks use the tile colour on the white folder, so they read as gaps in it; Pasta
        // gets no mark.
        p.setPen(QPen(tileColour(glyph), 1.8, Qt::SolidLine, Qt::RoundCap));
        if (glyph == Glyph::NovaPasta) {
            p.drawLine(QPointF(12, 11), QPointF(12, 16));
            p.drawLine(QPointF(9.5, 13.5), QPointF(14.5, 13.5));
        } else if (glyph == Glyph::DeletarPasta) {
            p.drawLine(QPointF(10, 11.5), QPointF(14, 15.5));
            p.drawLine(QPointF(14, 11.5), QPointF(10, 15.5));
        }
        break;
    case Glyph::GerarArquivos:
        p.setPen(thin);
        p.drawPath(documentShape());
        p.setPen(stroke);
        p.drawLine(QPointF(12.2, 8.5), QPointF(12.2, 16));
        p.drawPolyline(QPolygonF({QPointF(9.2, 13), QPointF(12.2, 16), QPointF(15.2, 13)}));
        break;
    case Glyph::Anexos:
        p.setPen(thin);
        p.drawPath(documentShape());
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // Three filled bars of different heights, all standing on y 17.5: 13 + 4.5, 10.5 + 7 and
        // 12 + 5.5.
        p.drawRect(QRectF(9, 13, 2, 4.5));
        p.drawRect(QRectF(11.5, 10.5, 2, 7));
        p.drawRect(QRectF(14, 12, 2, 5.5));
        break;
    case Glyph::Executar:
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(9, 6.5), QPointF(18, 12), QPointF(9, 17.5)}));
        break;
    case Glyph::Filtrar:
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // A funnel with a wide top from x 5.5 to 18.5, narrowing to a stem between x 10.7 and
        // 13.3.
        p.drawPolygon(QPolygonF({QPointF(5.5, 6.5), QPointF(18.5, 6.5), QPointF(13.3, 12.5), QPointF(13.3, 18),
                                 QPointF(10.7, 16.7), QPointF(10.7, 12.5)}));
        break;
    case Glyph::Aguarde:
        p.setPen(thin);
        p.drawLine(QPointF(7, 5.5), QPointF(17, 5.5));
        p.drawLine(QPointF(7, 18.5), QPointF(17, 18.5));
        // The vertices run top left, top right, bottom left, bottom right, so the outline crosses
        // itself at (12, 12) and forms two triangles meeting in the middle.
        p.drawPolygon(QPolygonF({QPointF(8, 5.5), QPointF(16, 5.5), QPointF(8, 18.5), QPointF(16, 18.5)}));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // A filled triangle in the lower half, pointing up to y 14.5.
        p.drawPolygon(QPolygonF({QPointF(9.5, 18.5), QPointF(14.5, 18.5), QPointF(12, 14.5)}));
        break;
    }
}

} // namespace

QPixmap paintGlyph(Glyph glyph, int size, qreal devicePixelRatio)
{
    // The pixmap holds size × ratio device pixels but reports size logical pixels: size 24 at
    // ratio 2 gives a 48 × 48 image drawn at 24 × 24.
    QPixmap pixmap(QSize(size, size) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // Filled transparent first, so the corners outside the rounded tile stay clear.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Maps the 24-unit grid to the logical size; at size 16, one unit is 0.667 pixels.
    p.scale(size / 24.0, size / 24.0);

    const QColor colour = tileColour(glyph);
    // A vertical gradient over the tile from y 1 to 23, lighter at the top and darker at the
    // bottom, inside a border darker still.
    QLinearGradient fill(0, 1, 0, 23);
    fill.setColorAt(0, colour.lighter(135));
    fill.setColorAt(1, colour.darker(110));
    p.setPen(QPen(colour.darker(140), 0.8));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(1, 1, 22, 22), 5, 5);

    drawSymbol(p, glyph);
    return pixmap;
}

} // namespace kvbzu
