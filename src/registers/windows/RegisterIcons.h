#pragma once

#include "shell/windows/TDMImg.h"

#include <QSize>

class QAbstractButton;

namespace kvbzu {

// The pictures of the first, prior, next and last buttons of the register
// and search windows.
void setNavigationIcons(QAbstractButton* first, QAbstractButton* prior, QAbstractButton* next, QAbstractButton* last);

// The pictures of the buttons every register window has: help, insert,
// change, delete, confirm, cancel, back and the four navigation buttons.
// `ui` is the window's form, which names these buttons alike in every register.
template <typename Form>
void setRegisterIcons(Form& ui)
{
    const ImageList& icons = DMImg().Img16x16;
    ui.btnAjuda->setIcon(DMImg().Img24x24.icon(Glyph::Ajuda));
    ui.btnAjuda->setIconSize(QSize(24, 24));
    ui.btnInserir->setIcon(icons.icon(Glyph::Incluir));
    ui.btnAlterar->setIcon(icons.icon(Glyph::Alterar));
    ui.btnExcluir->setIcon(icons.icon(Glyph::Excluir));
    ui.btnOK->setIcon(icons.icon(Glyph::Ok));
    ui.btncancelar->setIcon(icons.icon(Glyph::Cancelar));
    ui.btnVoltar->setIcon(icons.icon(Glyph::Voltar));
    setNavigationIcons(ui.btnPrimeiro, ui.btnAnterior, ui.btnProximo, ui.btnUltimo);
}

} // namespace kvbzu
