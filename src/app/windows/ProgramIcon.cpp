/*
 * Paints the GerarArquivos glyph once for each size in kProgramIconSizes and gathers the pictures
 * into one QIcon.
 */
#include "app/windows/ProgramIcon.h"

#include "shell/windows/Glyph.h"

namespace kvbzu {

QPixmap paintProgramIcon(int size)
{
    return paintGlyph(Glyph::GerarArquivos, size);
}

QIcon programIcon()
{
    QIcon icon;
    for (int size : kProgramIconSizes)
        icon.addPixmap(paintProgramIcon(size));
    return icon;
}

} // namespace kvbzu
