#pragma once

#include <QIcon>
#include <QPixmap>

namespace kvbzu {

// The sizes, in pixels, at which the desktop shows the program's icon.
inline constexpr int kProgramIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The program's icon at one size: the picture of "Gerar Arquivos", the
// module's main task.
QPixmap paintProgramIcon(int size);

// The program's icon at every desktop size, for its windows.
QIcon programIcon();

} // namespace kvbzu
