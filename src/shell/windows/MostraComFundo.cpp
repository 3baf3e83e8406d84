#include "shell/windows/MostraComFundo.h"

#include "shell/windows/TFrmFundo.h"

#include <QApplication>

#include <array>

namespace kvbzu {

namespace {

// One slot per backdrop, empty while that backdrop is not in use.
std::array<TFrmFundo*, kBackdropLevels> backdrops{};

} // namespace

int MostraComFundo(QDialog& window)
{
    for (int level = 0; level < kBackdropLevels; ++level) {
        if (backdrops[level])
            continue;
        // Over the modal window that presents this one, so each level darkens
        // the one below it.
        TFrmFundo backdrop(level + 1, window, QApplication::activeModalWidget());
        backdrops[level] = &backdrop;
        const int result = backdrop.exec();
        backdrops[level] = nullptr;
        return result;
    }
    return kModalNone;
}

int backdropsInUse()
{
    int inUse = 0;
    for (const TFrmFundo* backdrop : backdrops)
        inUse += backdrop ? 1 : 0;
    return inUse;
}

} // namespace kvbzu
