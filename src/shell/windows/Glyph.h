#pragma once

#include <QPixmap>

namespace kvbzu {

// The pictures the buttons of the program's windows draw from.
enum class Glyph {
    Incluir,
    Alterar,
    Excluir,
    Salvar,
    Cancelar,
    Ok,
    Voltar,
    Sair,
    Pesquisar,
    Imprimir,
    Ajuda,
    Pasta,
    NovaPasta,
    DeletarPasta,
    GerarArquivos,
    Anexos,
    Executar,
    Filtrar,
    Aguarde,
};

inline constexpr int kGlyphCount = static_cast<int>(Glyph::Aguarde) + 1;

// Draws a glyph as a square picture of `size` pixels: a rounded tile in the
// glyph's colour with a white symbol, the same drawing at every size.
QPixmap paintGlyph(Glyph glyph, int size, qreal devicePixelRatio = 1.0);

} // namespace kvbzu
